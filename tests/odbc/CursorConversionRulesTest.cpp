// Which C types a result column may be read into: the cursor asks the converter tables, so a
// pair the tables leave empty (a date read as a time of day, a time read as a date) is refused
// with 07006 both through SQLGetData and through a bound column, while the datetime pairs the
// tables fill are read.
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <string>

namespace
{
using namespace Korva;
using ExecTest::Cell;
using ExecTest::ScriptedResult;

// Pairs one result cell with the C type it is read into. Both tests run on every such case, so an
// expectation here has to hold for SQLGetData and for a bound column alike.
struct ConversionCase
{
    // Ends up as the suffix of the test name, where GoogleTest accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* m_name;
    // Describes the column, while m_cell supplies the value. SetUp passes the two to
    // ScriptedResult separately, so a new case has to keep them in agreement.
    korva_int16 m_sqlType;
    Cell m_cell;
    korva_int16 m_cType;
    bool m_isConvertible;
};

Cell DateCell()
{
    return ExecTest::Value(Support::TDWDate(2024, 2, 29));
}

Cell TimeCell()
{
    return ExecTest::Value(Support::TDWTime(12, 30, 15, 0));
}

class CursorConversionRulesTest : public ::testing::TestWithParam<ConversionCase>
{
protected:
    // The descriptor and the cursor are built anew for each case, so a binding made by one test is
    // not there in the next. The cursor is given raw pointers to the result and the diagnostics
    // manager, which is why it is created last.
    void SetUp() override
    {
        ExecTest::InstallExecServices();
        m_diag = ExecTest::MakeDiagManager();
        m_ard.reset(new ODBC::ImplicitAppDescriptor(reinterpret_cast<SQLHANDLE>(0x78), DescTest::Messages(),
                                                    nullptr, true, nullptr));
        const ConversionCase& c = GetParam();
        // One column and one row: a single fetch is enough, and column 1 is the one both tests
        // read.
        m_result.reset(new ScriptedResult({{c.m_sqlType, Support::ENC_UTF8}}, {{c.m_cell}}));
        m_cursor.reset(new ODBC::ForwardOnlyCursor(m_result.get(), m_diag.get(), false, true));
    }

    // Members are destroyed in reverse order, so the cursor goes before the result and the
    // diagnostics manager it was given pointers to. Keep it declared after them.
    std::unique_ptr<ODBC::DiagManager> m_diag;
    std::unique_ptr<ODBC::AppDescriptor> m_ard;
    std::unique_ptr<ScriptedResult> m_result;
    std::unique_ptr<ODBC::ForwardOnlyCursor> m_cursor;
};

TEST_P(CursorConversionRulesTest, GetDataReadsOrRefusesWith07006)
{
    const ConversionCase& c = GetParam();
    // Nothing is bound in m_ard here, so the fetch succeeds even for a refused pair; the
    // conversion is decided in the GetData call that follows.
    ASSERT_EQ(SQL_SUCCESS, m_cursor->FetchRowset(SQL_FETCH_NEXT, 0, 1, m_ard.get(), nullptr, nullptr));
    std::vector<unsigned char> buffer(64, 0);
    Support::SqlCData target(c.m_cType);
    target.SetBuffer(buffer.data());
    target.GetMetadata()->SetBufferLength(static_cast<korva_uint32>(buffer.size()));
    SQLLEN length = 0;
    if (c.m_isConvertible)
    {
        EXPECT_NO_THROW(m_cursor->GetData(1, &target, &length));
        return;
    }
    try
    {
        m_cursor->GetData(1, &target, &length);
        // Reached only if GetData returned normally. FAIL returns from the test body and does not
        // throw by default, so the handler below does not swallow it.
        FAIL() << "07006 expected";
    }
    catch (Support::ErrorException& e)
    {
        EXPECT_EQ(Support::DIAG_07006, e.GetStateKey());
        // The error also has to name the column that was asked for.
        EXPECT_EQ(1, e.GetColumnNumber());
    }
}

TEST_P(CursorConversionRulesTest, ABoundColumnReadsOrFailsTheFetchWith07006)
{
    const ConversionCase& c = GetParam();
    std::vector<unsigned char> buffer(64, 0);
    SQLLEN bufferLength = static_cast<SQLLEN>(buffer.size());
    SQLLEN length = 0;
    SQLSMALLINT cType = c.m_cType;
    // The type and the length are set before the data pointer. ODBC unbinds a record when a field
    // other than its deferred pointers is changed, so a type set last could leave the column
    // unbound and the fetch with nothing to convert.
    m_ard->SetField(1, SQL_DESC_CONCISE_TYPE, &cType, SQL_IS_SMALLINT);
    m_ard->SetField(1, SQL_DESC_OCTET_LENGTH, &bufferLength, 0);
    m_ard->SetField(1, SQL_DESC_DATA_PTR, buffer.data(), SQL_IS_POINTER);
    // Length and indicator share one variable, as they do after SQLBindCol.
    m_ard->SetField(1, SQL_DESC_OCTET_LENGTH_PTR, &length, SQL_IS_POINTER);
    m_ard->SetField(1, SQL_DESC_INDICATOR_PTR, &length, SQL_IS_POINTER);
    if (c.m_isConvertible)
    {
        EXPECT_EQ(SQL_SUCCESS, m_cursor->FetchRowset(SQL_FETCH_NEXT, 0, 1, m_ard.get(), nullptr, nullptr));
        return;
    }
    try
    {
        // The same refusal now comes from the fetch itself, because a bound column is converted
        // while the row is fetched.
        m_cursor->FetchRowset(SQL_FETCH_NEXT, 0, 1, m_ard.get(), nullptr, nullptr);
        FAIL() << "07006 expected";
    }
    catch (Support::ErrorException& e)
    {
        EXPECT_EQ(Support::DIAG_07006, e.GetStateKey());
    }
}

// Seven cases run through two tests, fourteen in all. The false rows expect 07006 and the true
// rows expect a normal read; the converted values themselves are not compared.
INSTANTIATE_TEST_SUITE_P(
    DatetimePairs, CursorConversionRulesTest,
    ::testing::Values(
        ConversionCase{"DateAsTimeOfDay", SQL_TYPE_DATE, DateCell(), SQL_C_TYPE_TIME, false},
        ConversionCase{"TimeAsDate", SQL_TYPE_TIME, TimeCell(), SQL_C_TYPE_DATE, false},
        ConversionCase{"DateAsGuid", SQL_TYPE_DATE, DateCell(), SQL_C_GUID, false},
        ConversionCase{"DateAsDate", SQL_TYPE_DATE, DateCell(), SQL_C_TYPE_DATE, true},
        ConversionCase{"DateAsTimestamp", SQL_TYPE_DATE, DateCell(), SQL_C_TYPE_TIMESTAMP, true},
        ConversionCase{"DateAsText", SQL_TYPE_DATE, DateCell(), SQL_C_CHAR, true},
        ConversionCase{"TimeAsTimestamp", SQL_TYPE_TIME, TimeCell(), SQL_C_TYPE_TIMESTAMP, true}),
    [](const ::testing::TestParamInfo<ConversionCase>& in_info)
    { return std::string(in_info.param.m_name); });
} // namespace
