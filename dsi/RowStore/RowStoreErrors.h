// Raising the row store's errors in one place, so keys and parameters stay uniform.
#ifndef KORVA_DSI_ROWSTOREERRORS_H
#define KORVA_DSI_ROWSTOREERRORS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
// DSIException, general error, component 2, no parameters, with the key.
[[noreturn]] void ThrowRowStoreError(const char* in_key);

// InvalidArgumentException "InvalidArgument" with the source file name and the line.
[[noreturn]] void ThrowRowStoreInvalidArgument(const char* in_file, korva_int32 in_line);

// InvalidOperationException "InvalidOperation" with the operation, the source file name and the line.
[[noreturn]] void ThrowRowStoreInvalidOperation(const char* in_operation, const char* in_file,
                                                korva_int32 in_line);
} // namespace DSI
} // namespace Korva

#endif
