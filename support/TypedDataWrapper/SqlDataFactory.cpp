#include "support/TypedDataWrapper/SqlDataFactory.h"

#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlVarLengthAttachedType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
template <typename T> AutoPtr<SqlData> MakeFixed(SqlTypeMetadata* in_metadata)
{
    return AutoPtr<SqlData>(new SqlFixedLengthType<T>(in_metadata));
}

AutoPtr<SqlData> MakeVarLength(SqlTypeMetadata* in_metadata)
{
    if (TDW_BUFFER_OWNED != in_metadata->GetBufferOwnership())
    {
        return AutoPtr<SqlData>(new SqlVarLengthAttachedType(in_metadata));
    }
    return AutoPtr<SqlData>(new SqlVarLengthOwnedType(in_metadata));
}

[[noreturn]] void ThrowNotSupported(TDWType in_type)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(std::to_string(static_cast<long long>(in_type))));
    throw SupportException(SupportError(SI_ERR_SQL_TDW_TYPE_NOT_SUPPORTED), params);
}
} // namespace

SqlDataFactory::~SqlDataFactory() {}

AutoPtr<SqlData> SqlDataFactory::CreateNewCustomSqlData(SqlTypeMetadata*)
{
    return AutoPtr<SqlData>();
}

AutoPtr<SqlData> SqlDataFactory::CreateNewSqlData(SqlTypeMetadata* in_metadata)
{
    AutoPtr<SqlData> custom = CreateNewCustomSqlData(in_metadata);
    if (!custom.IsNull())
    {
        return custom;
    }
    const TDWType type = in_metadata->GetTDWType();
    switch (type)
    {
    case TDW_SQL_CHAR:
    case TDW_SQL_VARCHAR:
    case TDW_SQL_LONGVARCHAR:
    case TDW_SQL_WCHAR:
    case TDW_SQL_WVARCHAR:
    case TDW_SQL_WLONGVARCHAR:
    case TDW_SQL_BINARY:
    case TDW_SQL_VARBINARY:
    case TDW_SQL_LONGVARBINARY:
        return MakeVarLength(in_metadata);
    case TDW_SQL_BIT:
    case TDW_SQL_UTINYINT:
        return MakeFixed<korva_uint8>(in_metadata);
    case TDW_SQL_STINYINT:
        return MakeFixed<korva_int8>(in_metadata);
    case TDW_SQL_SSMALLINT:
        return MakeFixed<korva_int16>(in_metadata);
    case TDW_SQL_USMALLINT:
        return MakeFixed<korva_uint16>(in_metadata);
    case TDW_SQL_SINTEGER:
        return MakeFixed<korva_int32>(in_metadata);
    case TDW_SQL_UINTEGER:
        return MakeFixed<korva_uint32>(in_metadata);
    case TDW_SQL_SBIGINT:
        return MakeFixed<korva_int64>(in_metadata);
    case TDW_SQL_UBIGINT:
        return MakeFixed<korva_uint64>(in_metadata);
    case TDW_SQL_REAL:
        return MakeFixed<float>(in_metadata);
    case TDW_SQL_FLOAT:
    case TDW_SQL_DOUBLE:
        return MakeFixed<double>(in_metadata);
    case TDW_SQL_NUMERIC:
    case TDW_SQL_DECIMAL:
        return MakeFixed<TDWExactNumericType>(in_metadata);
    case TDW_SQL_TYPE_DATE:
        return MakeFixed<TDWDate>(in_metadata);
    case TDW_SQL_TYPE_TIME:
        return MakeFixed<TDWTime>(in_metadata);
    case TDW_SQL_TYPE_TIMESTAMP:
        return MakeFixed<TDWTimestamp>(in_metadata);
    case TDW_SQL_INTERVAL_DAY:
    case TDW_SQL_INTERVAL_HOUR:
    case TDW_SQL_INTERVAL_MINUTE:
    case TDW_SQL_INTERVAL_MONTH:
    case TDW_SQL_INTERVAL_YEAR:
        return MakeFixed<TDWSingleFieldInterval>(in_metadata);
    case TDW_SQL_INTERVAL_DAY_TO_HOUR:
        return MakeFixed<TDWDayHourInterval>(in_metadata);
    case TDW_SQL_INTERVAL_DAY_TO_MINUTE:
        return MakeFixed<TDWDayMinuteInterval>(in_metadata);
    case TDW_SQL_INTERVAL_DAY_TO_SECOND:
        return MakeFixed<TDWDaySecondInterval>(in_metadata);
    case TDW_SQL_INTERVAL_HOUR_TO_MINUTE:
        return MakeFixed<TDWHourMinuteInterval>(in_metadata);
    case TDW_SQL_INTERVAL_HOUR_TO_SECOND:
        return MakeFixed<TDWHourSecondInterval>(in_metadata);
    case TDW_SQL_INTERVAL_MINUTE_TO_SECOND:
        return MakeFixed<TDWMinuteSecondInterval>(in_metadata);
    case TDW_SQL_INTERVAL_SECOND:
        return MakeFixed<TDWSecondInterval>(in_metadata);
    case TDW_SQL_INTERVAL_YEAR_TO_MONTH:
        return MakeFixed<TDWYearMonthInterval>(in_metadata);
    case TDW_SQL_GUID:
        return MakeFixed<TDWGuid>(in_metadata);
    default:
        // The C types, no type, and anything outside the ids.
        ThrowNotSupported(type);
    }
}
} // namespace Support
} // namespace Korva
