// The parts of the second builder step that the tree cases cannot reach from SQL text: the
// function-name lookup by argument count, the type names of CONVERT and CAST, column numbers at
// their bounds, sort specifications taken twice and a VALUES builder without a scope.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/AESortSpecListBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableConstructorListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEConversionFnRules.h"
#include "sqlengine/AEBuilder/Value/AEGroupListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnBuilder.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;

namespace
{
struct ListsFnIdCase
{
    const char* m_name;
    korva_uint32 m_count;
    SEScalarFnID m_id;
};

// Names in any case; only LOCATE, SUBSTRING, CURRENT_TIMESTAMP and RAND look at the count.
TEST(AEBuilderListsAndCallsTest, FunctionsAreToldByNameAndForSomeByCount)
{
    const ListsFnIdCase cases[] = {
        {"ascii", 1, SE_FN_ASCII},
        {"Abs", 2, SE_FN_ABS},
        {"LOCATE", 2, SE_FN_LOCATE2},
        {"locate", 3, SE_FN_LOCATE3},
        {"SUBSTRING", 2, SE_FN_SUBSTRING2},
        {"substring", 3, SE_FN_SUBSTRING3},
        {"CURRENT_TIMESTAMP", 0, SE_FN_CURRENT_TIMESTAMP},
        {"current_timestamp", 1, SE_FN_CURRENT_TIMESTAMP1},
        {"RAND", 0, SE_FN_RAND0},
        {"rand", 1, SE_FN_RAND1},
        {"lower", 1, SE_FN_LOWER},
        {"LCASE", 1, SE_FN_LCASE},
        {"convert", 2, SE_FN_CONVERT},
        {"CAST", 2, SE_FN_CAST},
        {"WEEK_ISO", 1, SE_FN_WEEK_ISO},
        {"frobnicate", 1, SE_FN_UNKNOWN},
        {"LOCATE2", 2, SE_FN_UNKNOWN},
    };
    for (const ListsFnIdCase& c : cases)
    {
        EXPECT_EQ(c.m_id, AEScalarFnBuilder::GetScalarFnID(korva_wstring(c.m_name), c.m_count)) << c.m_name;
    }
    const std::pair<const char*, korva_uint32> wrongCounts[] = {
        {"locate", 1}, {"SUBSTRING", 4}, {"current_timestamp", 2}, {"Rand", 2}};
    const char* const names[] = {"LOCATE", "SUBSTRING", "CURRENT_TIMESTAMP", "RAND"};
    for (int i = 0; i < 4; ++i)
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&] {
                AEScalarFnBuilder::GetScalarFnID(korva_wstring(wrongCounts[i].first), wrongCounts[i].second);
            });
        EXPECT_EQ("InvalidScalarFnArgCount", raised.m_key);
        EXPECT_EQ(std::vector<std::string>{names[i]}, raised.m_params);
    }
}

struct ListsTypeNameCase
{
    const char* m_name;
    korva_int16 m_convert;
    korva_int16 m_cast;
};

// CONVERT knows the SQL_ names (the ODBC 2 date and time names give the ODBC 3 codes); CAST its
// SQL-92 names and then CONVERT's. Whole texts in any case, words one blank apart.
TEST(AEBuilderListsAndCallsTest, ConvertAndCastTypeNames)
{
    const ListsTypeNameCase cases[] = {
        {"SQL_BIGINT", SQL_BIGINT, SQL_BIGINT},
        {"sql_integer", SQL_INTEGER, SQL_INTEGER},
        {"SQL_DATE", SQL_TYPE_DATE, SQL_TYPE_DATE},
        {"SQL_TIME", SQL_TYPE_TIME, SQL_TYPE_TIME},
        {"SQL_TIMESTAMP", SQL_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP},
        {"SQL_GUID", SQL_GUID, SQL_GUID},
        {"SQL_INTERVAL_MINUTE_TO_SECOND", SQL_INTERVAL_MINUTE_TO_SECOND, SQL_INTERVAL_MINUTE_TO_SECOND},
        {"INT", 0, SQL_INTEGER},
        {"dec", 0, SQL_DECIMAL},
        {"DOUBLE PRECISION", 0, SQL_DOUBLE},
        {"national char varying", 0, SQL_WVARCHAR},
        {"NCHAR", 0, SQL_WCHAR},
        {"INTERVAL DAY TO HOUR", 0, SQL_INTERVAL_DAY_TO_HOUR},
        {"INTERVAL YEAR", 0, SQL_INTERVAL_YEAR},
        {"DOUBLE  PRECISION", 0, 0},
        {"BIT VARYING", 0, 0},
        {"DOUBLE", 0, 0},
        {"SQL_INTEGER ", 0, 0},
        {"", 0, 0},
    };
    for (const ListsTypeNameCase& c : cases)
    {
        EXPECT_EQ(c.m_convert, AEConversionFnRules::ValidateConvertDataType(korva_wstring(c.m_name)))
            << c.m_name;
        EXPECT_EQ(c.m_cast, AEConversionFnRules::ValidateCastDataType(korva_wstring(c.m_name))) << c.m_name;
    }
}

class AEBuilderListsTest : public ::testing::Test
{
protected:
    static SharedPtr<AEValueExpr> Number(const char* in_text)
    {
        return SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_USINT, korva_wstring(in_text), false, true));
    }

    TreeBuilderBed m_bed;
};

// A column number is a position from 1 up to 65535: 0 and larger numbers are refused, each list
// with its own error. Other literals are no column numbers.
TEST_F(AEBuilderListsTest, ColumnNumbersAtTheirBounds)
{
    korva_uint16 position = 7;
    EXPECT_TRUE(AEGroupListBuilder::ProcessColumnNumber(Number("1").Get(), position));
    EXPECT_EQ(0, position);
    EXPECT_TRUE(AEGroupListBuilder::ProcessColumnNumber(Number("65535").Get(), position));
    EXPECT_EQ(65534, position);
    EXPECT_EQ(0, AESortSpecListBuilder::DecodeColumnNumber(Number("1").Get()));
    EXPECT_EQ(65534, AESortSpecListBuilder::DecodeColumnNumber(Number("65535").Get()));
    for (const char* refused : {"0", "65536", "99999999999"})
    {
        EXPECT_EQ("GroupByPositionNumberOutOfRange",
                  ErrorExpect::Run(
                      [&] { AEGroupListBuilder::ProcessColumnNumber(Number(refused).Get(), position); })
                      .m_key)
            << refused;
        EXPECT_EQ(
            "OrderByPositionNumberOutOfRange",
            ErrorExpect::Run([&] { AESortSpecListBuilder::DecodeColumnNumber(Number(refused).Get()); }).m_key)
            << refused;
    }
    SharedPtr<AEValueExpr> decimal(new AELiteral(PS_LITERAL_DECIMAL, korva_wstring("1.5"), false, true));
    EXPECT_FALSE(AEGroupListBuilder::ProcessColumnNumber(decimal.Get(), position));
}

// The specifications are handed over once, and only after a list was built.
TEST_F(AEBuilderListsTest, SortSpecificationsAreTakenOnce)
{
    m_bed.m_engine.StartContext();
    AEQueryScope scope(&m_bed.m_engine);
    AEValueList selectList;
    AESortSpecListBuilder builder(&scope, &selectList);
    ErrorExpect::Raised early = ErrorExpect::Run([&] { builder.TakeSortSpecs(); });
    EXPECT_EQ("InvalidOperation", early.m_key);
    EXPECT_EQ("TakeSortSpecs", early.m_params.front());
}

TEST_F(AEBuilderListsTest, ValuesBuilderNeedsAScope)
{
    ErrorExpect::Raised raised = ErrorExpect::Run([] { AETableConstructorListBuilder builder(nullptr); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ("AEBuilder/Relational/AETableConstructorListBuilder", raised.m_params.front());
}
} // namespace
} // namespace ZEVO_UNITY_ID
