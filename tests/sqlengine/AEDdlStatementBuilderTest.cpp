// The DDL statement builder beyond its tree cases: the connection's support for a statement is
// checked first, then read-only access; identifiers compare by the connection's case rule; index
// columns carry their sort orders and the table is opened for writing.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEBuilderDoubles;
using Korva::DSI::DSI_CONN_ACCESS_MODE;
using Korva::DSI::DSI_CREATE_TABLE;
using Korva::DSI::DSI_DDL_INDEX;
using Korva::DSI::DSI_DROP_TABLE;

// Both access modes must give the same support error. If the read-only check ran first, the second
// pass of each case would report InvalidOpDriverReadOnly instead.
TEST(AEDdlStatementBuilderTest, AnUnsupportedStatementIsRefusedBeforeTheReadOnlyCheck)
{
    struct Case
    {
        const char* m_sql;
        Korva::DSI::DSIConnPropertyKey m_property;
        korva_uint32 m_mask;
        const char* m_key;
    };
    // Each mask leaves out the bit its statement needs while, except for DROP TABLE, setting a
    // neighbouring one. CREATE INDEX, for example, runs with just SQL_DI_DROP_INDEX set. A builder
    // that merely tested the property for a non-zero value would let three of the four through.
    const Case cases[] = {
        {"CREATE TABLE t (a INTEGER)", DSI_CREATE_TABLE, SQL_CT_TABLE_CONSTRAINT, "CreateTableNotSupported"},
        {"DROP TABLE missing", DSI_DROP_TABLE, 0, "DropTableNotSupported"},
        {"CREATE INDEX ix ON missing (a)", DSI_DDL_INDEX, SQL_DI_DROP_INDEX, "CreateIndexNotSupported"},
        {"DROP INDEX ix ON missing", DSI_DDL_INDEX, SQL_DI_CREATE_INDEX, "DropIndexNotSupported"},
    };
    for (const Case& c : cases)
    {
        for (const bool isReadOnly : {false, true})
        {
            SCOPED_TRACE(std::string(c.m_sql) + (isReadOnly ? " read-only" : ""));
            // A new bed for each pass keeps one case's properties out of the next, and the
            // properties are set before Build because the checks under test run inside it.
            TreeBuilderBed bed;
            bed.SetConnectionUInt32(c.m_property, c.m_mask);
            bed.SetConnectionUInt32(DSI_CONN_ACCESS_MODE,
                                    isReadOnly ? SQL_MODE_READ_ONLY : SQL_MODE_READ_WRITE);
            ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(c.m_sql); });
            EXPECT_EQ(c.m_key, raised.m_key);
            EXPECT_EQ(Korva::Support::DIAG_HYC00, raised.m_state);
            // Unlike the read-only refusal, which names the statement's keyword, this error
            // carries no parameter.
            EXPECT_TRUE(raised.m_params.empty());
        }
    }
}

TEST(AEDdlStatementBuilderTest, AReadOnlyConnectionRefusesBeforeTheTableIsLookedFor)
{
    struct Case
    {
        const char* m_sql;
        const char* m_keyword;
    };
    // The support properties keep the bed's defaults here, so the support check passes and the
    // access mode is the next thing that can refuse.
    const Case cases[] = {
        {"CREATE TABLE t (a INTEGER)", "CREATE"},
        {"DROP TABLE missing", "DROP"},
        {"CREATE INDEX ix ON missing (a)", "CREATE"},
        {"DROP INDEX ix ON missing", "DROP"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        TreeBuilderBed bed;
        bed.SetConnectionUInt32(DSI_CONN_ACCESS_MODE, SQL_MODE_READ_ONLY);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(c.m_sql); });
        EXPECT_EQ("InvalidOpDriverReadOnly", raised.m_key);
        // The parameter is the leading keyword alone, so CREATE TABLE and CREATE INDEX both report
        // "CREATE".
        EXPECT_EQ(std::vector<std::string>{c.m_keyword}, raised.m_params);
        // The error key alone would not show that the engine was left untouched; the empty list of
        // opened tables does.
        EXPECT_TRUE(bed.m_engine.m_opened.empty());
    }
}

TEST(AEDdlStatementBuilderTest, IndexColumnsCarryTheirSortOrdersAndTheTableIsOpenedForWriting)
{
    TreeBuilderBed bed;
    // The three columns cover the three ways to write an order: c has no keyword, a has ASC and b
    // has DESC.
    AutoPtr<AEStatement> statement = bed.Build("CREATE UNIQUE INDEX ix ON t (c, a ASC, b DESC)");
    AECreateIndex* index = statement->GetAsCreateIndex();
    // This has to be fatal, since the lines below index the list up to position 2.
    ASSERT_EQ(3u, index->GetColumns().size());
    // A missing keyword stays distinguishable from ASC: it is recorded as not given and is not
    // turned into ascending.
    EXPECT_EQ(SORT_NOT_GIVEN, index->GetColumns()[0].GetSortOrder());
    EXPECT_EQ(SORT_ASCENDING, index->GetColumns()[1].GetSortOrder());
    EXPECT_EQ(SORT_DESCENDING, index->GetColumns()[2].GetSortOrder());
    EXPECT_TRUE(index->IsUnique());
    EXPECT_EQ("ix", index->GetName().GetAsUTF8());
    // The existence check reads; the index is made on a table opened for writing.
    EXPECT_EQ((std::vector<DSIExtTableOpenType>{DSIEXT_TABLE_OPEN_READ_ONLY, DSIEXT_TABLE_OPEN_READ_WRITE}),
              bed.m_engine.m_openTypes);
}

// A table constraint needs its own support bit, checked once every column is built.
TEST(AEDdlStatementBuilderTest, ATableConstraintNeedsItsSupportBitAfterTheColumns)
{
    struct Case
    {
        const char* m_sql;
        const char* m_key;
    };
    // The second statement has two faults, a column type that is refused and a constraint without
    // its support bit. The type error wins, which shows that the columns are built before the
    // constraint bit is looked at.
    const Case cases[] = {
        {"CREATE TABLE nt (a INTEGER, PRIMARY KEY (a))", "TableConstraintNotSupported"},
        {"CREATE TABLE nt (a BLOB, PRIMARY KEY (a))", "InvalidSqlDataTypeSpecified"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        TreeBuilderBed bed;
        // With this bit CREATE TABLE itself is allowed, so the errors below cannot come from the
        // statement's own support check.
        bed.SetConnectionUInt32(DSI_CREATE_TABLE, SQL_CT_CREATE_TABLE);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(c.m_sql); });
        EXPECT_EQ(c.m_key, raised.m_key);
    }
    // The counterpart without a constraint: under the same mask the statement builds, so the
    // refusal above is due to the constraint and not to the mask as a whole.
    TreeBuilderBed bed;
    bed.SetConnectionUInt32(DSI_CREATE_TABLE, SQL_CT_CREATE_TABLE);
    AutoPtr<AEStatement> statement = bed.Build("CREATE TABLE nt (a INTEGER)");
    EXPECT_EQ(AE_NT_CREATE_TABLE, statement->GetNodeType());
}

TEST(AEDdlStatementBuilderTest, ColumnAndConstraintNamesFollowTheConnectionsCaseRule)
{
    struct Case
    {
        korva_uint16 m_identifierCase;
        const char* m_sql;
        const char* m_key;
        std::vector<std::string> m_params;
    };
    // An empty key means that nothing is raised. Under SQL_IC_UPPER a and A are one name and the
    // repeat is reported as "A", the spelling of the second column. Under SQL_IC_SENSITIVE they
    // are two columns, and for the same reason UNIQUE (B) no longer finds b, while SQL_IC_MIXED
    // does find it.
    const Case cases[] = {
        {SQL_IC_UPPER, "CREATE TABLE nt (a INTEGER, A INTEGER)", "NonUniqueColRef", {"A"}},
        {SQL_IC_SENSITIVE, "CREATE TABLE nt (a INTEGER, A INTEGER)", "", {}},
        {SQL_IC_MIXED, "CREATE TABLE nt (a INTEGER, b INTEGER, UNIQUE (B))", "", {}},
        {SQL_IC_SENSITIVE, "CREATE TABLE nt (a INTEGER, b INTEGER, UNIQUE (B))", "ColumnNotFound", {"B"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_sql) + " " + std::to_string(c.m_identifierCase));
        TreeBuilderBed bed;
        // The identifier case is a 16-bit property in ODBC, hence the UInt16 setter where the
        // support masks and the access mode use the 32-bit one.
        bed.SetConnectionUInt16(Korva::DSI::DSI_IDENTIFIER_CASE, c.m_identifierCase);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(c.m_sql); });
        EXPECT_EQ(c.m_key, raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
    }
}

// An interval column's type comes from its SQL type, its parameters from the leading and the
// fractional seconds precision.
TEST(AEDdlStatementBuilderTest, AnIntervalColumnCarriesItsPrecisions)
{
    // The two precisions differ on purpose: with 5 and 3, a mix-up of the leading and the
    // fractional part would show in the checks below.
    TreeBuilderBed bed;
    AutoPtr<AEStatement> statement = bed.Build("CREATE TABLE nt (d INTERVAL DAY(5) TO SECOND(3))");
    Korva::DSI::IColumn* column =
        statement->GetAsCreateTable()->GetTableSpecification()->GetColumns()->GetColumn(0);
    EXPECT_EQ(SQL_INTERVAL_DAY_TO_SECOND, column->GetMetadata()->GetSqlType());
    // For an interval this getter returns the leading field's precision, the 5 of DAY(5), while
    // GetPrecision returns the 3 of SECOND(3).
    EXPECT_EQ(5u, column->GetMetadata()->GetLengthOrIntervalPrecision());
    EXPECT_EQ(3, column->GetMetadata()->GetPrecision());
}

TEST(AEDdlStatementBuilderTest, IndexColumnNamesFollowTheConnectionsCaseRule)
{
    struct Case
    {
        korva_uint16 m_identifierCase;
        const char* m_key;
        std::vector<std::string> m_params;
    };
    // The same column list fails under both rules, for different reasons. With SQL_IC_UPPER, A is
    // the column a again and the error gives "a", although the second entry is written A. With
    // SQL_IC_SENSITIVE, A has to exist in t under exactly that spelling and is not found, so the
    // duplicate check has nothing to report.
    const Case cases[] = {
        {SQL_IC_UPPER, "NonUniqueColRef", {"a"}},
        {SQL_IC_SENSITIVE, "ColumnNotFound", {"A"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_identifierCase);
        TreeBuilderBed bed;
        bed.SetConnectionUInt16(Korva::DSI::DSI_IDENTIFIER_CASE, c.m_identifierCase);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build("CREATE INDEX ix ON t (a, A)"); });
        EXPECT_EQ(c.m_key, raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
