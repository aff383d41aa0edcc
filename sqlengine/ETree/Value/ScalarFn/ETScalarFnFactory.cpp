#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnFactory.h"

#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNumericFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETDateTimeFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETMathFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETSystemFn.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sqlext.h>

#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;
using Support::TDWExactNumericType;

namespace
{
const char* const ET_FACTORY_FILE = "ETree/Value/ETScalarFnFactory";

korva_wstring FactoryLine(int in_line)
{
    return korva_wstring(std::to_string(in_line).c_str());
}

[[noreturn]] void ThrowNoInstance(const SqlTypeMetadata* in_type, int in_line)
{
    std::vector<korva_wstring> params;
    Support::SqlDataTypeUtilities* utilities =
        Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
    const korva_int16 sqlType = (nullptr == in_type) ? 0 : in_type->GetSqlType();
    params.push_back((nullptr == utilities) ? korva_wstring(std::to_string(sqlType).c_str())
                                            : utilities->GetStringForSqlType(sqlType));
    params.push_back(korva_wstring(ET_FACTORY_FILE));
    params.push_back(FactoryLine(in_line));
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE), params);
}

[[noreturn]] void ThrowLogicError(int in_line)
{
    throw SELogicErrorException(SE_EK_LOGIC_ERROR, {korva_wstring(ET_FACTORY_FILE), FactoryLine(in_line)});
}

// The instance of a family written once per numeric value type, by the result's TDWType.
template <template <typename> class Fn>
ETScalarFn* MakeNumericFn(const ETScalarFnCall& in_call, AutoPtr<ETValueList>& io_args)
{
    const std::vector<SqlTypeMetadata*>& types = in_call.m_expectedArgTypes;
    switch ((nullptr == in_call.m_resultType) ? Support::TDW_UNASSIGNED : in_call.m_resultType->GetTDWType())
    {
    case Support::TDW_SQL_NUMERIC:
    case Support::TDW_SQL_DECIMAL:
        return new Fn<TDWExactNumericType>(types, io_args);
    case Support::TDW_SQL_STINYINT:
        return new Fn<korva_int8>(types, io_args);
    case Support::TDW_SQL_UTINYINT:
        return new Fn<korva_uint8>(types, io_args);
    case Support::TDW_SQL_SSMALLINT:
        return new Fn<korva_int16>(types, io_args);
    case Support::TDW_SQL_USMALLINT:
        return new Fn<korva_uint16>(types, io_args);
    case Support::TDW_SQL_SINTEGER:
        return new Fn<korva_int32>(types, io_args);
    case Support::TDW_SQL_UINTEGER:
        return new Fn<korva_uint32>(types, io_args);
    case Support::TDW_SQL_SBIGINT:
        return new Fn<korva_int64>(types, io_args);
    case Support::TDW_SQL_UBIGINT:
        return new Fn<korva_uint64>(types, io_args);
    case Support::TDW_SQL_REAL:
        return new Fn<float>(types, io_args);
    case Support::TDW_SQL_FLOAT:
    case Support::TDW_SQL_DOUBLE:
        return new Fn<double>(types, io_args);
    default:
        ThrowNoInstance(in_call.m_resultType, __LINE__);
    }
}

// SIGN by the result's SQL type; an unsigned integer gets an instance that compares as unsigned.
ETScalarFn* MakeSignFn(const ETScalarFnCall& in_call, AutoPtr<ETValueList>& io_args)
{
    const std::vector<SqlTypeMetadata*>& types = in_call.m_expectedArgTypes;
    const SqlTypeMetadata* result = in_call.m_resultType;
    const bool isUnsigned = (nullptr != result) && result->IsUnsigned();
    switch ((nullptr == result) ? 0 : result->GetSqlType())
    {
    case SQL_TINYINT:
        return isUnsigned ? static_cast<ETScalarFn*>(new ETSignFn<korva_uint8>(types, io_args))
                          : new ETSignFn<korva_int8>(types, io_args);
    case SQL_SMALLINT:
        return isUnsigned ? static_cast<ETScalarFn*>(new ETSignFn<korva_uint16>(types, io_args))
                          : new ETSignFn<korva_int16>(types, io_args);
    case SQL_INTEGER:
        return isUnsigned ? static_cast<ETScalarFn*>(new ETSignFn<korva_uint32>(types, io_args))
                          : new ETSignFn<korva_int32>(types, io_args);
    case SQL_BIGINT:
        return isUnsigned ? static_cast<ETScalarFn*>(new ETSignFn<korva_uint64>(types, io_args))
                          : new ETSignFn<korva_int64>(types, io_args);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return new ETSignFn<TDWExactNumericType>(types, io_args);
    case SQL_REAL:
        return new ETSignFn<float>(types, io_args);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return new ETSignFn<double>(types, io_args);
    default:
        ThrowNoInstance(result, __LINE__);
    }
}

// The narrow or the wide instance by the SQL type of in_tested; any other type has none.
template <template <typename> class Fn>
ETScalarFn* MakeCharacterFn(const SqlTypeMetadata* in_tested, const ETScalarFnCall& in_call,
                            AutoPtr<ETValueList>& io_args)
{
    switch ((nullptr == in_tested) ? 0 : in_tested->GetSqlType())
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return new Fn<std::string>(in_call.m_expectedArgTypes, io_args);
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return new Fn<korva_wstring>(in_call.m_expectedArgTypes, io_args);
    default:
        ThrowNoInstance(in_tested, __LINE__);
    }
}

// The narrow instance for narrow character data, the wide one for anything else; never fails.
template <template <typename> class Fn>
ETScalarFn* MakeByNarrowFlag(const SqlTypeMetadata* in_tested, const ETScalarFnCall& in_call,
                             AutoPtr<ETValueList>& io_args)
{
    if ((nullptr != in_tested) && in_tested->IsCharacterType())
    {
        return new Fn<std::string>(in_call.m_expectedArgTypes, io_args);
    }
    return new Fn<korva_wstring>(in_call.m_expectedArgTypes, io_args);
}

template <typename Fn> ETScalarFn* MakeWithArgs(const ETScalarFnCall& in_call, AutoPtr<ETValueList>& io_args)
{
    return new Fn(in_call.m_expectedArgTypes, io_args);
}
} // namespace

ETScalarFn* ETScalarFnFactory::MakeNewScalarFn(AEScalarFn* in_call, DSIExtDataEngineContext* in_context,
                                               AutoPtr<ETValueList>& io_args)
{
    if (nullptr == in_call)
    {
        PSThrow::InvalidArgument(ET_FACTORY_FILE, __LINE__);
    }
    ETScalarFnCall call{in_call->GetScalarFnID(), in_call->GetExpectedArgMetadata(), in_call->GetMetadata(),
                        nullptr};
    AEValueList* arguments = in_call->GetArguments();
    if ((nullptr != arguments) && (0 < arguments->GetChildCount()))
    {
        call.m_firstArgExprType = arguments->GetChild(0)->GetAsValueExpr()->GetMetadata();
    }
    return MakeNewScalarFn(call, in_context, io_args);
}

ETScalarFn* ETScalarFnFactory::MakeNewScalarFn(const ETScalarFnCall& in_call,
                                               DSIExtDataEngineContext* in_context,
                                               AutoPtr<ETValueList>& io_args)
{
    const SqlTypeMetadata* firstArg =
        in_call.m_expectedArgTypes.empty() ? nullptr : in_call.m_expectedArgTypes[0];
    const SqlTypeMetadata* result = in_call.m_resultType;
    if ((in_call.m_id < SE_FN_ASCII) || (in_call.m_id > SE_FN_UPPER))
    {
        PSThrow::InvalidArgument(ET_FACTORY_FILE, __LINE__);
    }
    switch (in_call.m_id)
    {
    case SE_FN_ABS:
        return MakeNumericFn<ETAbsFn>(in_call, io_args);
    case SE_FN_CEILING:
        return MakeNumericFn<ETCeilingFn>(in_call, io_args);
    case SE_FN_FLOOR:
        return MakeNumericFn<ETFloorFn>(in_call, io_args);
    case SE_FN_MOD:
        return MakeNumericFn<ETModFn>(in_call, io_args);
    case SE_FN_ROUND:
        return MakeNumericFn<ETRoundFn>(in_call, io_args);
    case SE_FN_TRUNCATE:
        return MakeNumericFn<ETTruncateFn>(in_call, io_args);
    case SE_FN_SIGN:
        return MakeSignFn(in_call, io_args);
    case SE_FN_ACOS:
        return MakeWithArgs<ETACosFn>(in_call, io_args);
    case SE_FN_ASIN:
        return MakeWithArgs<ETASinFn>(in_call, io_args);
    case SE_FN_ATAN:
        return MakeWithArgs<ETATanFn>(in_call, io_args);
    case SE_FN_ATAN2:
        return MakeWithArgs<ETATan2Fn>(in_call, io_args);
    case SE_FN_COS:
        return MakeWithArgs<ETCosFn>(in_call, io_args);
    case SE_FN_COT:
        return MakeWithArgs<ETCotFn>(in_call, io_args);
    case SE_FN_DEGREES:
        return MakeWithArgs<ETDegreesFn>(in_call, io_args);
    case SE_FN_EXP:
        return MakeWithArgs<ETExpFn>(in_call, io_args);
    case SE_FN_LOG:
        return MakeWithArgs<ETLogFn>(in_call, io_args);
    case SE_FN_LOG10:
        return MakeWithArgs<ETLog10Fn>(in_call, io_args);
    case SE_FN_POWER:
        return MakeWithArgs<ETPowerFn>(in_call, io_args);
    case SE_FN_RADIANS:
        return MakeWithArgs<ETRadiansFn>(in_call, io_args);
    case SE_FN_SIN:
        return MakeWithArgs<ETSinFn>(in_call, io_args);
    case SE_FN_SQRT:
        return MakeWithArgs<ETSqrtFn>(in_call, io_args);
    case SE_FN_TAN:
        return MakeWithArgs<ETTanFn>(in_call, io_args);
    case SE_FN_RAND1:
        return MakeWithArgs<ETRand1Fn>(in_call, io_args);
    case SE_FN_PI:
        return new ETPiFn();
    case SE_FN_RAND0:
        return new ETRand0Fn();
    case SE_FN_ASCII:
        return MakeCharacterFn<ETAsciiFn>(firstArg, in_call, io_args);
    case SE_FN_LOCATE2:
        return MakeCharacterFn<ETLocate2Fn>(firstArg, in_call, io_args);
    case SE_FN_LOCATE3:
        return MakeCharacterFn<ETLocate3Fn>(firstArg, in_call, io_args);
    case SE_FN_SOUNDEX:
        return MakeCharacterFn<ETSoundExFn>(firstArg, in_call, io_args);
    case SE_FN_LCASE:
    case SE_FN_LOWER:
        return MakeCharacterFn<ETLCaseFn>(result, in_call, io_args);
    case SE_FN_UCASE:
    case SE_FN_UPPER:
        return MakeCharacterFn<ETUCaseFn>(result, in_call, io_args);
    case SE_FN_LEFT:
        return MakeCharacterFn<ETLeftFn>(result, in_call, io_args);
    case SE_FN_RIGHT:
        return MakeCharacterFn<ETRightFn>(result, in_call, io_args);
    case SE_FN_LTRIM:
        return MakeCharacterFn<ETLTrimFn>(result, in_call, io_args);
    case SE_FN_RTRIM:
        return MakeCharacterFn<ETRTrimFn>(result, in_call, io_args);
    case SE_FN_REPLACE:
        return MakeCharacterFn<ETReplaceFn>(result, in_call, io_args);
    case SE_FN_SUBSTRING2:
        return MakeCharacterFn<ETSubstring2Fn>(result, in_call, io_args);
    case SE_FN_SUBSTRING3:
        return MakeCharacterFn<ETSubstring3Fn>(result, in_call, io_args);
    case SE_FN_INSERT:
        return MakeByNarrowFlag<ETInsertFn>(result, in_call, io_args);
    case SE_FN_LENGTH:
        return MakeByNarrowFlag<ETLengthFn>(in_call.m_firstArgExprType, in_call, io_args);
    case SE_FN_CHAR:
        return MakeWithArgs<ETCharFn>(in_call, io_args);
    case SE_FN_CONCAT:
        return MakeWithArgs<ETConcatFn>(in_call, io_args);
    case SE_FN_REPEAT:
        return MakeWithArgs<ETRepeatFn>(in_call, io_args);
    case SE_FN_SPACE:
        return MakeWithArgs<ETSpaceFn>(in_call, io_args);
    case SE_FN_CONVERT:
    case SE_FN_CAST:
        ThrowLogicError(__LINE__);
    case SE_FN_CURDATE:
    case SE_FN_CURRENT_DATE:
        return new ETCurDateFn();
    case SE_FN_CURTIME:
    case SE_FN_CURRENT_TIME:
        return new ETCurTimeFn();
    case SE_FN_CURRENT_TIMESTAMP:
        return new ETCurTimestampFn();
    case SE_FN_NOW:
        return new ETNowFn();
    case SE_FN_CURRENT_TIMESTAMP1:
        return MakeWithArgs<ETCurTimestamp1Fn>(in_call, io_args);
    case SE_FN_DAYNAME:
        return MakeWithArgs<ETDayNameFn>(in_call, io_args);
    case SE_FN_MONTHNAME:
        return MakeWithArgs<ETMonthNameFn>(in_call, io_args);
    case SE_FN_DAYOFMONTH:
        return MakeWithArgs<ETDayOfMonthFn>(in_call, io_args);
    case SE_FN_DAYOFWEEK:
        return MakeWithArgs<ETDayOfWeekFn>(in_call, io_args);
    case SE_FN_DAYOFYEAR:
        return MakeWithArgs<ETDayOfYearFn>(in_call, io_args);
    case SE_FN_HOUR:
        return MakeWithArgs<ETHourFn>(in_call, io_args);
    case SE_FN_MINUTE:
        return MakeWithArgs<ETMinuteFn>(in_call, io_args);
    case SE_FN_MONTH:
        return MakeWithArgs<ETMonthFn>(in_call, io_args);
    case SE_FN_QUARTER:
        return MakeWithArgs<ETQuarterFn>(in_call, io_args);
    case SE_FN_SECOND:
        return MakeWithArgs<ETSecondFn>(in_call, io_args);
    case SE_FN_WEEK:
        return MakeWithArgs<ETWeekFn>(in_call, io_args);
    case SE_FN_WEEK_ISO:
        return MakeWithArgs<ETWeekIsoFn>(in_call, io_args);
    case SE_FN_YEAR:
        return MakeWithArgs<ETYearFn>(in_call, io_args);
    case SE_FN_TIMESTAMPADD:
        return MakeWithArgs<ETTimestampAddFn>(in_call, io_args);
    case SE_FN_TIMESTAMPDIFF:
        return MakeWithArgs<ETTimestampDiffFn>(in_call, io_args);
    case SE_FN_DATABASE:
        return new ETDatabaseFn(in_context);
    case SE_FN_USER:
        return new ETUserFn(in_context);
    case SE_FN_IFNULL:
        return MakeWithArgs<ETIfNullFn>(in_call, io_args);
    case SE_FN_NULL:
        return new ETNullFn();
    case SE_FN_UNKNOWN:
        break;
    }
    PSThrow::InvalidArgument(ET_FACTORY_FILE, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
