/*
 * Checks stored procedures from the base class up to the two catalog sources that list procedures
 * and their columns. Scripted procedures supply fixed parameters and results, and a scripted
 * engine lists names through its metadata helper and opens them on request. The catalog sources
 * take their names from that helper, ask the engine for each procedure and turn what it reports
 * into rows. The engine's list and map have to be filled before a source is created and read. The
 * tests then compare the rows as text and count how often procedures were opened or results
 * closed.
 */
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSIResults.h"
#include "dsi/Data/IResult.h"
#include "sqlengine/DSIExtProcedureColumnsMetadataSource.h"
#include "sqlengine/DSIExtProceduresMetadataSource.h"
#include "sqlengine/SELogicErrorException.h"

#include "CatalogSourceDoubles.h"

#include <gtest/gtest.h>

#include <map>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using namespace Korva::EngineTest;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

namespace
{
// A result set that has columns and no rows.
class ColumnsOnlyResult : public IResult
{
public:
    explicit ColumnsOnlyResult(const std::vector<std::pair<std::string, korva_int16>>& in_columns)
    {
        for (const auto& column : in_columns)
        {
            DSIColumnMetadata* metadata = new DSIColumnMetadata();
            metadata->m_name = korva_wstring(column.first);
            // Columns are marked as not nullable, which is why the result columns in the expected
            // rows below show 0 and NO.
            metadata->m_nullable = DSI_NO_NULLS;
            m_columns.AddColumn(new DSIResultSetColumn(
                Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(column.second, false, Support::TDW_BUFFER_OWNED),
                metadata));
        }
    }
    // Just counts the calls, so a test can tell that a result was closed exactly once.
    void CloseCursor() override { ++m_closes; }
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Support::SqlData*, korva_int32, korva_int32) override { return false; }
    void MarkCell(korva_uint16) override {}
    DSIResultType GetResultType() override { return DSI_RESULT_SET; }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return 0; }
    IColumns* GetSelectColumns() override { return &m_columns; }
    void SetCursorType(DSICursorType) override {}
    void SetFetchRowsetSize(korva_uint32) override {}
    // Reports the end at the first step, so the result has no rows. The catalog sources need its
    // columns alone.
    bool Move(DSIDirection, korva_int32) override { return false; }

    int m_closes = 0;

private:
    DSIResultSetColumns m_columns;
};

// A procedure with a scripted signature and scripted results. It takes ownership of the results
// passed in, which live as long as the procedure, so raw pointers to them stay usable in a test
// until then.
class ScriptedProcedure : public DSIExtProcedure
{
public:
    ScriptedProcedure(const char* in_name, std::vector<DSIExtParameterMetadata> in_parameters,
                      DSIResults* in_results)
        : DSIExtProcedure(korva_wstring("ZEVO"), korva_wstring(""), korva_wstring(in_name)),
          m_parameters(std::move(in_parameters)), m_results(in_results)
    {
    }
    void Execute(std::vector<DSIExtParameterValue>*) override {}
    std::vector<DSIExtParameterMetadata>* GetParameters() override
    {
        // No parameters are reported as a null pointer and not as an empty list, so the code under
        // test has to cope with null here.
        return m_parameters.empty() ? nullptr : &m_parameters;
    }
    // May return null. GetResults of the base class then supplies a row count result of its own.
    IResults* DoGetResults() override { return m_results.get(); }

private:
    std::vector<DSIExtParameterMetadata> m_parameters;
    std::unique_ptr<DSIResults> m_results;
};

class ProcedureEngine : public ScriptedEngine
{
public:
    using ScriptedEngine::ScriptedEngine;

    // Copies the names from m_order into a new helper on each call. A name added to m_order later
    // does not reach a helper that already exists.
    Support::AutoPtr<DSIExtMetadataHelper> CreateMetadataHelper() override
    {
        std::vector<_Identifier> procedures;
        for (const auto& entry : m_order)
        {
            procedures.push_back(Id("ZEVO", "", entry.c_str()));
        }
        return Support::AutoPtr<DSIExtMetadataHelper>(new ListHelper({}, procedures));
    }
    SharedPtr<DSIExtProcedure> OpenProcedure(const korva_wstring&, const korva_wstring&,
                                             const korva_wstring& in_name) override
    {
        // Counted before the lookup, so a request for an unknown name counts as well. Catalog and
        // schema are ignored: the name alone selects the procedure, and a miss gives an empty
        // pointer.
        ++m_opens;
        auto found = m_procedures.find(in_name.GetAsUTF8());
        return (m_procedures.end() == found) ? SharedPtr<DSIExtProcedure>() : found->second;
    }

    // Sets which names are listed and in what order. It is kept apart from the map, which sorts
    // its keys, and it can name a procedure that the map does not hold.
    std::vector<std::string> m_order;
    std::map<std::string, SharedPtr<DSIExtProcedure>> m_procedures;
    int m_opens = 0;
};

DSIExtParameterMetadata Parameter(korva_uint16 in_number, DSIParameterType in_type, korva_int16 in_sqlType,
                                  const char* in_name)
{
    DSIExtParameterMetadata parameter(in_number, in_type, in_sqlType, false, false);
    parameter.SetName(korva_wstring(in_name));
    return parameter;
}

using ProcedureTest = EngineFixture<ProcedureEngine>;

TEST_F(ProcedureTest, WithoutResultsOfItsOwnAProcedureReportsAnUnknownRowCount)
{
    ScriptedProcedure procedure("p", {}, nullptr);
    IResults* results = procedure.GetResults();
    // The fallback is made once and kept: a second call returns the same object, so a pointer from
    // the first call stays good.
    EXPECT_EQ(results, procedure.GetResults());
    EXPECT_EQ(DSI_ROW_COUNT, results->GetCurrentResult()->GetResultType());
    // All 32 bits set is -1 as a signed number and stands for an unknown count, not for a real
    // number of rows.
    EXPECT_EQ(0xFFFFFFFFu, results->GetCurrentResult()->GetRowCount());
    // Close must also work when the only result is the fallback one.
    procedure.Close();
    EXPECT_FALSE(procedure.HasReturnValue());
}

TEST_F(ProcedureTest, CloseClosesEveryResult)
{
    DSIResults* results = new DSIResults();
    ColumnsOnlyResult* first = new ColumnsOnlyResult({{"a", 4}});
    ColumnsOnlyResult* second = new ColumnsOnlyResult({{"b", 4}});
    results->AddResult(first);
    results->AddResult(second);
    ScriptedProcedure procedure("p", {}, results);
    procedure.Close();
    EXPECT_EQ(1, first->m_closes);
    EXPECT_EQ(1, second->m_closes);
    // Closing reaches both results, yet the first is the current one afterwards, so a caller still
    // starts reading at the beginning.
    EXPECT_EQ(first, procedure.GetResults()->GetCurrentResult());
}

TEST_F(ProcedureTest, OnlyTheFirstParameterCanBeTheReturnValue)
{
    EXPECT_TRUE(
        ScriptedProcedure("f", {Parameter(0, DSI_PARAM_RETURN_VALUE, 4, "r")}, nullptr).HasReturnValue());
    // A return value in second place is not recognised: the first parameter, an input, decides the
    // answer.
    EXPECT_FALSE(ScriptedProcedure(
                     "p",
                     {Parameter(1, DSI_PARAM_INPUT, 4, "a"), Parameter(2, DSI_PARAM_RETURN_VALUE, 4, "r")},
                     nullptr)
                     .HasReturnValue());
    // The name is required: an empty one raises in the constructor, while the empty schema used
    // throughout these tests is accepted.
    EXPECT_THROW(ScriptedProcedure("", {}, nullptr), SELogicErrorException);
    korva_wstring catalog;
    ScriptedProcedure("p", {}, nullptr).GetCatalogName(catalog);
    EXPECT_EQ("ZEVO", catalog.GetAsUTF8());
}

TEST_F(ProcedureTest, ANewTypeDropsTheSizesSetBefore)
{
    DSIExtParameterMetadata parameter(1, DSI_PARAM_INPUT, 3, false, false);
    parameter.SetPrecision(5);
    // Type 3 is the type the parameter already has. Setting it again still resets the precision of
    // 5, so a precision has to be set after the type and not before it.
    parameter.SetSQLType(3);
    EXPECT_NE(5, parameter.GetPrecision());
    // No name has been set yet, and that alone makes the parameter unnamed.
    EXPECT_TRUE(parameter.IsUnnamed());
    parameter.SetName(korva_wstring("x"));
    parameter.SetUnnamed(false);
    EXPECT_FALSE(parameter.IsUnnamed());
    // The explicit flag wins over the name: the parameter still has the name x and reports itself
    // as unnamed.
    parameter.SetUnnamed(true);
    EXPECT_TRUE(parameter.IsUnnamed());
}

TEST_F(ProcedureTest, ProceduresListTheirTypeAndUnknownCounts)
{
    // The name gone is listed but gets no entry in the map, so the engine returns an empty pointer
    // for it.
    m_engine.m_order = {"func", "proc", "gone"};
    m_engine.m_procedures["func"] =
        new ScriptedProcedure("func", {Parameter(0, DSI_PARAM_RETURN_VALUE, 4, "r")}, nullptr);
    m_engine.m_procedures["proc"] = new ScriptedProcedure("proc", {}, nullptr);
    DSIExtProceduresMetadataSource source({}, m_engine.CreateMetadataHelper(), &m_engine);
    std::vector<std::string> rows;
    while (source.Move(DSI_DIR_NEXT, 0))
    {
        // The type cell is read twice in each row, which matters for the count of opens below: one
        // for func, one for proc and two for gone make 4.
        rows.push_back(Cell(source, DSI_PROCEDURE_NAME_COLUMN_TAG, -9) + "|" +
                       Cell(source, DSI_SCHEMA_NAME_COLUMN_TAG, -9) + "|" +
                       Cell(source, DSI_NUM_INPUT_PARAMS_COLUMN_TAG, 4) + "|" +
                       Cell(source, DSI_NUM_RESULT_SETS_COLUMN_TAG, 4) + "|" +
                       Cell(source, DSI_PROCEDURE_TYPE_COLUMN_TAG, 5) + "|" +
                       Cell(source, DSI_PROCEDURE_TYPE_COLUMN_TAG, 5));
    }
    // The type is 2 for the procedure with a return value, 1 for the one without, and 0 where none
    // could be opened. The counts stay -1 in each row, and a procedure that cannot be opened still
    // keeps its row.
    EXPECT_EQ((std::vector<std::string>{"func||-1|-1|2|2", "proc||-1|-1|1|1", "gone||-1|-1|0|0"}), rows);
    // Each procedure is opened once for its row; the one never delivered is asked for each time.
    EXPECT_EQ(4, m_engine.m_opens);
}

// Reads a source to its end and turns each row into text. The source is left behind its last row,
// so a second call on it does not see the same rows again.
std::vector<std::string> ColumnRows(DSIMetadataSource& io_source,
                                    std::function<std::string(DSIMetadataSource&)> in_row)
{
    std::vector<std::string> rows;
    while (io_source.Move(DSI_DIR_NEXT, 0))
    {
        rows.push_back(in_row(io_source));
    }
    return rows;
}

TEST_F(ProcedureTest, ProcedureColumnsParametersThenResultColumns)
{
    DSIResults* results = new DSIResults();
    // The two types differ on purpose of the last two cells: the decimal y has digits and a radix,
    // the text x has null in both.
    results->AddResult(new ColumnsOnlyResult({{"x", 12}, {"y", 3}}));
    m_engine.m_order = {"f", "onlyresult", "onlyparams"};
    m_engine.m_procedures["f"] = new ScriptedProcedure(
        "f", {Parameter(0, DSI_PARAM_RETURN_VALUE, 4, "ret"), Parameter(1, DSI_PARAM_INPUT, 4, "n")},
        results);
    DSIResults* second = new DSIResults();
    second->AddResult(new ColumnsOnlyResult({{"z", -9}}));
    // This one has no parameters, so GetParameters gives null and its rows must come from the
    // result columns alone.
    m_engine.m_procedures["onlyresult"] = new ScriptedProcedure("onlyresult", {}, second);
    // Its results are the fallback row count: only its parameter is listed.
    m_engine.m_procedures["onlyparams"] =
        new ScriptedProcedure("onlyparams", {Parameter(1, DSI_PARAM_INPUT, 12, "s")}, nullptr);
    DSIExtProcedureColumnsMetadataSource source({}, m_engine.CreateMetadataHelper(), &m_engine);
    auto row = [this](DSIMetadataSource& io_source)
    {
        return Cell(io_source, DSI_PROCEDURE_NAME_COLUMN_TAG, -9) + "|" +
               Cell(io_source, DSI_COLUMN_NAME_COLUMN_TAG, -9) + "|" +
               Cell(io_source, DSI_COLUMN_TYPE_COLUMN_TAG, 5) + "|" +
               Cell(io_source, DSI_DATA_TYPE_NAME_COLUMN_TAG, -9) + "|" +
               Cell(io_source, DSI_ORDINAL_POSITION_COLUMN_TAG, 4) + "|" +
               Cell(io_source, DSI_NULLABLE_COLUMN_TAG, 5) + "|" +
               Cell(io_source, DSI_IS_NULLABLE_COLUMN_TAG, -9) + "|" +
               Cell(io_source, DSI_IS_RESULT_SET_COLUMN_COLUMN_TAG, 5) + "|" +
               Cell(io_source, DSI_DECIMAL_DIGITS_COLUMN_TAG, 5) + "|" +
               Cell(io_source, DSI_NUM_PREC_RADIX_COLUMN_TAG, 5);
    };
    // The third cell tells the kinds apart: 5 for the return value, 1 for an input and 3 for a
    // result column. Positions start at 0 for the return value and at 1 for the inputs, and start
    // again at 1 for the result columns, so n and x of f both have position 1. The cell after YES
    // or NO is 1 just for result columns.
    EXPECT_EQ((std::vector<std::string>{
                  "f|ret|5|SQL_INTEGER|0|0|NO|0|<null>|<null>",
                  "f|n|1|SQL_INTEGER|1|1|YES|0|<null>|<null>",
                  "f|x|3|SQL_VARCHAR|1|0|NO|1|<null>|<null>",
                  "f|y|3|SQL_DECIMAL|2|0|NO|1|0|10",
                  "onlyresult|z|3|SQL_WVARCHAR|1|0|NO|1|<null>|<null>",
                  "onlyparams|s|1|SQL_VARCHAR|2|1|YES|0|<null>|<null>",
              }),
              ColumnRows(source, row));
    // Closing does not rewind the source: the next move finds no row instead of starting again at
    // the first procedure.
    source.CloseCursor();
    EXPECT_FALSE(source.Move(DSI_DIR_NEXT, 0));
}
} // namespace
} // namespace ZEVO_UNITY_ID
