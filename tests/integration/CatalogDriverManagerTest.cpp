// Catalog functions of the test driver through unixODBC's driver manager: the argument lists and
// SQLTables forms the data store receives, the argument checks, fetching the catalog result
// through the cursor states, and the description of its columns.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::Narrow;
using UnixOdbcText::U;

// A null pointer in the argument lists and case tables, as against "", which is a valid pointer to
// an empty text. ODBC gives the two different meanings, so a case must not swap one for the other.
const char* const NUL = nullptr;

// A wide catalog argument: null pointer, or text with SQL_NTS (the empty text with length 0).
struct Name
{
    // Keeps a UTF-16 copy of the text. m_text is empty both for a null pointer and for "", so
    // m_isNull is what still tells them apart.
    explicit Name(const char* in_text) : m_isNull(nullptr == in_text), m_text(in_text ? U(in_text) : u"") {}
    // Writable because the ODBC prototypes take a non-const SQLWCHAR*. The pointer leads into
    // m_text, so the Name must outlive the call that uses it; the empty text still gives a
    // non-null pointer, to its terminator.
    SQLWCHAR* Text() { return m_isNull ? nullptr : reinterpret_cast<SQLWCHAR*>(m_text.data()); }
    // "T" gives SQL_NTS, while "" and null both give 0: with length 0 the pointer alone says
    // whether the argument is empty or absent.
    SQLSMALLINT Length() const { return m_isNull ? 0 : (m_text.empty() ? 0 : SQL_NTS); }
    bool m_isNull;
    std::u16string m_text;
};

// Works through Script() in both directions: a test fills in the columns, rows and properties the
// data store is to serve, makes the catalog call through unixODBC, then reads from the same object
// which metadata tables and arguments the store was asked for.
class CatalogDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    // The script is filled after the base fixture is up and before Connect(), so that the
    // connection finds these values from its start. If the base SetUp fails fatally, the function
    // returns before touching the script.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_makeDataEngines = true;
        // SQL_MAX_TABLE_NAME_LEN of the data source.
        Script().m_uint16Properties[83] = 32;
        // A data source with catalogs, the backslash as search-pattern escape and a current catalog.
        Script().m_textProperties[9] = "Y";
        Script().m_textProperties[151] = "\\";
        // The underscore matters: it is a wildcard in a search pattern, so this name shows whether
        // the driver escapes it (A\_B) or passes it as it is (A_B).
        Script().m_textProperties[22] = "A_B";
        Connect();
    }

    // Null and "" go through unchanged as different arguments. The four Name objects live until
    // SQLTablesW has returned, which keeps their text pointers valid for the call.
    SQLRETURN Tables(const char* in_catalog, const char* in_schema, const char* in_table, const char* in_type)
    {
        Name catalog(in_catalog), schema(in_schema), table(in_table), type(in_type);
        return SQLTablesW(m_statement, catalog.Text(), catalog.Length(), schema.Text(), schema.Length(),
                          table.Text(), table.Length(), type.Text(), type.Length());
    }

    // The attribute's value travels in the pointer argument itself, not behind it. It belongs to
    // the statement and outlasts a closed cursor, so tests that loop over cases set it on or off
    // anew for each one.
    void SetMetadataId(bool in_isOn)
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttrW(m_statement, SQL_ATTR_METADATA_ID,
                                  reinterpret_cast<SQLPOINTER>(in_isOn ? SQL_TRUE : SQL_FALSE), 0));
    }

    // A numeric field of a column through SQLColAttributeW.
    SQLLEN NumericAttribute(SQLUSMALLINT in_column, SQLUSMALLINT in_field)
    {
        // A start value that no caller expects, so that a call which reports success without
        // writing the number still fails the caller's comparison.
        SQLLEN value = -12345;
        EXPECT_EQ(SQL_SUCCESS,
                  SQLColAttributeW(m_statement, in_column, in_field, nullptr, 0, nullptr, &value))
            << "field " << in_field;
        return value;
    }

    // A text field of a column through SQLColAttributeW.
    std::string TextAttribute(SQLUSMALLINT in_column, SQLUSMALLINT in_field)
    {
        SQLWCHAR text[64] = {0};
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS,
                  SQLColAttributeW(m_statement, in_column, in_field, text, sizeof(text), &length, nullptr))
            << "field " << in_field;
        // SQLColAttributeW counts bytes, both for the room given and for the length returned,
        // while Narrow takes characters: "REMARKS" comes back as 14 bytes, and 14 / 2 = 7
        // characters.
        return Narrow(text, length / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR)));
    }
};

// One SQLTables call and the metadata table the store must be asked for: 1 for the list of
// catalogs, 2 for schemas, 3 for table types, 0 for the ordinary list of tables. The four texts
// may be null.
struct TablesCase
{
    const char* m_catalog;
    const char* m_schema;
    const char* m_table;
    const char* m_type;
    bool m_isMetadataId;
    int m_tableId;
};

// A special form holds only when one argument is "%" and the names beside it are empty but not
// null. The near misses in the table, with one null or with SQL_ATTR_METADATA_ID on, must fall
// back to table 0.
TEST_F(CatalogDriverManagerTest, SQLTablesSpecialFormsReachTheStoreAsTheirOwnTables)
{
    const TablesCase cases[] = {
        {"%", "", "", NUL, false, 1},       // catalogs only
        {"", "%", "", NUL, false, 2},       // schemas only
        {"", "", "", "%", false, 3},        // table types only
        {"%", NUL, "", NUL, false, 0},      // a null schema is not the empty one
        {NUL, "%", "", NUL, false, 0},      // a null catalog is not the empty one
        {"%", "", "", NUL, true, 0},        // never under SQL_ATTR_METADATA_ID
        {"", "", "", "TABLE", false, 0},    // an ordinary table type
        {"a", "b", "c", "TABLE", false, 0}, // ordinary names
    };
    for (const TablesCase& c : cases)
    {
        // The null checks are needed because appending a null char pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string(c.m_catalog ? c.m_catalog : "<null>") + "/" +
                     (c.m_schema ? c.m_schema : "<null>") + "/" + (c.m_type ? c.m_type : "<null>") +
                     (c.m_isMetadataId ? " metadata-id" : ""));
        SetMetadataId(c.m_isMetadataId);
        // Emptied for each case, so that the size of 1 checked below counts this call alone and
        // index 0 is its entry.
        Script().m_metadataTableIds.clear();
        // An outcome is the return code, a blank and the SQLSTATE. Plain success has no SQLSTATE,
        // hence "0 " with the blank at its end.
        ASSERT_EQ("0 ", Outcome(Tables(c.m_catalog, c.m_schema, c.m_table, c.m_type)));
        ASSERT_EQ(1u, Script().m_metadataTableIds.size());
        EXPECT_EQ(c.m_tableId, Script().m_metadataTableIds[0]);
        EXPECT_EQ(c.m_isMetadataId, Script().m_lastMetadataIdFlag);
        // The statement is used again: a catalog call on a cursor that is still open would be a
        // cursor state error, not the next case.
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }
}

TEST_F(CatalogDriverManagerTest, ArgumentsKeepNullAndEmptyApart)
{
    Name catalog(""), schema(NUL), table("T"), column("%");
    ASSERT_EQ("0 ", Outcome(SQLColumnsW(m_statement, catalog.Text(), catalog.Length(), schema.Text(),
                                        schema.Length(), table.Text(), table.Length(), column.Text(),
                                        column.Length())));
    ASSERT_EQ(1u, Script().m_metadataArguments.size());
    // The script writes a null argument as "<null>". The empty catalog arrives as "" and is not
    // replaced by the current catalog, which happens to a null one.
    EXPECT_EQ((std::vector<std::string>{"", "<null>", "T", "%"}), Script().m_metadataArguments[0]);
    EXPECT_EQ(5, Script().m_metadataTableIds[0]);
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));

    // The ANSI form hands the store the same list.
    SQLCHAR ansiTable[] = "T";
    SQLCHAR ansiColumn[] = "%";
    SQLCHAR ansiCatalog[] = "";
    ASSERT_EQ("0 ", Outcome(SQLColumns(m_statement, ansiCatalog, 0, nullptr, 0, ansiTable, SQL_NTS,
                                       ansiColumn, SQL_NTS)));
    ASSERT_EQ(2u, Script().m_metadataArguments.size());
    // Compares the two recorded calls whole: the ANSI call gives the same empty catalog, null
    // schema, "T" and "%", so a difference would come from the ANSI path.
    EXPECT_EQ(Script().m_metadataArguments[0], Script().m_metadataArguments[1]);
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));

    ASSERT_EQ("0 ", Outcome(SQLGetTypeInfoW(m_statement, SQL_VARCHAR)));
    EXPECT_EQ(13, Script().m_metadataTableIds.back());
    // The type is passed on as decimal text: SQL_VARCHAR is 12, so the list holds the single entry
    // "12".
    EXPECT_EQ((std::vector<std::string>{"12"}), Script().m_metadataArguments.back());
}

struct CheckCase
{
    const char* m_name;
    bool m_isMetadataId;
    std::string m_outcome;
};

// Which names may be null depends on the function and on SQL_ATTR_METADATA_ID. SQLColumns takes a
// null table while the attribute is off; SQLPrimaryKeys, SQLStatistics, SQLSpecialColumns and
// SQLColumnPrivileges refuse one even then.
TEST_F(CatalogDriverManagerTest, NullNamesAreRefusedWhereTheFunctionNeedsThem)
{
    // Serves as two arguments: with SQL_NTS it is the name "T", with length 0 it is an empty name
    // whose pointer is not null.
    SQLWCHAR t[] = {'T', 0};
    const struct
    {
        const char* m_name;
        bool m_isMetadataId;
        std::function<SQLRETURN(SQLHSTMT)> m_call;
        const char* m_outcome;
    } cases[] = {
        {"SQLColumns null table, metadata id off", false,
         [&](SQLHSTMT s) { return SQLColumnsW(s, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0); }, "0 "},
        {"SQLColumns null table, metadata id on", true,
         [&](SQLHSTMT s) { return SQLColumnsW(s, nullptr, 0, nullptr, 0, nullptr, 0, t, SQL_NTS); },
         "-1 HY009"},
        {"SQLColumns empty table, metadata id on", true,
         [&](SQLHSTMT s) { return SQLColumnsW(s, t, 0, t, 0, t, 0, t, SQL_NTS); }, "0 "},
        {"SQLColumnPrivileges null table", false,
         [&](SQLHSTMT s) { return SQLColumnPrivilegesW(s, nullptr, 0, nullptr, 0, nullptr, 0, t, SQL_NTS); },
         "-1 HY009"},
        {"SQLPrimaryKeys null table", false,
         [&](SQLHSTMT s) { return SQLPrimaryKeysW(s, nullptr, 0, nullptr, 0, nullptr, 0); }, "-1 HY009"},
        {"SQLStatistics null table", false,
         [&](SQLHSTMT s)
         { return SQLStatisticsW(s, nullptr, 0, nullptr, 0, nullptr, 0, SQL_INDEX_ALL, SQL_QUICK); },
         "-1 HY009"},
        {"SQLSpecialColumns null table", false,
         [&](SQLHSTMT s)
         {
             return SQLSpecialColumnsW(s, SQL_BEST_ROWID, nullptr, 0, nullptr, 0, nullptr, 0,
                                       SQL_SCOPE_CURROW, SQL_NULLABLE);
         },
         "-1 HY009"},
        {"SQLForeignKeys both tables null", false,
         [&](SQLHSTMT s) {
             return SQLForeignKeysW(s, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr,
                                    0);
         },
         "-1 HY009"},
        {"SQLForeignKeys one table", false,
         [&](SQLHSTMT s) {
             // The last name is the foreign key table; the primary key table is the third. One of
             // them is enough here, but with SQL_ATTR_METADATA_ID on, a null primary key table is
             // refused although the other is given.
             return SQLForeignKeysW(s, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, t,
                                    SQL_NTS);
         },
         "0 "},
        {"SQLForeignKeys one table null, metadata id on", true,
         [&](SQLHSTMT s) { return SQLForeignKeysW(s, t, 0, t, 0, nullptr, 0, t, 0, t, 0, t, SQL_NTS); },
         "-1 HY009"},
        {"SQLProcedures null name, metadata id on", true,
         [&](SQLHSTMT s) { return SQLProceduresW(s, t, 0, t, 0, nullptr, 0); }, "-1 HY009"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        SetMetadataId(c.m_isMetadataId);
        // The list of ids is not emptied between cases, so the check compares with its size before
        // the call: one more after "0 ", unchanged after a refusal.
        const std::size_t calls = Script().m_metadataTableIds.size();
        const std::string outcome = Outcome(c.m_call(m_statement));
        EXPECT_EQ(c.m_outcome, outcome);
        // A refused call never reaches the store.
        EXPECT_EQ(calls + (outcome == "0 " ? 1u : 0u), Script().m_metadataTableIds.size());
        // SQLFreeStmt rather than SQLCloseCursor, because a refused call has opened no cursor and
        // SQLCloseCursor would then fail with 24000.
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
}

TEST_F(CatalogDriverManagerTest, NamesUpToTheConnectionsLimitPass)
{
    SQLUSMALLINT limit = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetInfoW(m_connection, SQL_MAX_TABLE_NAME_LEN, &limit, sizeof(limit), nullptr));
    // In ODBC a limit of 0 means none or unknown, and then the name one character longer would
    // have no reason to be refused.
    ASSERT_GT(limit, 0);
    const std::string atLimit(limit, 'x');
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, atLimit.c_str(), NUL)));
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    // With the limit of 32 from SetUp, the name of 32 characters passes and this one of 33 gets
    // HY090. SQL_NTS is passed for both, so the driver has to count the characters itself.
    const std::string beyond(limit + 1u, 'x');
    EXPECT_EQ("-1 HY090", Outcome(Tables(NUL, NUL, beyond.c_str(), NUL)));
}

TEST_F(CatalogDriverManagerTest, ACatalogResultIsFetchedThroughTheCursorStates)
{
    // Set before the catalog call whose result is to have these columns and rows.
    Script().m_metadataColumns = {"TABLE_NAME", "REMARKS"};
    Script().m_metadataRows = {{"alpha", "first"}, {"beta", "second"}};
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));

    SQLSMALLINT columns = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
    EXPECT_EQ(2, columns);
    SQLWCHAR name[32] = {0};
    SQLSMALLINT nameLength = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLDescribeColW(m_statement, 2, name, 32, &nameLength, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("REMARKS", Narrow(name, nameLength));
    SQLLEN rowCount = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLRowCount(m_statement, &rowCount));
    // -1 says that the number of rows is not known; two rows are waiting all the same.
    EXPECT_EQ(-1, rowCount);

    // S5: nothing to read yet.
    char buffer[16];
    SQLLEN length = 0;
    // The cursor is open but stands before the first row, so there is no current row to read from
    // until SQLFetch has run.
    EXPECT_EQ("-1 24000", Outcome(SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length)));

    ASSERT_EQ("0 ", Outcome(SQLFetch(m_statement)));
    EXPECT_EQ("alpha", GetText(1));
    EXPECT_EQ("first", GetText(2));
    SQLULEN rowNumber = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, SQL_ATTR_ROW_NUMBER, &rowNumber, 0, nullptr));
    EXPECT_EQ(1u, rowNumber);
    // Once SQLFetch has been used on a cursor, SQLExtendedFetch is out of sequence. The refusal
    // must not move the cursor either: the next SQLFetch still gives "beta", the second row.
    EXPECT_EQ("-1 HY010", Outcome(SQLExtendedFetch(m_statement, SQL_FETCH_NEXT, 0, nullptr, nullptr)));

    // Bound columns are filled by the next fetch.
    char bound[16] = {0};
    SQLLEN boundLength = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_CHAR, bound, sizeof(bound), &boundLength));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // Built from the length the driver reported (4 for "beta"), so the check covers the indicator
    // as well as the text.
    EXPECT_EQ("beta", std::string(bound, static_cast<std::size_t>(boundLength)));
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));

    // Closing the cursor of a catalog result leaves an allocated statement.
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    // HY010 shows that nothing is executed or prepared any more. The second SQLCloseCursor finds
    // no cursor and gives 24000.
    EXPECT_EQ("-1 HY010", Outcome(SQLFetch(m_statement)));
    EXPECT_EQ("-1 24000", Outcome(SQLCloseCursor(m_statement)));
    // One catalog call was made, so one result is deleted; the refused second close must not
    // delete it again.
    EXPECT_EQ(1, Script().m_metadataResultsDeleted);
}

TEST_F(CatalogDriverManagerTest, ExtendedFetchUsesTheRowsetSizeAndItsOwnFamily)
{
    Script().m_metadataRows = {{"a"}, {"b"}, {"c"}};
    // SQL_ROWSET_SIZE is the rowset size for SQLExtendedFetch; SQLFetch goes by
    // SQL_ATTR_ROW_ARRAY_SIZE instead.
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ROWSET_SIZE, reinterpret_cast<SQLPOINTER>(2), 0));
    ASSERT_EQ("0 ", Outcome(SQLGetTypeInfoW(m_statement, SQL_ALL_TYPES)));
    char names[2][8] = {{0}};
    SQLLEN lengths[2] = {0, 0};
    // Binding is by column, so the buffer length is also the step between rows: with 8 bytes, the
    // second row of the rowset goes to names[1] and its length to lengths[1].
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_CHAR, names, sizeof(names[0]), lengths));
    SQLULEN rows = 0;
    SQLUSMALLINT statuses[2] = {0, 0};
    ASSERT_EQ(SQL_SUCCESS, SQLExtendedFetch(m_statement, SQL_FETCH_NEXT, 0, &rows, statuses));
    EXPECT_EQ(2u, rows);
    EXPECT_EQ("a", std::string(names[0]));
    EXPECT_EQ("b", std::string(names[1]));
    // The reverse mix of the two fetch calls is refused as well, and without moving on: three rows
    // in rowsets of two leave "c" alone for the next SQLExtendedFetch.
    EXPECT_EQ("-1 HY010", Outcome(SQLFetch(m_statement)));
    ASSERT_EQ(SQL_SUCCESS, SQLExtendedFetch(m_statement, SQL_FETCH_NEXT, 0, &rows, statuses));
    EXPECT_EQ(1u, rows);
    EXPECT_EQ("c", std::string(names[0]));
}

// The null table is refused before the store is asked, and SQLFetch then finds a statement with no
// result at all, hence HY010.
TEST_F(CatalogDriverManagerTest, ARefusedCatalogCallKeepsTheAllocatedStatement)
{
    EXPECT_EQ("-1 HY009", Outcome(SQLPrimaryKeysW(m_statement, nullptr, 0, nullptr, 0, nullptr, 0)));
    EXPECT_EQ("-1 HY010", Outcome(SQLFetch(m_statement)));
    EXPECT_TRUE(Script().m_metadataTableIds.empty());
}
// m_catalog is the catalog argument the store must receive, or the marker "HY009" when the call
// itself must be refused.
struct CurrentCatalogCase
{
    const char* m_name;
    bool m_isMetadataId;
    bool m_isColumns;
    const char* m_catalog;
};

// The catalog of SQLTables is a search pattern, so the current catalog A_B must be sent as A\_B or
// its underscore would match any character. SQLColumns takes its catalog as a plain name, where an
// added backslash would be part of the name.
TEST_F(CatalogDriverManagerTest, AMissingCatalogIsTheCurrentOneEscapedOnlyForTables)
{
    const CurrentCatalogCase cases[] = {
        {"SQLTables, ODBC 3", false, false, "A\\_B"},
        // Under SQL_ATTR_METADATA_ID the catalog stays null, which a data source with catalogs refuses.
        {"SQLTables, metadata id", true, false, "HY009"},
        {"SQLColumns", false, true, "A_B"},
    };
    for (const CurrentCatalogCase& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        SetMetadataId(c.m_isMetadataId);
        Name table("T");
        const SQLRETURN result = c.m_isColumns ? SQLColumnsW(m_statement, nullptr, 0, nullptr, 0,
                                                             table.Text(), table.Length(), nullptr, 0)
                                               : Tables(NUL, NUL, "T", NUL);
        if (std::string("HY009") == c.m_catalog)
        {
            EXPECT_EQ("-1 HY009", Outcome(result));
            // A refused call leaves no cursor, so the SQLCloseCursor at the end of the loop would
            // fail here.
            continue;
        }
        ASSERT_EQ("0 ", Outcome(result));
        EXPECT_EQ(c.m_catalog, Script().m_metadataArguments.back().at(0));
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }
}
} // namespace

// What SQLDescribeCol, SQLColAttribute and the implementation row descriptor's fields say of the
// columns of a catalog result, that the three agree, and that the row descriptor cannot be written.
TEST_F(CatalogDriverManagerTest, DescribeColColAttributeAndTheRowDescriptorAgree)
{
    Script().m_metadataColumns = {"TABLE_NAME", "REMARKS"};
    Script().m_metadataRows = {{"alpha", "first"}};
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));

    SQLHDESC ird = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, SQL_ATTR_IMP_ROW_DESC, &ird, 0, nullptr));
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetDescFieldW(ird, 0, SQL_DESC_COUNT, &count, 0, nullptr));
    EXPECT_EQ(2, count);
    // The count is a field of the header, not of a column; column 1 is passed just to fill the
    // argument.
    EXPECT_EQ(2, NumericAttribute(1, SQL_DESC_COUNT));

    const char* const names[] = {"TABLE_NAME", "REMARKS"};
    for (SQLUSMALLINT column = 1; column <= 2; ++column)
    {
        SCOPED_TRACE(names[column - 1]);
        SQLWCHAR name[32] = {0};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        // Starts at -1 so that a zero the driver never wrote cannot pass the check for 0 digits.
        SQLSMALLINT digits = -1;
        SQLSMALLINT nullable = -1;
        // SQLDescribeColW measures the name in characters, so 32 is the room and nameLength is
        // used as it comes. SQLGetDescFieldW and SQLColAttributeW measure in bytes.
        ASSERT_EQ(SQL_SUCCESS, SQLDescribeColW(m_statement, column, name, 32, &nameLength, &type, &size,
                                               &digits, &nullable));
        EXPECT_EQ(names[column - 1], Narrow(name, nameLength));
        EXPECT_EQ(SQL_VARCHAR, type);
        EXPECT_EQ(128u, size);
        EXPECT_EQ(0, digits);

        // SQLColAttribute says the same.
        EXPECT_EQ(names[column - 1], TextAttribute(column, SQL_DESC_NAME));
        EXPECT_EQ(names[column - 1], TextAttribute(column, SQL_DESC_LABEL));
        EXPECT_EQ(SQL_VARCHAR, NumericAttribute(column, SQL_DESC_CONCISE_TYPE));
        EXPECT_EQ(SQL_VARCHAR, NumericAttribute(column, SQL_DESC_TYPE));
        EXPECT_EQ(128, NumericAttribute(column, SQL_DESC_LENGTH));
        EXPECT_EQ(nullable, NumericAttribute(column, SQL_DESC_NULLABLE));
        const SQLLEN octetLength = NumericAttribute(column, SQL_DESC_OCTET_LENGTH);
        // The column holds 128 characters of at least one byte each. The exact number is left
        // open, but the descriptor must report the same one below.
        EXPECT_GE(octetLength, 128);

        // So do the row descriptor's own fields.
        SQLWCHAR descName[32] = {0};
        SQLINTEGER descNameLength = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLGetDescFieldW(ird, column, SQL_DESC_NAME, descName, sizeof(descName), &descNameLength));
        EXPECT_EQ(names[column - 1],
                  Narrow(descName, descNameLength / static_cast<SQLINTEGER>(sizeof(SQLWCHAR))));
        SQLSMALLINT descType = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetDescFieldW(ird, column, SQL_DESC_CONCISE_TYPE, &descType, 0, nullptr));
        EXPECT_EQ(SQL_VARCHAR, descType);
        // The driver writes a numeric field in that field's own width whatever buffer length is
        // given, so the variable must have the matching type: SQLULEN for the length, SQLLEN for
        // the octet length, SQLSMALLINT for type and nullability.
        SQLULEN descLength = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetDescFieldW(ird, column, SQL_DESC_LENGTH, &descLength, 0, nullptr));
        EXPECT_EQ(128u, descLength);
        SQLLEN descOctetLength = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLGetDescFieldW(ird, column, SQL_DESC_OCTET_LENGTH, &descOctetLength, 0, nullptr));
        EXPECT_EQ(octetLength, descOctetLength);
        SQLSMALLINT descNullable = -1;
        ASSERT_EQ(SQL_SUCCESS, SQLGetDescFieldW(ird, column, SQL_DESC_NULLABLE, &descNullable, 0, nullptr));
        EXPECT_EQ(nullable, descNullable);
    }

    // Beyond the last column.
    SQLSMALLINT type = 0;
    // The result has two columns, so 3 is an invalid descriptor index.
    EXPECT_EQ("-1 07009", Outcome(SQLDescribeColW(m_statement, 3, nullptr, 0, nullptr, &type, nullptr,
                                                  nullptr, nullptr)));
}

TEST_F(CatalogDriverManagerTest, TheRowDescriptorCannotBeWrittenOrFreed)
{
    Script().m_metadataColumns = {"TABLE_NAME"};
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));
    SQLHDESC ird = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, SQL_ATTR_IMP_ROW_DESC, &ird, 0, nullptr));
    EXPECT_EQ(SQL_ERROR, SQLSetDescFieldW(ird, 1, SQL_DESC_CONCISE_TYPE,
                                          reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(SQL_INTEGER)), 0));
    SQLWCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // The record is read from the descriptor handle, on which the refused call was made; the
    // statement's records would not show it. SQL_SUCCEEDED also accepts the success with info that
    // a missing message buffer can bring.
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_DESC, ird, 1, state, &native, nullptr, 0, &length)));
    EXPECT_EQ("HY016", Narrow(state, 5));
    // Nor can it be freed: the statement owns it.
    EXPECT_EQ(SQL_ERROR, SQLFreeHandle(SQL_HANDLE_DESC, ird));
    // The column keeps its type.
    SQLSMALLINT type = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLDescribeColW(m_statement, 1, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr));
    EXPECT_EQ(SQL_VARCHAR, type);
}

// Row-wise binding with a bind offset, the rows-fetched count and the status array; SQLGetData
// refused after a rowset of several rows, usable again at rowset size 1, and only in column order.
TEST_F(CatalogDriverManagerTest, RowWiseRowsetsWithAnOffsetThenGetDataRules)
{
    Script().m_metadataColumns = {"TABLE_NAME", "REMARKS"};
    Script().m_metadataRows = {{"a", "1"}, {"bb", "22"}, {"ccc", "333"}, {"dddd", "4444"}};
    // Value and length lie side by side for each row, as row-wise binding expects: the driver
    // steps by sizeof(Row) from one row to the next for both columns and both lengths.
    struct Row
    {
        char m_name[8];
        SQLLEN m_nameLength;
        char m_remarks[8];
        SQLLEN m_remarksLength;
    };
    // The application's rows start one Row into the array; the bound addresses are those of row 0.
    Row rows[4] = {};
    // The driver adds this to each bound address at fetch time. Row i of the rowset lands at
    // rows[0] + sizeof(Row) + i * sizeof(Row), which is rows[i + 1]: three rows fill rows[1] to
    // rows[3], and the array needs four.
    SQLLEN offset = sizeof(Row);
    SQLULEN fetched = 0;
    // SQL_ROW_SUCCESS is 0, so statuses starting at 0 would hide one that was never written; 9 is
    // none of the values checked below.
    SQLUSMALLINT statuses[3] = {9, 9, 9};
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_BIND_TYPE,
                                           reinterpret_cast<SQLPOINTER>(sizeof(Row)), 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_BIND_OFFSET_PTR, &offset, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_CHAR, rows[0].m_name, sizeof(rows[0].m_name),
                                      &rows[0].m_nameLength));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 2, SQL_C_CHAR, rows[0].m_remarks,
                                      sizeof(rows[0].m_remarks), &rows[0].m_remarksLength));
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));

    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ(3u, fetched);
    EXPECT_EQ(0, rows[0].m_name[0]) << "nothing is written before the offset";
    const char* const names[] = {"a", "bb", "ccc"};
    const char* const remarks[] = {"1", "22", "333"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(names[i], std::string(rows[i + 1].m_name));
        EXPECT_EQ(static_cast<SQLLEN>(std::strlen(names[i])), rows[i + 1].m_nameLength);
        EXPECT_EQ(remarks[i], std::string(rows[i + 1].m_remarks));
        EXPECT_EQ(SQL_ROW_SUCCESS, statuses[i]);
    }

    // SQLGetData after a rowset of several rows.
    char buffer[8] = {0};
    SQLLEN length = 0;
    // With several rows in the rowset the cursor stands on none in particular, so SQLGetData
    // cannot tell which one is meant.
    EXPECT_EQ("-1 HY109", Outcome(SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length)));

    // The last, short rowset: one row, the other statuses say there is no row.
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // Four rows in rowsets of three leave one. It goes to rows[1] again, since the offset has not
    // changed.
    EXPECT_EQ(1u, fetched);
    EXPECT_EQ("dddd", std::string(rows[1].m_name));
    EXPECT_EQ(SQL_ROW_SUCCESS, statuses[0]);
    EXPECT_EQ(SQL_ROW_NOROW, statuses[1]);
    EXPECT_EQ(SQL_ROW_NOROW, statuses[2]);
    ASSERT_EQ(SQL_NO_DATA, SQLFetch(m_statement));

    // Back at rowset size 1, unbound columns are read by SQLGetData, in ascending order only.
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    // Bindings outlast the cursor. Without this the next fetch would fill the old buffers, and the
    // columns would not be unbound ones for SQLGetData to read.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0));
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("1", GetText(2));
    // Column 2 has been read, so going back to column 1 of the same row is refused with 07009.
    EXPECT_EQ("-1 07009", Outcome(SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length)));
}
