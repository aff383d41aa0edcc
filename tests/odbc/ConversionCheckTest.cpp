// Whether a SQL type can reach a C type and back, as binding and fetching ask before they
// convert anything.
#include "support/SupportException.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Korva::Support::TypeConversionInfo;

struct CheckCase
{
    bool m_isSqlToC;
    korva_int16 m_sqlType;
    korva_int16 m_cType;
    // "yes", "no" or the message key of the refusal.
    const char* m_expected;
};

class ConversionCheckTest : public ::testing::TestWithParam<CheckCase>
{
protected:
    void SetUp() override { ExecTest::InstallExecServices(); }
};

TEST_P(ConversionCheckTest, AnswersFromTheConverterTables)
{
    const CheckCase& c = GetParam();
    std::string answer;
    try
    {
        const bool can = c.m_isSqlToC
                             ? TypeConversionInfo::s_instance.CanConvertSqlToC(c.m_sqlType, c.m_cType)
                             : TypeConversionInfo::s_instance.CanConvertCToSql(c.m_cType, c.m_sqlType);
        answer = can ? "yes" : "no";
    }
    catch (Korva::Support::SupportException& e)
    {
        answer = e.GetMessageKeyOrText().GetAsUTF8();
    }
    EXPECT_EQ(std::string(c.m_expected), answer);
}

INSTANTIATE_TEST_SUITE_P(Table, ConversionCheckTest,
                         ::testing::Values(CheckCase{true, SQL_INTEGER, SQL_C_CHAR, "yes"},
                                           CheckCase{true, SQL_VARCHAR, SQL_C_SLONG, "yes"},
                                           CheckCase{true, SQL_INTEGER, SQL_C_GUID, "no"},
                                           CheckCase{true, SQL_INTEGER, SQL_C_DEFAULT, "yes"},
                                           CheckCase{true, 1234, SQL_C_CHAR, "TDWTypeNotFoundForSqlType"},
                                           CheckCase{true, SQL_INTEGER, 1234, "TDWTypeNotFoundForCType"},
                                           CheckCase{false, SQL_INTEGER, SQL_C_CHAR, "yes"},
                                           CheckCase{false, SQL_GUID, SQL_C_DOUBLE, "no"},
                                           CheckCase{false, SQL_INTEGER, SQL_C_DEFAULT, "yes"},
                                           CheckCase{false, SQL_C_DEFAULT, SQL_C_CHAR,
                                                     "InvalidParamSqlDataType"},
                                           CheckCase{false, 1234, SQL_C_CHAR, "TDWTypeNotFoundForSqlType"},
                                           CheckCase{false, SQL_INTEGER, 1234, "TDWTypeNotFoundForCType"}));
} // namespace
