#include "sqlengine/ETree/Value/ETLiteralFactory.h"

#include "sqlengine/ETree/ETFixedLiteral.h"
#include "sqlengine/ETree/Value/ETBinaryLiteral.h"
#include "sqlengine/ETree/Value/ETVariableLiteral.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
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

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
template <typename T> SharedPtr<ETLiteral> MakeFixed(const korva_wstring& in_text)
{
    return SharedPtr<ETLiteral>(new ETFixedLiteral<T>(in_text));
}

template <typename T>
SharedPtr<ETLiteral> MakeInterval(const korva_wstring& in_text, const Support::SqlTypeMetadata& in_type)
{
    const korva_uint32 fraction =
        (in_type.GetPrecision() < 0) ? 0 : static_cast<korva_uint32>(in_type.GetPrecision());
    return SharedPtr<ETLiteral>(
        new ETFixedLiteral<T>(in_text, in_type.GetLengthOrIntervalPrecision(), fraction));
}

template <typename Signed, typename Unsigned>
SharedPtr<ETLiteral> MakeInteger(const korva_wstring& in_text, const Support::SqlTypeMetadata& in_type)
{
    return in_type.IsUnsigned() ? MakeFixed<Unsigned>(in_text) : MakeFixed<Signed>(in_text);
}
} // namespace

SharedPtr<ETLiteral> ETLiteralFactory::MakeNewLiteral(const korva_wstring& in_text,
                                                      Support::SqlTypeMetadata* in_type)
{
    if (in_type->IsCharacterType() || in_type->IsWideCharacterType())
    {
        return SharedPtr<ETLiteral>(new ETVariableLiteral(in_text));
    }
    switch (in_type->GetSqlType())
    {
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return MakeFixed<Support::TDWExactNumericType>(in_text);
    case SQL_INTEGER:
        return MakeInteger<korva_int32, korva_uint32>(in_text, *in_type);
    case SQL_SMALLINT:
        return MakeInteger<korva_int16, korva_uint16>(in_text, *in_type);
    case SQL_TINYINT:
        return MakeInteger<korva_int8, korva_uint8>(in_text, *in_type);
    case SQL_BIGINT:
        return MakeInteger<korva_int64, korva_uint64>(in_text, *in_type);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return MakeFixed<double>(in_text);
    case SQL_REAL:
        return MakeFixed<float>(in_text);
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return MakeFixed<Support::TDWDate>(in_text);
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return MakeFixed<Support::TDWTime>(in_text);
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return MakeFixed<Support::TDWTimestamp>(in_text);
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return MakeInterval<Support::TDWSingleFieldInterval>(in_text, *in_type);
    case SQL_INTERVAL_SECOND:
        return MakeInterval<Support::TDWSecondInterval>(in_text, *in_type);
    case SQL_INTERVAL_YEAR_TO_MONTH:
        return MakeInterval<Support::TDWYearMonthInterval>(in_text, *in_type);
    case SQL_INTERVAL_DAY_TO_HOUR:
        return MakeInterval<Support::TDWDayHourInterval>(in_text, *in_type);
    case SQL_INTERVAL_DAY_TO_MINUTE:
        return MakeInterval<Support::TDWDayMinuteInterval>(in_text, *in_type);
    case SQL_INTERVAL_DAY_TO_SECOND:
        return MakeInterval<Support::TDWDaySecondInterval>(in_text, *in_type);
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return MakeInterval<Support::TDWHourMinuteInterval>(in_text, *in_type);
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return MakeInterval<Support::TDWHourSecondInterval>(in_text, *in_type);
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return MakeInterval<Support::TDWMinuteSecondInterval>(in_text, *in_type);
    // Without nodes of their own an INSERT of X'0A', a GUID or a BIT value could not run.
    case SQL_BIT:
        return SharedPtr<ETLiteral>(new ETFixedLiteral<korva_uint8>(ETLiteralParser::ParseBit(in_text)));
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return SharedPtr<ETLiteral>(new ETBinaryLiteral(in_text));
    case SQL_GUID:
        return MakeFixed<Support::TDWGuid>(in_text);
    default:
        return SharedPtr<ETLiteral>();
    }
}

} // namespace SQLEngine
} // namespace Korva
