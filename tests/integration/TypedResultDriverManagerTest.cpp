// Typed result columns of the test data store through unixODBC's driver manager: INTEGER, DOUBLE
// and VARCHAR(n) described and read as their own C types, as text and as NULL, VARBINARY(n) read as
// hex text in parts, and a generated result read in rowsets.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace
{
class TypedResultDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_makeDataEngines = true;
        Script().m_typedQueryColumns = {{"I", SQL_INTEGER}, {"D", SQL_DOUBLE}, {"V", SQL_VARCHAR, 50}};
        ASSERT_NO_FATAL_FAILURE(Connect());
    }

    void Run(const char* in_query)
    {
        ASSERT_EQ("0 ", Outcome(SQLExecDirect(
                            m_statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_query)), SQL_NTS)));
    }

    // One cell read as text, or "NULL".
    std::string Text(SQLUSMALLINT in_column)
    {
        char buffer[64] = {0};
        SQLLEN length = 0;
        EXPECT_EQ("0 ",
                  Outcome(SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &length)));
        return (SQL_NULL_DATA == length) ? std::string("NULL")
                                         : std::string(buffer, static_cast<std::size_t>(length));
    }
};

TEST_F(TypedResultDriverManagerTest, ColumnsAreDescribedInTheirScriptedTypes)
{
    struct Case
    {
        const char* m_name;
        SQLSMALLINT m_type;
        SQLULEN m_size;
        SQLLEN m_octetLength;
    };
    const Case cases[] = {
        {"I", SQL_INTEGER, 10, 4},
        {"D", SQL_DOUBLE, 15, 8},
        {"V", SQL_VARCHAR, 50, 50},
    };
    ASSERT_EQ("0 ", Outcome(SQLPrepare(m_statement,
                                       reinterpret_cast<SQLCHAR*>(const_cast<char*>("SELECT i, d, v FROM t")),
                                       SQL_NTS)));
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
    ASSERT_EQ(3, count);
    for (SQLUSMALLINT column = 1; column <= 3; ++column)
    {
        const Case& c = cases[column - 1];
        SCOPED_TRACE(c.m_name);
        SQLCHAR name[16] = {0};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = -1;
        SQLSMALLINT nullable = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, column, name, sizeof(name), &nameLength, &type,
                                              &size, &digits, &nullable));
        EXPECT_STREQ(c.m_name, reinterpret_cast<const char*>(name));
        EXPECT_EQ(c.m_type, type);
        EXPECT_EQ(c.m_size, size);
        EXPECT_EQ(0, digits);
        SQLLEN octetLength = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLColAttribute(m_statement, column, SQL_DESC_OCTET_LENGTH, nullptr, 0,
                                               nullptr, &octetLength));
        EXPECT_EQ(c.m_octetLength, octetLength);
    }
}

TEST_F(TypedResultDriverManagerTest, ValuesAreReadAsTheirOwnCTypesAsTextAndAsNull)
{
    Script().m_queryRows = {{"42", "2.5", "abc"}, {"-7", "-0.125", ""}, {"<null>", "<null>", "<null>"}};
    Script().m_nullCell = "<null>";
    Run("SELECT i, d, v FROM t");

    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    SQLINTEGER integer = 0;
    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_SLONG, &integer, 0, &length));
    EXPECT_EQ(42, integer);
    EXPECT_EQ(static_cast<SQLLEN>(sizeof(SQLINTEGER)), length);
    double value = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 2, SQL_C_DOUBLE, &value, 0, &length));
    EXPECT_EQ(2.5, value);
    EXPECT_EQ("abc", Text(3));

    // Text of numbers comes from the converters, and an empty text is not NULL.
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("-7", Text(1));
    EXPECT_EQ("-0.125", Text(2));
    EXPECT_EQ("", Text(3));

    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    integer = 5;
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_SLONG, &integer, 0, &length));
    EXPECT_EQ(SQL_NULL_DATA, length);
    EXPECT_EQ(5, integer);
    EXPECT_EQ("NULL", Text(2));
    EXPECT_EQ("NULL", Text(3));
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

TEST_F(TypedResultDriverManagerTest, AConversionBetweenNumberTypesWarnsOfADroppedFraction)
{
    Script().m_queryRows = {{"42", "2.5", "abc"}};
    Run("SELECT i, d, v FROM t");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    double value = 0;
    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_DOUBLE, &value, 0, &length));
    EXPECT_EQ(42.0, value);
    SQLINTEGER integer = 0;
    EXPECT_EQ("1 01S07", Outcome(SQLGetData(m_statement, 2, SQL_C_SLONG, &integer, 0, &length)));
    EXPECT_EQ(2, integer);
}

TEST_F(TypedResultDriverManagerTest, BinaryIsReadAsHexTextInPartsAndAsItsOwnBytes)
{
    Script().m_typedQueryColumns = {{"B", SQL_VARBINARY, 16}};
    Script().m_queryRows = {{std::string("\x01\x02\xab\xcd\x00\xff", 6)}, {std::string("\x7f\x80", 2)}};
    Run("SELECT b FROM t");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));

    // Two hex digits per byte; a part holds only whole bytes and keeps room for the terminator; a
    // part with more to come reports the rest's length in hex digits (the value is held whole).
    const std::vector<std::string> parts = {"1 01004|0102|12", "1 01004|ABCD|8", "0 |00FF|4"};
    EXPECT_EQ(parts, TextInParts(1, 6));

    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    unsigned char bytes[4] = {0};
    ASSERT_EQ("0 ", Outcome(SQLGetData(m_statement, 1, SQL_C_BINARY, bytes, sizeof(bytes), &length)));
    EXPECT_EQ(2, length);
    EXPECT_EQ(0x7f, bytes[0]);
    EXPECT_EQ(0x80, bytes[1]);
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

TEST_F(TypedResultDriverManagerTest, AGeneratedResultIsReadInRowsetsOfBoundColumns)
{
    constexpr SQLULEN ROWSET = 64;
    constexpr std::uint64_t ROWS = 1000;
    Script().m_generatedRowCount = ROWS;
    Run("SELECT i, d, v FROM t");

    std::vector<SQLINTEGER> integers(ROWSET);
    std::vector<double> doubles(ROWSET);
    std::vector<char> texts(ROWSET * 51);
    std::vector<SQLLEN> integerLengths(ROWSET);
    std::vector<SQLLEN> doubleLengths(ROWSET);
    std::vector<SQLLEN> textLengths(ROWSET);
    SQLULEN fetched = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(ROWSET), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindCol(m_statement, 1, SQL_C_SLONG, integers.data(), 0, integerLengths.data()));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 2, SQL_C_DOUBLE, doubles.data(), 0, doubleLengths.data()));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 3, SQL_C_CHAR, texts.data(), 51, textLengths.data()));

    std::uint64_t row = 0;
    SQLRETURN result = SQL_SUCCESS;
    while (SQL_SUCCESS == (result = SQLFetch(m_statement)))
    {
        for (SQLULEN i = 0; i < fetched; ++i)
        {
            ++row;
            char expected[64];
            const std::size_t length = Korva::TestStore::GeneratedText(row, 50, expected);
            ASSERT_EQ(Korva::TestStore::GeneratedInteger(row), integers[i]) << row;
            ASSERT_EQ(Korva::TestStore::GeneratedDouble(row), doubles[i]) << row;
            ASSERT_EQ(static_cast<SQLLEN>(length), textLengths[i]) << row;
            ASSERT_EQ(std::string(expected, length), std::string(&texts[i * 51])) << row;
        }
    }
    EXPECT_EQ(SQL_NO_DATA, result);
    EXPECT_EQ(ROWS, row);
}
} // namespace
