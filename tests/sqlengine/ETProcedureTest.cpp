// The procedure operator and its statement: which argument each declared parameter receives (with
// and without the {? = ...} marker, with and without a declared return value), one run per opening,
// the walk over the procedure's results, and the faults of misuse.
#include "ErrorExpect.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include "SQLEngine/DSIExtProcedure.h"
#include "dsi/Data/DSIResults.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "sqlengine/DSIExtParameterValue.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETDummyTable.h"
#include "sqlengine/ETree/Relational/ETProcedure.h"
#include "sqlengine/ETree/Statement/ETProcedureCall.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

// A result of a procedure that counts how the operator treats it.
class CountingResult : public Korva::DSI::IResult
{
public:
    CountingResult(Korva::DSI::DSIResultType in_type, korva_uint32 in_rowCount)
        : m_type(in_type), m_rowCount(in_rowCount)
    {
    }
    void CloseCursor() override { ++m_closes; }
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    void MarkCell(korva_uint16) override {}
    Korva::DSI::DSIResultType GetResultType() override { return m_type; }
    bool HasRowCount() override { return true; }
    korva_uint32 GetRowCount() override { return m_rowCount; }
    Korva::DSI::IColumns* GetSelectColumns() override { return nullptr; }
    void SetCursorType(Korva::DSI::DSICursorType) override { ++m_cursorTypes; }
    void SetFetchRowsetSize(korva_uint32) override {}
    bool Move(Korva::DSI::DSIDirection, korva_int32) override { return false; }

    int m_closes = 0;
    int m_cursorTypes = 0;

private:
    Korva::DSI::DSIResultType m_type;
    korva_uint32 m_rowCount;
};

// A procedure of INTEGER parameters that records, per parameter value it is given, the integer it
// reads ("DEFAULT" for a default, "NULL"), and writes 99 into its first parameter value.
class RecordingProcedure : public DSIExtProcedure
{
public:
    RecordingProcedure(int in_parameterCount, bool in_returns, const std::string& in_schema = "")
        : DSIExtProcedure(korva_wstring(""), korva_wstring(in_schema), korva_wstring("p"))
    {
        for (int i = 0; i < in_parameterCount; ++i)
        {
            const Korva::DSI::DSIParameterType kind =
                (in_returns && (0 == i)) ? Korva::DSI::DSI_PARAM_RETURN_VALUE : Korva::DSI::DSI_PARAM_INPUT;
            m_parameters.emplace_back(static_cast<korva_uint16>(i), kind, SQL_INTEGER, false, false);
        }
    }

    void Execute(std::vector<DSIExtParameterValue>* in_values) override
    {
        ++m_runs;
        if (m_fails)
        {
            throw std::runtime_error("the procedure failed");
        }
        m_received.clear();
        for (DSIExtParameterValue& value : *in_values)
        {
            if (value.IsDefaultValue())
            {
                m_received.push_back("DEFAULT");
                continue;
            }
            const korva_int32 read = value.GetInt32Value();
            m_received.push_back(value.IsNull() ? std::string("NULL") : std::to_string(read));
        }
        if (!in_values->empty())
        {
            in_values->front().SetInt32Value(99);
        }
    }

    std::vector<DSIExtParameterMetadata>* GetParameters() override
    {
        return m_parameters.empty() ? nullptr : &m_parameters;
    }

    Korva::DSI::IResults* DoGetResults() override { return m_results.get(); }

    // Gives the procedure its own results (none: the base's one unknown row count).
    CountingResult* AddResult(Korva::DSI::DSIResultType in_type, korva_uint32 in_rowCount)
    {
        if (!m_results)
        {
            m_results.reset(new Korva::DSI::DSIResults());
        }
        CountingResult* result = new CountingResult(in_type, in_rowCount);
        m_results->AddResult(result);
        return result;
    }

    std::vector<std::string> m_received;
    int m_runs = 0;
    bool m_fails = false;

private:
    std::vector<DSIExtParameterMetadata> m_parameters;
    std::unique_ptr<Korva::DSI::DSIResults> m_results;
};

class ETProcedureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Korva::RowStoreTest::InstallRowStoreSingletons();
        for (int i = 0; i < 4; ++i)
        {
            m_typeHolders.emplace_back(new ETDataRequest(SQL_INTEGER, false));
            m_types.push_back(m_typeHolders.back()->GetMetadata());
        }
    }

    // Expected types for a procedure of in_count parameters.
    std::vector<Korva::Support::SqlTypeMetadata*> Types(size_t in_count)
    {
        return std::vector<Korva::Support::SqlTypeMetadata*>(m_types.begin(), m_types.begin() + in_count);
    }

    // A parameter argument holding the integer (none: NULL), writing its output into in_output.
    SharedPtr<ETValueExpr> Argument(const korva_int32* in_value, Korva::Support::SqlData* in_output = nullptr,
                                    bool in_isDefault = false)
    {
        return SharedPtr<ETValueExpr>(new ETParameter(
            in_value, (nullptr == in_value) ? 0 : sizeof(korva_int32), in_isDefault, in_output));
    }

    std::vector<std::unique_ptr<ETDataRequest>> m_typeHolders;
    std::vector<Korva::Support::SqlTypeMetadata*> m_types;
};

// One call shape: the procedure's parameters (the first the return value when it returns one),
// whether the call has the {? = ...} marker, its arguments (the marker first when it has one),
// and what each parameter receives, in declaration order.
struct PairingCase
{
    const char* m_name;
    int m_parameterCount;
    bool m_procedureReturns;
    bool m_callHasMarker;
    std::vector<korva_int32> m_arguments;
    std::vector<std::string> m_received;
};

TEST_F(ETProcedureTest, EachDeclaredParameterReceivesItsArgument)
{
    const std::vector<PairingCase> cases = {
        // {? = call p(?)} on p returning a value: the marker receives the return value.
        {"marker and return value", 2, true, true, {10, 11}, {"10", "11"}},
        // {? = call p(?, ?)} on p without one: the parameters take the arguments after the marker.
        {"marker without return value", 2, false, true, {10, 11, 12}, {"11", "12"}},
        // {call p(?)} on p returning a value: a place for the return value, then the argument.
        {"return value not asked for", 2, true, false, {10}, {"DEFAULT", "10"}},
        {"plain call", 3, false, false, {10, 11, 12}, {"10", "11", "12"}},
        {"no parameters", 0, false, false, {}, {}},
    };
    for (const PairingCase& test : cases)
    {
        RecordingProcedure procedure(test.m_parameterCount, test.m_procedureReturns);
        const std::vector<Korva::Support::SqlTypeMetadata*> types = Types(test.m_parameterCount);
        AutoPtr<ETValueList> arguments(new ETValueList());
        for (const korva_int32& value : test.m_arguments)
        {
            arguments->Append(Argument(&value));
        }
        ETProcedure node(&procedure, types, arguments, test.m_callHasMarker);
        node.Open(Korva::DSI::DSI_FORWARD_ONLY);
        EXPECT_EQ(test.m_received, procedure.m_received) << test.m_name;
        EXPECT_EQ(1, procedure.m_runs) << test.m_name;
    }
}

TEST_F(ETProcedureTest, TheMarkerReceivesTheReturnValueOrNull)
{
    const korva_int32 stale = 7;
    const korva_int32 argument = 10;

    // With a declared return value the procedure's value reaches the marker's output.
    ETDataRequest returned(SQL_INTEGER, false);
    returned.GetSqlData()->SetNull(true);
    RecordingProcedure returning(2, true);
    const std::vector<Korva::Support::SqlTypeMetadata*> two = Types(2);
    AutoPtr<ETValueList> withReturn(new ETValueList());
    withReturn->Append(Argument(&stale, returned.GetSqlData()));
    withReturn->Append(Argument(&argument));
    ETProcedure node(&returning, two, withReturn, true);
    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    ASSERT_FALSE(returned.GetSqlData()->IsNull());
    korva_int32 value = 0;
    std::memcpy(&value, returned.GetSqlData()->GetBuffer(), sizeof(value));
    EXPECT_EQ(99, value);

    // Without one the marker reads back NULL, and the first parameter (which the procedure writes
    // to) is the argument after the marker, not the marker.
    ETDataRequest status(SQL_INTEGER, false);
    status.GetSqlData()->SetNull(false);
    RecordingProcedure plain(1, false);
    const std::vector<Korva::Support::SqlTypeMetadata*> one = Types(1);
    AutoPtr<ETValueList> withoutReturn(new ETValueList());
    withoutReturn->Append(Argument(&stale, status.GetSqlData()));
    withoutReturn->Append(Argument(&argument));
    ETProcedure other(&plain, one, withoutReturn, true);
    other.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(status.GetSqlData()->IsNull());
    EXPECT_EQ(std::vector<std::string>({"10"}), plain.m_received);
}

TEST_F(ETProcedureTest, AParameterBoundAsDefaultPassesTheDefaultFlag)
{
    const korva_int32 given = 5;
    RecordingProcedure procedure(2, false);
    const std::vector<Korva::Support::SqlTypeMetadata*> types = Types(2);
    AutoPtr<ETValueList> arguments(new ETValueList());
    arguments->Append(Argument(&given, nullptr, true));
    arguments->Append(Argument(nullptr));
    ETProcedure node(&procedure, types, arguments, false);
    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(std::vector<std::string>({"DEFAULT", "NULL"}), procedure.m_received);
}

TEST_F(ETProcedureTest, RunsOncePerOpeningAndWalksTheResults)
{
    RecordingProcedure procedure(0, false);
    CountingResult* first = procedure.AddResult(Korva::DSI::DSI_RESULT_SET, 3);
    CountingResult* second = procedure.AddResult(Korva::DSI::DSI_RESULT_SET, 4);
    procedure.AddResult(Korva::DSI::DSI_ROW_COUNT, 5);
    const std::vector<Korva::Support::SqlTypeMetadata*> none;
    ETProcedure node(&procedure, none, AutoPtr<ETValueList>(new ETValueList()), false);

    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(node.IsOpen());
    EXPECT_EQ(1, first->m_cursorTypes);
    EXPECT_EQ(1, second->m_cursorTypes);
    EXPECT_EQ(first, node.GetCurrentResult());
    EXPECT_EQ(3, node.GetRowCount());
    EXPECT_TRUE(node.MoveToNextResult());
    EXPECT_EQ(4, node.GetRowCount());
    EXPECT_TRUE(node.MoveToNextResult());
    EXPECT_EQ(5, node.GetRowCount());
    EXPECT_FALSE(node.MoveToNextResult());

    // Reset goes back to the first result without running the procedure again; so does Open on
    // an open operator.
    node.Reset();
    EXPECT_EQ(first, node.GetCurrentResult());
    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(1, procedure.m_runs);

    // Close closes the results' cursors; the next Open runs the procedure again from the first.
    node.MoveToNextResult();
    node.Close();
    EXPECT_FALSE(node.IsOpen());
    EXPECT_EQ(1, first->m_closes);
    EXPECT_EQ(1, second->m_closes);
    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(2, procedure.m_runs);
    EXPECT_EQ(first, node.GetCurrentResult());
}

TEST_F(ETProcedureTest, AProcedureWithoutResultsHasOneUnknownRowCount)
{
    RecordingProcedure procedure(0, false);
    const std::vector<Korva::Support::SqlTypeMetadata*> none;
    ETProcedure node(&procedure, none, AutoPtr<ETValueList>(new ETValueList()), false);
    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(Korva::DSI::DSI_ROW_COUNT, node.GetCurrentResult()->GetResultType());
    EXPECT_EQ(-1, node.GetRowCount());
    EXPECT_EQ(0, node.GetColumnCount());
    EXPECT_FALSE(node.MoveToNextResult());
}

TEST_F(ETProcedureTest, AFailedRunLeavesTheOperatorClosed)
{
    RecordingProcedure procedure(0, false);
    procedure.m_fails = true;
    const std::vector<Korva::Support::SqlTypeMetadata*> none;
    ETProcedure node(&procedure, none, AutoPtr<ETValueList>(new ETValueList()), false);
    EXPECT_THROW(node.Open(Korva::DSI::DSI_FORWARD_ONLY), std::runtime_error);
    EXPECT_FALSE(node.IsOpen());
    procedure.m_fails = false;
    node.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(node.IsOpen());
    EXPECT_EQ(2, procedure.m_runs);
}

TEST_F(ETProcedureTest, LogStringNamesTheQualifiedProcedure)
{
    const std::vector<Korva::Support::SqlTypeMetadata*> none;
    RecordingProcedure bare(0, false);
    RecordingProcedure inSchema(0, false, "s");
    EXPECT_EQ(
        "ETProcedure: p",
        ETProcedure(&bare, none, AutoPtr<ETValueList>(new ETValueList()), false).GetLogString().GetAsUTF8());
    EXPECT_EQ("ETProcedure: s.p", ETProcedure(&inSchema, none, AutoPtr<ETValueList>(new ETValueList()), false)
                                      .GetLogString()
                                      .GetAsUTF8());
}

TEST_F(ETProcedureTest, RefusesMisuse)
{
    const std::vector<Korva::Support::SqlTypeMetadata*> none;
    RecordingProcedure procedure(0, false);
    EXPECT_EQ(
        "InvalidArgument",
        ErrorExpect::Run([&] { ETProcedure(nullptr, none, AutoPtr<ETValueList>(new ETValueList()), false); })
            .m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { ETProcedure(&procedure, none, AutoPtr<ETValueList>(), false); }).m_key);

    // Before the first Open there is no current result.
    ETProcedure node(&procedure, none, AutoPtr<ETValueList>(new ETValueList()), false);
    ETDataRequest request(SQL_INTEGER, false);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { node.Move(ETMoveRequest()); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { node.RetrieveData(0, request); }).m_key);
    EXPECT_EQ("LogicError", ErrorExpect::Run([&] { node.GetColumnCount(); }).m_key);
    EXPECT_EQ("LogicError", ErrorExpect::Run([&] { node.GetRowCount(); }).m_key);

    // The statement holds exactly one procedure operator.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { ETProcedureCall empty{AutoPtr<ETRelationalExpr>()}; }).m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { ETProcedureCall table{AutoPtr<ETRelationalExpr>(new ETDummyTable())}; })
                  .m_key);
    ETProcedureCall call(AutoPtr<ETRelationalExpr>(
        new ETProcedure(&procedure, none, AutoPtr<ETValueList>(new ETValueList()), false)));
    EXPECT_EQ(&call, call.GetAsProcedureCall());
    EXPECT_EQ(ET_NT_PROCEDURE, call.GetChild(0)->GetNodeType());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { call.GetChild(1); }).m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
