/*
 * Chooses the key buffer class that fits the SQL type of an index column. Character, binary and
 * store-defined types have no fixed size and go to a variable-length or attached buffer, depending
 * on who is to own the bytes. The other supported types map to a fixed-length buffer whose
 * template argument sets how many bytes SetValue() copies. The new buffer holds no value until
 * SetValue() is called, and a type outside both groups ends in an exception.
 */
#include "sqlengine/DSIExtKeyBuffer.h"

#include "sqlengine/DSIExtAttachedKeyBuffer.h"
#include "sqlengine/DSIExtFixedLengthKeyBuffer.h"
#include "sqlengine/DSIExtVarLengthKeyBuffer.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
// The buffer starts with a null segment, which reads as no value, although its inline storage is
// already zeroed.
template <typename T> AutoPtr<DSIExtKeyBuffer> Fixed()
{
    return AutoPtr<DSIExtKeyBuffer>(new DSIExtFixedLengthKeyBuffer<T>());
}

// Both choices have the same width, so the flag changes the type of the stored value and not the
// number of bytes copied.
template <typename Signed, typename Unsigned> AutoPtr<DSIExtKeyBuffer> Integer(bool in_isUnsigned)
{
    return in_isUnsigned ? Fixed<Unsigned>() : Fixed<Signed>();
}
} // namespace

AutoPtr<DSIExtKeyBuffer> DSIExtKeyBuffer::CreateBuffer(const Support::SqlTypeMetadata& in_type,
                                                       bool in_isOwning)
{
    const korva_int16 sqlType = in_type.GetSqlType();
    // A nonzero user data type wins over the SQL type: a store-defined type reported with SQL type
    // 4 gets a variable-length buffer, not a 32-bit one. The listed codes are the ODBC character
    // types (1, 12, -1), their wide forms (-8, -9, -10) and the binary types (-2, -3, -4).
    const bool isVariable = in_type.GetUserDataType() != 0 || sqlType == 1 || sqlType == 12 ||
                            sqlType == -1 || sqlType == -8 || sqlType == -9 || sqlType == -10 ||
                            sqlType == -2 || sqlType == -3 || sqlType == -4;
    // Only this branch looks at in_isOwning. The fixed-length buffers below copy their value
    // inline and report IsOwning() as true even when the caller asked for false.
    if (isVariable)
    {
        return in_isOwning ? AutoPtr<DSIExtKeyBuffer>(new DSIExtVarLengthKeyBuffer())
                           : AutoPtr<DSIExtKeyBuffer>(new DSIExtAttachedKeyBuffer());
    }
    const bool isUnsigned = in_type.IsUnsigned();
    // The type chosen here must match the layout of the key bytes, because SetValue() copies
    // sizeof(T) bytes without looking at the segment's length. For SQL type 4 that is 4 bytes, for
    // -5 it is 8.
    switch (sqlType)
    {
    case -6:
        return Integer<korva_int8, korva_uint8>(isUnsigned);
    case -7:
        return Fixed<korva_uint8>();
    case 5:
        return Integer<korva_int16, korva_uint16>(isUnsigned);
    case 4:
        return Integer<korva_int32, korva_uint32>(isUnsigned);
    case -5:
        return Integer<korva_int64, korva_uint64>(isUnsigned);
    case 7:
        return Fixed<float>();
    // ODBC's FLOAT (6) is double precision like DOUBLE (8); only REAL (7) is a 4-byte float.
    case 6:
    case 8:
        return Fixed<double>();
    case 2:
    case 3:
        return Fixed<Support::TDWExactNumericType>();
    // Dates, times and timestamps each have two codes, the older ODBC 2 one (9, 10, 11) and the
    // ODBC 3 one (91, 92, 93); both must lead to the same buffer.
    case 9:
    case 91:
        return Fixed<Support::TDWDate>();
    case 10:
    case 92:
        return Fixed<Support::TDWTime>();
    case 11:
    case 93:
        return Fixed<Support::TDWTimestamp>();
    // The intervals with a single field share one type, except SECOND (106), which has a type of
    // its own.
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
        return Fixed<Support::TDWSingleFieldInterval>();
    case 106:
        return Fixed<Support::TDWSecondInterval>();
    case 107:
        return Fixed<Support::TDWYearMonthInterval>();
    case 108:
        return Fixed<Support::TDWDayHourInterval>();
    case 109:
        return Fixed<Support::TDWDayMinuteInterval>();
    case 110:
        return Fixed<Support::TDWDaySecondInterval>();
    case 111:
        return Fixed<Support::TDWHourMinuteInterval>();
    case 112:
        return Fixed<Support::TDWHourSecondInterval>();
    case 113:
        return Fixed<Support::TDWMinuteSecondInterval>();
    default:
        break;
    }
    // The message parameters go in order: the type's name first, then its code as decimal text.
    std::vector<Support::korva_wstring> params;
    params.push_back(
        Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(sqlType));
    params.push_back(Support::korva_wstring(std::to_string(sqlType).c_str()));
    throw Support::SupportException(Support::SupportError(Support::SI_ERR_SQL_TYPE_NOT_SUPPORTED), params);
}
} // namespace SQLEngine
} // namespace Korva
