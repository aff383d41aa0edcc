// Reads the integer that ODBC passes inside a pointer argument: the value argument of
// SQLSetConnectAttr, SQLSetEnvAttr, SQLSetDescField and similar calls carries small integers
// in the pointer itself.
#ifndef KORVA_SUPPORT_VOIDPTRCONVERTER_H
#define KORVA_SUPPORT_VOIDPTRCONVERTER_H

#include "support/KorvaTypes.h"

#include <sqltypes.h>

namespace Korva
{
namespace Support
{
class VoidPtrConverter
{
public:
    // The pointer's low 32 bits.
    static korva_int32 GetInt32FromVoidPtr(void* in_value);
    static korva_uint32 GetUInt32FromVoidPtr(void* in_value);

    // The pointer's low 16 bits.
    static korva_int16 GetInt16FromVoidPtr(void* in_value);
    static korva_uint16 GetUInt16FromVoidPtr(void* in_value);

    // The pointer itself.
    static SQLHANDLE GetHandleFromVoidPtr(void* in_value);

private:
    VoidPtrConverter() = delete;
};
} // namespace Support
} // namespace Korva

#endif
