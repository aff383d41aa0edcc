// Raising the engine row store's errors in one place, so keys and parameters stay uniform.
#ifndef KORVA_SQLENGINE_ETROWSTOREERRORS_H
#define KORVA_SQLENGINE_ETROWSTOREERRORS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
// SEInvalidArgumentException "InvalidArgument" with the source file and line.
[[noreturn]] void ThrowETInvalidArgument(const char* in_file, korva_int32 in_line);

// SEInvalidOperationException "InvalidOperation" with the operation, source file and line.
[[noreturn]] void ThrowETInvalidOperation(const char* in_operation, const char* in_file, korva_int32 in_line);

// SELogicErrorException "LogicError" with the source file and line.
[[noreturn]] void ThrowETLogicError(const char* in_file, korva_int32 in_line);

// SESqlEngineException HY008 "OperationCanceled", no row or column.
[[noreturn]] void ThrowETOperationCanceled();
} // namespace SQLEngine
} // namespace Korva

#endif
