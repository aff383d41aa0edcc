// Parameter sources over IPD records: description during automatic population, and the value
// sources of execution and of pushed pieces with their refusals.
#include "dsi/DataEngine/IQueryExecutor.h"
#include "dsi/Diagnostics/CallbackException.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Statement/AutoPopulateParamSource.h"
#include "odbc/Statement/ExecuteParamSource.h"
#include "odbc/Statement/PushParamSource.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using namespace Korva;
using Support::korva_wstring;

// An executor that only describes parameters, through the function a test gives it.
class DescribingExecutor : public DSI::IQueryExecutor
{
public:
    explicit DescribingExecutor(std::function<void(DSI::IParameterManager*)> in_describe)
        : m_describe(std::move(in_describe))
    {
    }

    void CancelExecute() override {}
    void ClearCancel() override {}
    void PopulateParameters(DSI::IParameterManager* in_manager) override { m_describe(in_manager); }
    void PushParamData(korva_uint32, DSI::IParameterSource*) override {}
    void FinalizePushedParamData() override {}
    void Execute(Support::IWarningListener*, DSI::IParameterSetIter*, DSI::IParameterSetIter*,
                 DSI::IParameterSetStatusSet*) override
    {
    }
    DSI::IResults* GetResults() override { return nullptr; }
    korva_uint16 GetNumParams() override { return 0; }

private:
    std::function<void(DSI::IParameterManager*)> m_describe;
};

// The message key of what the call threw, or "none".
template <typename F> std::string KeyOf(F in_call)
{
    try
    {
        in_call();
    }
    catch (Support::ErrorException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "none";
}

class ParamSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ExecTest::InstallExecServices();
        m_ipd.reset(new ODBC::ImplParamDescriptor(reinterpret_cast<SQLHANDLE>(0x99), DescTest::Messages(),
                                                  nullptr, nullptr));
    }

    void Describe(SQLUSMALLINT in_number, SQLSMALLINT in_sqlType, SQLULEN in_length, SQLSMALLINT in_ioType)
    {
        m_ipd->SetField(in_number, SQL_DESC_CONCISE_TYPE, &in_sqlType, SQL_IS_SMALLINT);
        if (0 != in_length)
        {
            m_ipd->SetField(in_number, SQL_DESC_LENGTH, &in_length, 0);
        }
        m_ipd->SetField(in_number, SQL_DESC_PARAMETER_TYPE, &in_ioType, SQL_IS_SMALLINT);
    }

    SQLSMALLINT ReadSmall(SQLUSMALLINT in_number, SQLSMALLINT in_field)
    {
        SQLSMALLINT value = -99;
        m_ipd->GetField(nullptr, in_number, in_field, &value, SQL_IS_SMALLINT, nullptr, false);
        return value;
    }

    std::unique_ptr<ODBC::ImplParamDescriptor> m_ipd;
};

TEST_F(ParamSourceTest, PopulationWritesTheExecutorsDescriptionIntoTheRecords)
{
    DescribingExecutor executor(
        [](DSI::IParameterManager* in_manager)
        {
            DSI::IParameterSource* first = in_manager->RegisterParameter(1);
            first->SetSQLType(SQL_INTEGER);
            first->SetUnsigned(true);
            first->SetParameterType(DSI::DSI_PARAM_INPUT);
            DSI::IParameterSource* second = in_manager->RegisterParameter(2);
            second->SetName(korva_wstring(L"total"));
            second->SetUnnamed(false);
            second->SetSQLType(SQL_VARCHAR);
            second->SetLength(30);
            second->SetParameterType(DSI::DSI_PARAM_RETURN_VALUE);
            second->SetNullable(DSI::DSI_NO_NULLS);
            second->SetCaseSensitive(true);
            EXPECT_EQ(2, second->GetParameterNumber());
            EXPECT_EQ(30u, second->GetLength());
            EXPECT_TRUE(second->IsCaseSensitive());
            EXPECT_FALSE(second->IsUnnamed());
            EXPECT_EQ(korva_wstring(L"total"), second->GetName());
            EXPECT_EQ("CannotQueryParmSrcDuringPopulate", KeyOf([&]() { second->GetInputSqlData(); }));
            EXPECT_EQ("CannotQueryParmSrcDuringPopulate", KeyOf([&]() { second->IsNull(); }));
            EXPECT_EQ("PushValueStatusUnknown", KeyOf([&]() { second->IsPushedValue(); }));
        });
    m_ipd->PopulateParameters(&executor);
    EXPECT_EQ(2, ReadSmall(0, SQL_DESC_COUNT));
    EXPECT_EQ(SQL_INTEGER, ReadSmall(1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(SQL_TRUE, ReadSmall(1, SQL_DESC_UNSIGNED));
    EXPECT_EQ(SQL_VARCHAR, ReadSmall(2, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(SQL_PARAM_OUTPUT, ReadSmall(2, SQL_DESC_PARAMETER_TYPE)) << "a return value is an output";
    EXPECT_EQ(SQL_NO_NULLS, ReadSmall(2, SQL_DESC_NULLABLE));
    EXPECT_EQ(30u, m_ipd->GetRecordOrDefault(2)->GetMetadata()->GetLengthOrIntervalPrecision());
    EXPECT_EQ("ParamRegistNotPermit", KeyOf([&]() { m_ipd->RegisterParameter(1); }));
    EXPECT_EQ("InvalidParamRegistIndex", KeyOf([&]() { m_ipd->RegisterParameter(0); }));
}

TEST_F(ParamSourceTest, RecordLeftWithoutATypeFailsThePopulation)
{
    DescribingExecutor executor([](DSI::IParameterManager* in_manager) { in_manager->RegisterParameter(1); });
    EXPECT_EQ("IllegalDescType", KeyOf([&]() { m_ipd->PopulateParameters(&executor); }));
    DescribingExecutor failing(
        [](DSI::IParameterManager* in_manager)
        {
            in_manager->RegisterParameter(1);
            throw DSI::CallbackException(1, korva_wstring(L"StoreRefused"), -1, -1);
        });
    EXPECT_EQ("StoreRefused", KeyOf([&]() { m_ipd->PopulateParameters(&failing); }));
    EXPECT_EQ("ParamRegistNotPermit", KeyOf([&]() { m_ipd->RegisterParameter(1); }));
}

struct ParameterTypeCase
{
    DSI::DSIParameterType m_given;
    const char* m_outcome;
    SQLSMALLINT m_stored;
};

class ParameterTypeTest : public ParamSourceTest, public ::testing::WithParamInterface<ParameterTypeCase>
{
};

TEST_P(ParameterTypeTest, StoresTheODBCParameterType)
{
    const ParameterTypeCase& c = GetParam();
    Describe(1, SQL_INTEGER, 0, SQL_PARAM_INPUT);
    ODBC::AutoPopulateParamSource source(m_ipd->GetRecordOrDefault(1));
    EXPECT_EQ(std::string(c.m_outcome), KeyOf([&]() { source.SetParameterType(c.m_given); }));
    EXPECT_EQ(c.m_stored, ReadSmall(1, SQL_DESC_PARAMETER_TYPE));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterTypeTest,
    ::testing::Values(ParameterTypeCase{DSI::DSI_PARAM_INPUT, "none", SQL_PARAM_INPUT},
                      ParameterTypeCase{DSI::DSI_PARAM_INPUT_OUTPUT, "none", SQL_PARAM_INPUT_OUTPUT},
                      ParameterTypeCase{DSI::DSI_PARAM_OUTPUT, "none", SQL_PARAM_OUTPUT},
                      ParameterTypeCase{DSI::DSI_PARAM_RETURN_VALUE, "none", SQL_PARAM_OUTPUT},
                      ParameterTypeCase{static_cast<DSI::DSIParameterType>(3), "InvalidParameterType",
                                        SQL_PARAM_INPUT}));

TEST_F(ParamSourceTest, NullabilityOutsideTheKnownValuesIsUnknown)
{
    Describe(1, SQL_INTEGER, 0, SQL_PARAM_INPUT);
    ODBC::AutoPopulateParamSource source(m_ipd->GetRecordOrDefault(1));
    const struct
    {
        korva_int32 m_given;
        SQLSMALLINT m_stored;
    } cases[] = {{0, SQL_NO_NULLS}, {1, SQL_NULLABLE}, {2, SQL_NULLABLE_UNKNOWN}, {9, SQL_NULLABLE_UNKNOWN}};
    for (const auto& c : cases)
    {
        source.SetNullable(static_cast<DSI::DSINullable>(c.m_given));
        EXPECT_EQ(c.m_stored, ReadSmall(1, SQL_DESC_NULLABLE)) << c.m_given;
        EXPECT_EQ(static_cast<DSI::DSINullable>(c.m_stored), source.IsNullable());
    }
}

TEST_F(ParamSourceTest, OctetLengthByTypeClass)
{
    const struct
    {
        SQLSMALLINT m_type;
        SQLULEN m_length;
        korva_uint32 m_octets;
    } cases[] = {{SQL_WVARCHAR, 20, 40},
                 {SQL_VARCHAR, 20, 20},
                 {SQL_BINARY, 7, 7},
                 {SQL_INTEGER, 0, 4},
                 {SQL_DOUBLE, 0, 8}};
    SQLUSMALLINT number = 1;
    for (const auto& c : cases)
    {
        Describe(number, c.m_type, c.m_length, SQL_PARAM_INPUT);
        std::unique_ptr<ODBC::ExecuteParamSource> source(m_ipd->MakeNewExecuteParamSource(number, true));
        EXPECT_EQ(c.m_octets, source->GetOctetLength()) << c.m_type;
        EXPECT_EQ(c.m_type, source->GetSqlType());
        ++number;
    }
}

TEST_F(ParamSourceTest, ExecuteSourcesOfAnInputOutputParameter)
{
    Describe(1, SQL_INTEGER, 0, SQL_PARAM_INPUT_OUTPUT);
    ASSERT_TRUE(m_ipd->GetRecordOrDefault(1)->HasBindingChanged());
    std::unique_ptr<ODBC::ExecuteParamSource> input(m_ipd->MakeNewExecuteParamSource(1, true));
    EXPECT_TRUE(m_ipd->GetRecordOrDefault(1)->HasBindingChanged()) << "the output source takes the flag";
    std::unique_ptr<ODBC::ExecuteParamSource> output(m_ipd->MakeNewExecuteParamSource(1, false));
    EXPECT_TRUE(input->HasBindingChanged());
    EXPECT_TRUE(output->HasBindingChanged());
    EXPECT_FALSE(m_ipd->GetRecordOrDefault(1)->HasBindingChanged());

    EXPECT_TRUE(input->IsNull());
    EXPECT_FALSE(input->IsPushedValue());
    EXPECT_EQ("WriteToInputParam", KeyOf([&]() { input->GetSqlDataForOutput(); }));
    input->SetInputDefault(true);
    EXPECT_EQ("WriteToDefaultParam", KeyOf([&]() { input->GetSqlDataForOutput(); }));
    EXPECT_EQ(output->GetSqlData(), output->GetSqlDataForOutput());
    EXPECT_EQ("CannotReadFromOutputParam", KeyOf([&]() { output->GetInputSqlData(); }));
    korva_uint32 length = 0;
    EXPECT_EQ("CannotReadFromOutputParam", KeyOf([&]() { output->GetInputData(length); }));

    // A NULL value has no bytes and leaves the length alone.
    length = 77;
    EXPECT_EQ(nullptr, input->GetInputData(length));
    EXPECT_EQ(77u, length);
    input->GetSqlData()->SetNull(false);
    EXPECT_EQ(input->GetSqlData()->GetBuffer(), input->GetInputData(length));
    EXPECT_EQ(4u, length);
    input->SetPushed(true);
    EXPECT_TRUE(input->IsPushedValue());
    EXPECT_EQ("CannotReadFromPushedParam", KeyOf([&]() { input->GetInputSqlData(); }));
    EXPECT_EQ("CannotSetParmSrcAttrDuringPushData", KeyOf([&]() { input->SetSQLType(SQL_BIGINT); }));
    EXPECT_EQ("CannotSetParmSrcAttrDuringPushData", KeyOf([&]() { output->SetName(korva_wstring(L"x")); }));
}

TEST_F(ParamSourceTest, PushSourceRefusals)
{
    Describe(2, SQL_VARCHAR, 10, SQL_PARAM_INPUT);
    std::unique_ptr<ODBC::PushParamSource> piece(m_ipd->MakeNewPushParamSource(2));
    EXPECT_FALSE(m_ipd->GetRecordOrDefault(2)->HasBindingChanged());
    EXPECT_EQ(piece->GetSqlData(), piece->GetInputSqlData());
    EXPECT_EQ("PushValueStatusUnknown", KeyOf([&]() { piece->IsPushedValue(); }));
    EXPECT_EQ("CannotSetParmSrcAttrDuringPushData", KeyOf([&]() { piece->GetSqlDataForOutput(); }));
    EXPECT_EQ("CannotSetParmSrcAttrDuringPushData", KeyOf([&]() { piece->SetLength(3); }));
    piece->SetInputDefault(true);
    EXPECT_TRUE(piece->IsInputDefaultValue());
    EXPECT_EQ("CannotReadFromDefaultParam", KeyOf([&]() { piece->GetInputSqlData(); }));
    korva_uint32 length = 0;
    EXPECT_EQ("CannotReadFromDefaultParam", KeyOf([&]() { piece->GetInputData(length); }));
    EXPECT_EQ("DescRecNotFound", KeyOf([&]() { delete m_ipd->MakeNewPushParamSource(1); }));
    EXPECT_EQ("DescRecNotFound", KeyOf([&]() { delete m_ipd->MakeNewExecuteParamSource(5, true); }));
}

// The record keeps only the three directions a parameter can have: another is refused when it is
// set (HY105), so a parameter source never reads one it cannot tell the data store.
TEST_F(ParamSourceTest, AnUnrecognisedDirectionNeverReachesTheRecord)
{
    Describe(1, SQL_INTEGER, 0, SQL_PARAM_OUTPUT);
    for (SQLSMALLINT direction : {SQL_PARAM_TYPE_UNKNOWN, SQL_RESULT_COL, SQL_RETURN_VALUE, 7})
    {
        try
        {
            m_ipd->SetField(1, SQL_DESC_PARAMETER_TYPE, &direction, SQL_IS_SMALLINT);
            ADD_FAILURE() << direction;
        }
        catch (Support::ErrorException& e)
        {
            EXPECT_EQ(Support::DIAG_HY105, e.GetStateKey()) << direction;
            EXPECT_EQ("InvalidParamInputOutputType", e.GetMessageKeyOrText().GetAsUTF8());
        }
    }
    EXPECT_EQ(SQL_PARAM_OUTPUT, ReadSmall(1, SQL_DESC_PARAMETER_TYPE));
    std::unique_ptr<ODBC::PushParamSource> piece(m_ipd->MakeNewPushParamSource(1));
    EXPECT_EQ(DSI::DSI_PARAM_OUTPUT, piece->GetParameterType());
}
} // namespace
