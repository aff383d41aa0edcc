// The engine's statements end to end below the SQL text: algebraic statements built by hand are
// materialized through the statement results and run against writable memory tables. Every
// statement runs three times from the same prepared tree, as a re-executed prepared statement does.
#include "AETreeDoubles.h"
#include "EngineStoreDoubles.h"
#include "EngineTreeNodes.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "sqlengine/ETree/Result/ETResultSet.h"
#include "sqlengine/ETree/Result/ETResults.h"
#include "sqlengine/ETree/Result/ETRowCountResult.h"
#include "sqlengine/ETree/Statement/ETInsert.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using EngineStoreTest::Cell;
using EngineStoreTest::WritableTable;
using ETreeTest::Bytes;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

// The steps a memory table recorded, in order. Tests compare the whole list, so a missing, extra
// or reordered step fails just as a wrong one does.
typedef std::vector<std::string> Log;

// What a failed statement raised, row and column numbers included.
struct EngineSqlError
{
    // Stays false when the call returns normally, so a test can tell success from failure without
    // looking at the other fields.
    bool m_raised = false;
    int m_state = 0;
    std::string m_key;
    // The zero defaults can't be mistaken for a raised position here: the truncation tests expect
    // -1 or -2 as the row and 2 as the column.
    korva_int32 m_row = 0;
    korva_int32 m_column = 0;
    std::vector<std::string> m_params;
};

// Runs the call and copies the details out of the exception, so they can be checked after it is
// gone. Only ErrorException is caught; another exception type passes through and fails the test by
// itself.
EngineSqlError RunForEngineError(const std::function<void()>& in_call)
{
    EngineSqlError raised;
    try
    {
        in_call();
    }
    catch (const Support::ErrorException& e)
    {
        raised.m_raised = true;
        raised.m_state = e.GetStateKey();
        raised.m_key = e.GetMessageKeyOrText().GetAsUTF8();
        raised.m_row = e.GetRowNumber();
        raised.m_column = e.GetColumnNumber();
        for (const korva_wstring& param : e.GetMessageParams())
        {
            raised.m_params.push_back(param.GetAsUTF8());
        }
    }
    return raised;
}

// Fixture for tests that build an algebraic statement, turn it into a result with Prepare and call
// Materialize on it. The tree node helpers such as Column, List, Text and Number come from the
// second base class.
class ETStatementEngineTest : public ::testing::Test, public EngineStoreTest::EngineTreeNodes
{
protected:
    // The type singletons go in before the first table is made. Table "t" has two INTEGER and two
    // VARCHAR(10) columns, alternating, so column numbers in the tests can be read against c0 to
    // c3.
    void SetUp() override
    {
        InstallTypeSingletons();
        m_table = m_store.m_engine.Add(new WritableTable("t", {{"c0", SQL_INTEGER, 0},
                                                               {"c1", SQL_VARCHAR, 10},
                                                               {"c2", SQL_INTEGER, 0},
                                                               {"c3", SQL_VARCHAR, 10}}));
    }

    // Each call builds a new node over the stored table of that name, which lets one statement
    // name the same table twice, as the self-insert test does.
    AutoPtr<AETable> Table(const std::string& in_name) { return TableNode(m_store.m_engine, in_name); }

    // INSERT INTO t (columns) VALUES (values); no columns: the table's own order.
    AutoPtr<AEStatement> Insert(const std::vector<korva_uint16>& in_columns,
                                const std::vector<SharedPtr<AEValueExpr>>& in_values)
    {
        AutoPtr<AETable> table(Table("t"));
        std::vector<SharedPtr<AEValueExpr>> columns;
        // The column nodes are made from the table node while this function still holds it; the
        // statement is given the node only afterwards.
        for (korva_uint16 column : in_columns)
        {
            columns.push_back(Column(table.Get(), column));
        }
        // One VALUES row is a table constructor holding a single value list, so the insert treats
        // it as a relational source like any other.
        AutoPtr<AERelationalExpr> row(new AETableConstructor(List(in_values)));
        return AutoPtr<AEStatement>(new AEInsert(table, List(columns), row, m_store.m_context.Get()));
    }

    // UPDATE t SET column = value, ... (a null value: DEFAULT), every row.
    AutoPtr<AEStatement>
    Update(const std::vector<std::pair<korva_uint16, SharedPtr<AEValueExpr>>>& in_clauses)
    {
        // Clauses are added in the order given, not by column number. That order decides both the
        // write order and the column number an error reports. The always-true condition takes the
        // place of a missing WHERE.
        AutoPtr<AETable> table(Table("t"));
        AutoPtr<AESetClauseList> clauses(new AESetClauseList());
        for (const auto& clause : in_clauses)
        {
            SharedPtr<AEValueExpr> value = clause.second;
            // A null pointer in the pair list is this helper's shorthand for DEFAULT; it is
            // replaced by a real node before the clause is built.
            if (value.IsNull())
            {
                value = SharedPtr<AEValueExpr>(new AEDefault());
            }
            SharedPtr<AEValueExpr> column = Column(table.Get(), clause.first);
            clauses->AddNode(
                SharedPtr<AESetClause>(new AESetClause(SharedPtr<AEColumn>(column->GetAsColumn()), value)));
        }
        return AutoPtr<AEStatement>(
            new AESearchedUpdate(table, clauses, AutoPtr<AEBooleanExpr>(new AEBooleanTrue())));
    }

    // The factory receives a bare pointer to the statement. Callers therefore keep the statement
    // in a local declared before the result, so that the result is destroyed first.
    std::unique_ptr<ETResult> Prepare(AEStatement* in_statement)
    {
        return ETResultFactory::Create(in_statement, &m_store.m_executorContext);
    }

    // Row i is (i, "r" plus i, empty, empty); AddRows(2) gives (0, "r0") and (1, "r1") with c2 and
    // c3 unset. The rows go straight into the table's storage, so they leave no steps in the log.
    // Numbering starts at 0 on every call.
    void AddRows(korva_int32 in_count)
    {
        for (korva_int32 i = 0; i < in_count; ++i)
        {
            m_table->m_rows.push_back(
                {Bytes<korva_int32>(i), std::string("r") + std::to_string(i), Cell(), Cell()});
        }
    }

    EngineStoreTest::EngineChain m_store;
    // A plain pointer to table "t" for setting limits and defaults and for reading rows and log;
    // the fixture never deletes it.
    WritableTable* m_table = nullptr;
};

// The insert list is c3, c1, deliberately not ascending. The values are written in that list
// order, then the unlisted columns c0 and c2 get their defaults in ascending order.
TEST_F(ETStatementEngineTest, InsertWritesTheListedColumnsThenDefaultsAscending)
{
    // Only c0 has a default set. For c2 the default step still runs, and the cell stays empty.
    m_table->m_defaults[0] = Bytes<korva_int32>(42);
    AutoPtr<AEStatement> insert(Insert({3, 1}, {Text("x"), Text("yz")}));
    std::unique_ptr<ETResult> result(Prepare(insert.Get()));
    // The result type and the presence of a row count are known before the first Materialize.
    EXPECT_EQ(DSI::DSI_ROW_COUNT, result->GetResultType());
    EXPECT_TRUE(result->HasRowCount());
    for (int run = 0; run < 3; ++run)
    {
        result->Materialize();
        EXPECT_EQ(1u, result->GetRowCount()) << "run " << run;
        // "write 3@0" is a write to column 3 at offset 0. The same list is expected on every run,
        // so taking the log must also empty it, and no run may leave state that changes the next.
        EXPECT_EQ((Log{"open", "append", "write 3@0", "write 1@0", "default 0", "default 2", "finish"}),
                  m_table->TakeLog())
            << "run " << run;
    }
    // One row per run. ASSERT stops the test if the count is wrong, so the loop below can't pass
    // on an empty table.
    ASSERT_EQ(3u, m_table->m_rows.size());
    for (const std::vector<Cell>& row : m_table->m_rows)
    {
        EXPECT_EQ((std::vector<Cell>{Bytes<korva_int32>(42), std::string("yz"), Cell(), std::string("x")}),
                  row);
    }
}

// With an empty column list the values map to the table's columns by position: 5 goes to c0 and
// "ab" to c1. The numeric literal has to arrive as the eight bytes of the double 5.0, so a missing
// conversion shows up in the cell comparison.
TEST_F(ETStatementEngineTest, InsertWithoutColumnListConvertsValuesToTheTableTypes)
{
    m_store.m_engine.Add(new WritableTable("d", {{"c0", SQL_DOUBLE, 0}, {"c1", SQL_VARCHAR, 10}}));
    AutoPtr<AETable> table(Table("d"));
    AutoPtr<AERelationalExpr> row(new AETableConstructor(List({Number("5"), Text("ab")})));
    AutoPtr<AEStatement> insert(new AEInsert(table, List({}), row, m_store.m_context.Get()));
    std::unique_ptr<ETResult> result(Prepare(insert.Get()));
    result->Materialize();
    EXPECT_EQ(1u, result->GetRowCount());
    WritableTable* written = m_store.m_engine.Find("d");
    ASSERT_EQ(1u, written->m_rows.size());
    EXPECT_EQ((std::vector<Cell>{Bytes<double>(5.0), std::string("ab")}), written->m_rows[0]);
}

// Source and target are the same table. If rows were appended while the source was still being
// read, the scan could meet its own new rows and the count would be too high or the insert might
// not end.
TEST_F(ETStatementEngineTest, AnInsertThatReadsItsOwnTableReadsEverySourceRowFirst)
{
    AddRows(2);
    AutoPtr<AETable> target(Table("t"));
    AutoPtr<AERelationalExpr> source(Table("t").Detach());
    AutoPtr<AEStatement> insert(new AEInsert(target, List({}), source, m_store.m_context.Get()));
    std::unique_ptr<ETResult> result(Prepare(insert.Get()));
    // Each run doubles the table: 2 rows read make 4, then 4 make 8, then 8 make 16. The row count
    // is that of the run alone, and the table size is always twice it.
    const korva_uint32 expected[] = {2, 4, 8};
    for (korva_uint32 count : expected)
    {
        result->Materialize();
        EXPECT_EQ(count, result->GetRowCount());
        EXPECT_EQ(2 * count, m_table->m_rows.size());
    }
}

// "abcdef" fits the declared VARCHAR(10) but not the store limit of 3, so the truncation arises at
// the write. The reported column is 2 because c1 stands second in the list {3, 1}, counted from
// one; its table position isn't used.
TEST_F(ETStatementEngineTest, InsertTruncationNamesTheInsertListPositionAndDropsTheRow)
{
    m_table->m_storeLimits[1] = 3;
    AutoPtr<AEStatement> insert(Insert({3, 1}, {Text("x"), Text("abcdef")}));
    std::unique_ptr<ETResult> result(Prepare(insert.Get()));
    for (int run = 0; run < 3; ++run)
    {
        // The close count grows over the runs, so each run is checked against the value read just
        // before it.
        const int closedBefore = m_table->m_closeCount;
        EngineSqlError raised = RunForEngineError([&] { result->Materialize(); });
        EXPECT_TRUE(raised.m_raised);
        EXPECT_EQ(Support::DIAG_22001, raised.m_state);
        EXPECT_EQ("RightDataTruncation", raised.m_key);
        EXPECT_EQ(-1, raised.m_row);
        EXPECT_EQ(2, raised.m_column);
        // The write to c3 had already succeeded when c1 failed. The row ends with "cancel" instead
        // of "finish", and the defaults for c0 and c2 are never reached.
        EXPECT_EQ((Log{"open", "append", "write 3@0", "write 1@0", "cancel"}), m_table->TakeLog());
        EXPECT_EQ(closedBefore + 1, m_table->m_closeCount) << "the table is closed while the error leaves";
    }
    // After three failed runs nothing is stored, which shows that cancel discards the half-written
    // row.
    EXPECT_TRUE(m_table->m_rows.empty());
}

// No value is supplied, so all four columns take the default step in ascending order and there is
// no "write" step. No defaults are configured here, yet each run still adds a row.
TEST_F(ETStatementEngineTest, InsertDefaultValuesWritesEveryColumnsDefault)
{
    AutoPtr<AEStatement> insert(new AEInsertDefaults(Table("t")));
    std::unique_ptr<ETResult> result(Prepare(insert.Get()));
    for (int run = 0; run < 3; ++run)
    {
        result->Materialize();
        EXPECT_EQ(1u, result->GetRowCount());
        EXPECT_EQ((Log{"open", "append", "default 0", "default 1", "default 2", "default 3", "finish"}),
                  m_table->TakeLog());
    }
    EXPECT_EQ(3u, m_table->m_rows.size());
}

// The first run deletes all five rows; the later runs find an empty table and must report 0. A
// count carried over from the first run would show as 5 again.
TEST_F(ETStatementEngineTest, DeleteWithoutWhereCountsTheRowsItDeletes)
{
    AddRows(5);
    AutoPtr<AEStatement> statement(
        new AESearchedDelete(Table("t"), AutoPtr<AEBooleanExpr>(new AEBooleanTrue())));
    std::unique_ptr<ETResult> result(Prepare(statement.Get()));
    const korva_uint32 expected[] = {5, 0, 0};
    for (korva_uint32 count : expected)
    {
        result->Materialize();
        EXPECT_EQ(count, result->GetRowCount());
    }
    EXPECT_TRUE(m_table->m_rows.empty());
}

// The SET list names c3 before c1, so writing by column number would give a different log. A
// DEFAULT clause takes its turn in the list as a default step.
TEST_F(ETStatementEngineTest, UpdateWritesTheSetClausesInListOrder)
{
    AddRows(2);
    m_table->m_defaults[1] = std::string("dflt");
    AutoPtr<AEStatement> statement(Update({{3, Text("q")}, {1, SharedPtr<AEValueExpr>()}}));
    std::unique_ptr<ETResult> result(Prepare(statement.Get()));
    for (int run = 0; run < 3; ++run)
    {
        result->Materialize();
        EXPECT_EQ(2u, result->GetRowCount());
        // The table is opened once, then each of the two rows has its own start and finish. Later
        // runs write values that are already there and still count both rows.
        EXPECT_EQ((Log{"open", "start", "write 3@0", "default 1", "finish", "start", "write 3@0", "default 1",
                       "finish"}),
                  m_table->TakeLog());
    }
    for (const std::vector<Cell>& row : m_table->m_rows)
    {
        EXPECT_EQ(std::string("dflt"), row[1]);
        EXPECT_EQ(std::string("q"), row[3]);
    }
}

// c1 is second in the SET list, so the column is 2. The row number is -2 here, while the insert
// test expects -1.
TEST_F(ETStatementEngineTest, UpdateTruncationNamesTheSetListPositionAndDropsTheRowUpdate)
{
    AddRows(1);
    m_table->m_storeLimits[1] = 3;
    AutoPtr<AEStatement> statement(Update({{0, Number("7")}, {1, Text("abcdef")}}));
    std::unique_ptr<ETResult> result(Prepare(statement.Get()));
    EngineSqlError raised = RunForEngineError([&] { result->Materialize(); });
    EXPECT_EQ("RightDataTruncation", raised.m_key);
    EXPECT_EQ(-2, raised.m_row);
    EXPECT_EQ(2, raised.m_column);
    EXPECT_EQ((Log{"open", "start", "write 0@0", "write 1@0", "cancel"}), m_table->TakeLog());
    // c0 was written with 7 before c1 failed, yet it still holds 0 afterwards: cancel undoes the
    // whole row update, including the columns that had succeeded.
    EXPECT_EQ((std::vector<Cell>{Bytes<korva_int32>(0), std::string("r0"), Cell(), Cell()}),
              m_table->m_rows[0]);
}

// Ten characters with a chunk size of 4 give three pieces: offset 0 with 4, offset 4 with 4 and
// offset 8 with the last 2. The statement copies c1 into c0 of the same row.
TEST_F(ETStatementEngineTest, UpdateWritesALongValueInPiecesOfTheChunkSize)
{
    WritableTable* table = m_store.m_engine.Add(
        new WritableTable("l", {{"c0", SQL_LONGVARCHAR, 0}, {"c1", SQL_LONGVARCHAR, 0}}));
    table->m_rows.push_back({std::string(), std::string("abcdefghij")});
    // The chunk size is a static shared by the whole process, so its old value is kept and put
    // back right after the run; other tests would otherwise work with pieces of 4. It is lowered
    // before the result is prepared.
    const korva_int32 chunk = DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize;
    DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = 4;
    AutoPtr<AETable> target(Table("l"));
    AutoPtr<AESetClauseList> clauses(new AESetClauseList());
    SharedPtr<AEValueExpr> column = Column(target.Get(), 0);
    clauses->AddNode(SharedPtr<AESetClause>(
        new AESetClause(SharedPtr<AEColumn>(column->GetAsColumn()), Column(target.Get(), 1))));
    AutoPtr<AEStatement> statement(
        new AESearchedUpdate(target, clauses, AutoPtr<AEBooleanExpr>(new AEBooleanTrue())));
    std::unique_ptr<ETResult> result(Prepare(statement.Get()));
    result->Materialize();
    DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = chunk;
    EXPECT_EQ((Log{"open", "start", "write 0@0", "write 0@4", "write 0@8", "finish"}), table->TakeLog());
    EXPECT_EQ(std::string("abcdefghij"), table->m_rows[0][0]);
}

// Each run creates, fails to create again, drops, and fails to drop again. The table is gone at
// the end of a run, which is what lets the same prepared create succeed in the next one.
TEST_F(ETStatementEngineTest, CreateAndDropTableGoThroughTheDataEngine)
{
    // The helper returns a different smart pointer type, so ownership is released into an AutoPtr
    // and later detached into the table specification.
    AutoPtr<DSI::DSIResultSetColumns> columns(
        RowStoreTest::MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 20}}).release());
    Support::AutoVector<TableConstraint> constraints;
    SharedPtr<TableSpecification> specification(new TableSpecification(
        korva_wstring("cat"), korva_wstring("sch"), korva_wstring("n"), constraints, columns.Detach()));
    AutoPtr<AEStatement> create(new AECreateTable(specification));
    AutoPtr<AEStatement> drop(
        new AEDropTable(korva_wstring("cat"), korva_wstring("sch"), korva_wstring("n")));
    std::unique_ptr<ETResult> created(Prepare(create.Get()));
    std::unique_ptr<ETResult> dropped(Prepare(drop.Get()));
    for (int run = 0; run < 3; ++run)
    {
        created->Materialize();
        // These statements have no row count: the getter answers with the unknown marker and
        // HasRowCount is false.
        EXPECT_EQ(DSI::DSI_UNKNOWN_ROW_COUNT, created->GetRowCount());
        EXPECT_FALSE(created->HasRowCount());
        // Find's result is dereferenced in the next check, so a null must stop the test here.
        ASSERT_NE(nullptr, m_store.m_engine.Find("n"));
        EXPECT_EQ(2, m_store.m_engine.Find("n")->GetSelectColumns()->GetColumnCount());

        EngineSqlError again = RunForEngineError([&] { created->Materialize(); });
        EXPECT_EQ(Support::DIAG_42S01, again.m_state);
        EXPECT_EQ("TableOrViewAlreadyExists", again.m_key);
        // The error's only parameter is the table name; catalog and schema aren't included.
        EXPECT_EQ(std::vector<std::string>{"n"}, again.m_params);

        dropped->Materialize();
        EXPECT_EQ(nullptr, m_store.m_engine.Find("n"));
        EngineSqlError missing = RunForEngineError([&] { dropped->Materialize(); });
        EXPECT_EQ(Support::DIAG_42S02, missing.m_state);
        EXPECT_EQ("TableOrViewNotFound", missing.m_key);
        EXPECT_EQ(std::vector<std::string>{"n"}, missing.m_params);
    }
    // Three entries for six drop attempts: only the successful drops recorded an option. The
    // statement names no option, and RESTRICT is what reaches the engine.
    EXPECT_EQ(std::vector<DSIExtTableDropOption>(3, DSIEXT_DROP_RESTRICT), m_store.m_engine.m_dropOptions);
}

// Three spellings of one name are used: "idx" is created, "Idx" is created next and "IDX" is
// dropped. Case-sensitive comparison makes them three names; mixed case makes them one.
TEST_F(ETStatementEngineTest, IndexNamesCompareAsTheConnectionsIdentifierCaseSays)
{
    for (korva_uint16 identifierCase : {SQL_IC_SENSITIVE, SQL_IC_MIXED})
    {
        // Each case gets its own store, so indexes and the identifier case setting don't leak from
        // one case into the next. The property is set before any result is prepared.
        EngineStoreTest::EngineChain store;
        store.m_chain.m_connection.SetProperty(
            DSI::DSI_IDENTIFIER_CASE, Support::AttributeData::MakeNewUInt16AttributeData(identifierCase));
        WritableTable* table = store.m_engine.Add(new WritableTable("x", {{"c0", SQL_INTEGER, 0}}));
        SharedPtr<DSIExtResultSet> shared(static_cast<DSIExtResultSet*>(table));
        std::vector<DSIExtIndexColumn> columns{
            DSIExtIndexColumn(table->GetSelectColumns()->GetColumn(0), SORT_ASCENDING)};
        AutoPtr<AEStatement> lower(
            new AECreateIndex(korva_wstring("idx"), columns, korva_wstring(), false, shared));
        AutoPtr<AEStatement> upper(
            new AECreateIndex(korva_wstring("Idx"), columns, korva_wstring(), false, shared));
        AutoPtr<AEStatement> drop(new AEDropIndex(korva_wstring("IDX"), shared));
        std::unique_ptr<ETResult> createLower(ETResultFactory::Create(lower.Get(), &store.m_executorContext));
        std::unique_ptr<ETResult> createUpper(ETResultFactory::Create(upper.Get(), &store.m_executorContext));
        std::unique_ptr<ETResult> dropped(ETResultFactory::Create(drop.Get(), &store.m_executorContext));

        createLower->Materialize();
        EXPECT_EQ(DSI::DSI_UNKNOWN_ROW_COUNT, createLower->GetRowCount());
        EngineSqlError raised = RunForEngineError([&] { createUpper->Materialize(); });
        EngineSqlError missing = RunForEngineError([&] { dropped->Materialize(); });
        if (SQL_IC_SENSITIVE == identifierCase)
        {
            EXPECT_FALSE(raised.m_raised);
            EXPECT_EQ("IndexNotFound", missing.m_key);
            EXPECT_EQ(std::vector<std::string>{"IDX"}, missing.m_params);
            // Sensitive: both creates reach the table, and the drop of "IDX" matches neither, so
            // no drop step is logged.
            EXPECT_EQ((Log{"create index idx on 1", "create index Idx on 1"}), table->TakeLog());
        }
        else
        {
            // Mixed: "Idx" collides with the existing "idx", and the error quotes the spelling
            // that was asked for. The drop of "IDX" succeeds, and the table is told the stored
            // spelling "idx".
            EXPECT_EQ("IndexAlreadyExists", raised.m_key);
            EXPECT_EQ(std::vector<std::string>{"Idx"}, raised.m_params);
            EXPECT_FALSE(missing.m_raised);
            EXPECT_EQ((Log{"create index idx on 1", "drop index idx"}), table->TakeLog());
        }
    }
}

// A cursor exists only between Materialize and CloseCursor; moving before or after that raises
// InvalidOperation. Column metadata is available without a cursor, and every new run starts again
// at the first row.
TEST_F(ETStatementEngineTest, QueryResultReadsTheSameRowsOnEveryExecution)
{
    AddRows(3);
    AutoPtr<AEStatement> query(new AEQuery(AutoPtr<AEQueryOperation>(Table("t").Detach())));
    std::unique_ptr<ETResult> result(Prepare(query.Get()));
    EXPECT_EQ(DSI::DSI_RESULT_SET, result->GetResultType());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { result->Move(DSI::DSI_DIR_NEXT, 0); }).m_key);
    EXPECT_EQ(4, result->GetSelectColumns()->GetColumnCount());
    for (int run = 0; run < 3; ++run)
    {
        result->Materialize();
        result->SetCursorType(DSI::DSI_FORWARD_ONLY);
        std::vector<std::string> read;
        ETDataRequest request(SQL_VARCHAR, false);
        while (result->Move(DSI::DSI_DIR_NEXT, 0))
        {
            // The request is reused for all rows, so its null mark is cleared before each read and
            // can't carry over from an earlier one.
            request.GetSqlData()->SetNull(false);
            result->RetrieveData(1, request.GetSqlData(), 0, -1);
            read.push_back(ETreeTest::ValueBytes(request));
        }
        EXPECT_EQ((std::vector<std::string>{"r0", "r1", "r2"}), read) << "run " << run;
        // The cursor was set to forward-only, so jumping back to the first row is refused even
        // after the end has been reached.
        EXPECT_EQ("ResultSetTraverseDirNotSupported",
                  ErrorExpect::Run([&] { result->Move(DSI::DSI_DIR_FIRST, 0); }).m_key);
        result->CloseCursor();
        EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { result->Move(DSI::DSI_DIR_NEXT, 0); }).m_key);
    }
}

// The left table drives the order: each row of "t" is paired with every row of "u" before the next
// one is taken, giving 3 times 2, or 6 pairs. The right side has to be read again from its start
// for each left row and on each run.
TEST_F(ETStatementEngineTest, ACrossJoinPairsEveryRowOnEveryExecution)
{
    AddRows(3);
    WritableTable* other = m_store.m_engine.Add(new WritableTable("u", {{"v", SQL_VARCHAR, 10}}));
    other->m_rows = {{std::string("x")}, {std::string("y")}};
    AutoPtr<AEStatement> query(new AEQuery(AutoPtr<AEQueryOperation>(new AECrossJoin(
        AutoPtr<AERelationalExpr>(Table("t").Detach()), AutoPtr<AERelationalExpr>(Table("u").Detach())))));
    std::unique_ptr<ETResult> result(Prepare(query.Get()));
    // Four columns of "t" plus one of "u". The joined columns are numbered on from the left side,
    // so "v" is column 4.
    EXPECT_EQ(5, result->GetSelectColumns()->GetColumnCount());
    for (int run = 0; run < 3; ++run)
    {
        result->Materialize();
        result->SetCursorType(DSI::DSI_FORWARD_ONLY);
        std::vector<std::string> read;
        ETDataRequest request(SQL_VARCHAR, false);
        while (result->Move(DSI::DSI_DIR_NEXT, 0))
        {
            request.GetSqlData()->SetNull(false);
            result->RetrieveData(1, request.GetSqlData(), 0, -1);
            // The first value is copied out before the same request is filled again from column 4.
            std::string pair = ETreeTest::ValueBytes(request);
            result->RetrieveData(4, request.GetSqlData(), 0, -1);
            read.push_back(pair + ETreeTest::ValueBytes(request));
        }
        EXPECT_EQ((std::vector<std::string>{"r0x", "r0y", "r1x", "r1y", "r2x", "r2y"}), read)
            << "run " << run;
        result->CloseCursor();
    }
}

// A row-count result whose count is fixed, for the result container.
class EngineFixedCountResult : public ETRowCountResult
{
public:
    EngineFixedCountResult(AERowCountStatement* in_statement, DSIExtExecutorContext* in_context,
                           korva_uint32 in_count)
        : ETRowCountResult(in_statement, in_context), m_count(in_count)
    {
    }
    // Answers without the result ever being materialized, so the container can be tested without
    // running a statement.
    korva_uint32 GetRowCount() override { return m_count; }

private:
    korva_uint32 m_count;
};

// Each parameter set contributes one result. With aggregation they collapse into a single result
// holding the sum; without it they stay separate and are stepped through with Next.
TEST_F(ETStatementEngineTest, ResultsSumTheRowCountsOfAParameterArrayWhenAsked)
{
    // Needed only because a row-count result must be given a statement. It is never executed, so
    // no table is dropped.
    AutoPtr<AEDropTable> statement(new AEDropTable(korva_wstring(), korva_wstring(), korva_wstring("t")));
    struct Case
    {
        std::vector<korva_uint32> m_counts;
        korva_uint32 m_sum;
    };
    // 2 + 0 + 5 gives 7. One unknown count makes the whole total unknown; the marker must not be
    // added in as if it were a number.
    const Case cases[] = {{{2, 0, 5}, 7}, {{2, DSI::DSI_UNKNOWN_ROW_COUNT, 5}, DSI::DSI_UNKNOWN_ROW_COUNT}};
    for (const Case& c : cases)
    {
        for (bool aggregate : {true, false})
        {
            ETResults results(1);
            for (korva_uint32 count : c.m_counts)
            {
                std::vector<std::unique_ptr<ETResult>> set;
                set.emplace_back(
                    new EngineFixedCountResult(statement.Get(), &m_store.m_executorContext, count));
                results.AddResults(set);
                // AddResults moves the results out of the vector and leaves it empty.
                EXPECT_TRUE(set.empty());
            }
            if (aggregate)
            {
                results.AggregateResults();
                EXPECT_EQ(c.m_sum, results.GetCurrentResult()->GetRowCount());
                EXPECT_FALSE(results.Next());
                EXPECT_EQ(1u, results.GetResultsCount());
                continue;
            }
            std::vector<korva_uint32> seen;
            // The first result is current from the start, so it is read before Next is called; a
            // plain while loop on Next would skip it.
            do
            {
                seen.push_back(results.GetCurrentResult()->GetRowCount());
            } while (results.Next());
            EXPECT_EQ(c.m_counts, seen);
            // Once Next has returned false there is no current result. Clearing then still leaves
            // the first result in the container.
            EXPECT_EQ(nullptr, results.GetCurrentResult());
            results.ClearAllButFirstResults();
            EXPECT_EQ(1u, results.GetResultsCount());
        }
    }
}
} // namespace

namespace
{
// A one-column source whose first row answers DEFAULT and whose second row holds the INTEGER 9.
class DefaultThenValueSource : public ETRelationalExpr
{
public:
    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_TABLE_CONSTRUCTOR; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("DefaultThenValueSource"); }
    void Close() override {}
    bool IsOpen() const override { return true; }
    // -1 is the position before the first row, so the next move lands on row 0.
    void Reset() override { m_row = -1; }
    void Open(DSI::DSICursorType) override { m_row = -1; }
    korva_uint16 GetColumnCount() const override { return 1; }
    korva_int32 GetRowCount() override { return 2; }
    bool IsOffsetSupported() override { return false; }
    // Row 0 sets only the default mark and writes no data. Row 1 writes only the value and leaves
    // the mark alone, so a mark not cleared by the caller between rows would turn the 9 into a
    // default.
    bool RetrieveData(korva_uint16, ETDataRequest& io_request) override
    {
        if (0 == m_row)
        {
            io_request.SetDefault(true);
            return false;
        }
        const korva_int32 value = 9;
        std::memcpy(io_request.GetSqlData()->GetBuffer(), &value, sizeof(value));
        return false;
    }
    korva_uint16 GetBookmarkSize() override { return 0; }
    void GetBookmark(unsigned char*) override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

protected:
    // Ignores the requested direction and steps forward: from -1 to rows 0 and 1 with true, then
    // to 2 with false.
    bool DoMove(const ETMoveRequest&) override { return ++m_row < 2; }

private:
    korva_int32 m_row = -1;
};

// Fixture for running an ETInsert directly, without an algebraic statement or the result factory,
// so that the source and the cancel flag are under the test's control.
class ETInsertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This table isn't added to the engine. The shared pointer member holds it for the whole
        // test, and the plain pointer is for inspection. Its default of 5 differs from the
        // source's 9, so the two rows can't be confused.
        m_table = new WritableTable("i", {{"c0", SQL_INTEGER, 0}});
        m_table->m_defaults[0] = Bytes<korva_int32>(5);
        m_shared = SharedPtr<DSIExtResultSet>(static_cast<DSIExtResultSet*>(m_table));
    }

    EngineStoreTest::EngineChain m_store;
    WritableTable* m_table = nullptr;
    SharedPtr<DSIExtResultSet> m_shared;
    // The insert sees changes made to this flag after its construction, so the flag has to outlive
    // the insert.
    std::atomic<bool> m_cancel{false};
};

TEST_F(ETInsertTest, ADefaultInOneRowDoesNotCarryOverToTheNext)
{
    ETInsert insert(AutoPtr<ETTable>(new ETTable(m_shared, false)),
                    AutoPtr<DSI::IColumns>(RowStoreTest::MakeColumns({{SQL_INTEGER, 0}}).release()),
                    AutoPtr<ETValueList>(new ETValueList()),
                    AutoPtr<ETRelationalExpr>(new DefaultThenValueSource()), m_cancel);
    // The row count is -1 until Execute has run.
    EXPECT_EQ(-1, insert.GetRowCount());
    insert.Execute();
    EXPECT_EQ(2, insert.GetRowCount());
    // Row one takes the default step and row two an ordinary write, each inside its own append and
    // finish. The stored values are therefore 5 and 9; a mark that carried over would give 5
    // twice.
    EXPECT_EQ((Log{"open", "append", "default 0", "finish", "append", "write 0@0", "finish"}),
              m_table->TakeLog());
    EXPECT_EQ((std::vector<std::vector<Cell>>{{Bytes<korva_int32>(5)}, {Bytes<korva_int32>(9)}}),
              m_table->m_rows);
}

TEST_F(ETInsertTest, ACancelBeforeTheFirstRowAppendsNothing)
{
    ETInsert insert(AutoPtr<ETTable>(new ETTable(m_shared, false)),
                    AutoPtr<DSI::IColumns>(RowStoreTest::MakeColumns({{SQL_INTEGER, 0}}).release()),
                    AutoPtr<ETValueList>(new ETValueList()),
                    AutoPtr<ETRelationalExpr>(new DefaultThenValueSource()), m_cancel);
    // Set after construction and before Execute, so the cancel is found once execution has begun
    // but before a row is appended.
    m_cancel = true;
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { insert.Execute(); });
    EXPECT_EQ("OperationCanceled", raised.m_key);
    EXPECT_EQ(Support::DIAG_HY008, raised.m_state);
    // The count is 0 and no longer -1, because execution did start. The table was opened, nothing
    // was appended, and it is closed once as the error leaves.
    EXPECT_EQ(0, insert.GetRowCount());
    EXPECT_EQ(Log{"open"}, m_table->TakeLog());
    EXPECT_EQ(1, m_table->m_closeCount);
}
} // namespace
} // namespace ZEVO_UNITY_ID
