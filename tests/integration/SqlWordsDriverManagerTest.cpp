// Statements that name a word beginning with sql_ (a warehouse column sql_text is ordinary) or a
// name longer than the SQL engine's 128 characters, through unixODBC against either test server,
// in narrow and wide text: they prepare on both roads with each marker counted, and nothing is sent
// with a bare marker. On the translated road they run at SQLExecute with the values bound:
// translated where the grammar reads them, sent as written with the values in where it does not.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{

// A column name beyond the engine's limit of 128 characters.
const std::string LONG_NAME = "c" + std::string(129, 'x');

// A value bound to a marker: text, or else a 32-bit integer.
struct Value
{
    bool m_isText;
    std::string m_text;
    SQLINTEGER m_number;
};

Value Text(const std::string& in_text)
{
    return {true, in_text, 0};
}

Value Number(SQLINTEGER in_number)
{
    return {false, "", in_number};
}

struct WordCase
{
    std::string m_sql;
    std::vector<Value> m_values;
    std::vector<std::string> m_rows;
};

const std::vector<WordCase>& Cases()
{
    static const std::vector<WordCase> cases = {
        {"SELECT ? AS sql_x FROM words WHERE id = 1", {Text("v")}, {"v"}},
        {"SELECT id FROM words WHERE ? = 'zz' OR sql_id = 1", {Text("a")}, {"1"}},
        {"SELECT id FROM words WHERE ? = 'zz' OR sql_id = 1 ORDER BY id", {Text("zz")}, {"1", "2", "3"}},
        {"SELECT sql_text FROM words WHERE sql_id = ?", {Number(5)}, {"zz"}},
        {"SELECT w.sql_text AS sql_tsi_x FROM words w WHERE w.sql_text LIKE ? ORDER BY w.id",
         {Text("select%")},
         {"select 1", "select 2"}},
        // The engine refuses the name; the statement goes as written, its marker still found.
        {"SELECT id FROM words WHERE " + LONG_NAME + " = ?", {Number(20)}, {"2"}},
        {"SELECT " + LONG_NAME + " AS sql_v FROM words WHERE sql_text = ? AND id > ?",
         {Text("zz"), Number(0)},
         {"30"}},
    };
    return cases;
}

class SqlWordsDriverManagerTest
    : public ZevoDriverManager::OnEitherServer<ZevoDriverManager::ZevoDriverManagerFixture>
{
protected:
    void SetUp() override
    {
        OnEitherServer::SetUp();
        // Made on the native road, as the server names it.
        Connect("UseNativeQuery=1;");
        ExecDirect("CREATE TABLE words (id INTEGER, sql_id INTEGER, sql_text STRING, " + LONG_NAME +
                   " INTEGER)");
        ExecDirect(
            "INSERT INTO words VALUES (1, 1, 'select 1', 10), (2, 2, 'select 2', 20), (3, 5, 'zz', 30)");
    }

    void Reconnect(const std::string& in_settings)
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        SQLDisconnect(m_connection);
        Connect(in_settings);
    }

    // Prepares the statement anew, in narrow or wide text.
    SQLRETURN Prepare(const std::string& in_sql, bool in_isWide)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        if (in_isWide)
        {
            std::u16string wide = ZevoDriverManager::U(in_sql);
            return SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(wide.data()), SQL_NTS);
        }
        return SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
    }

    // Binds the values, text as narrow or wide characters; the buffers live in the test.
    void Bind(const std::vector<Value>& in_values, bool in_isWide)
    {
        m_values = in_values;
        m_wide.assign(m_values.size(), std::u16string());
        m_lengths.assign(m_values.size(), 0);
        for (size_t i = 0; i < m_values.size(); ++i)
        {
            Value& value = m_values[i];
            const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
            SQLRETURN result = SQL_ERROR;
            if (!value.m_isText)
            {
                result = SQLBindParameter(m_statement, number, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0,
                                          0, &value.m_number, 0, nullptr);
            }
            else if (in_isWide)
            {
                m_wide[i] = ZevoDriverManager::U(value.m_text);
                m_lengths[i] = static_cast<SQLLEN>(m_wide[i].size() * sizeof(SQLWCHAR));
                result = SQLBindParameter(m_statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 50,
                                          0, m_wide[i].data(), m_lengths[i], &m_lengths[i]);
            }
            else
            {
                m_lengths[i] = static_cast<SQLLEN>(value.m_text.size());
                result = SQLBindParameter(m_statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 50,
                                          0, value.m_text.data(), m_lengths[i], &m_lengths[i]);
            }
            ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        }
    }

    SQLSMALLINT ParameterCount()
    {
        SQLSMALLINT count = -1;
        EXPECT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return count;
    }

    // The statements the server got since the records were cleared that hold a bare marker.
    std::vector<std::string> SentWithAMarker()
    {
        std::vector<std::string> sent;
        for (const std::string& statement : Statements())
        {
            if (statement.find('?') != std::string::npos)
            {
                sent.push_back(statement);
            }
        }
        return sent;
    }

    std::vector<Value> m_values;
    std::vector<std::u16string> m_wide;
    std::vector<SQLLEN> m_lengths;
};
} // namespace

// Each statement prepares with its markers counted and nothing holding a marker sent, in narrow
// and wide text. The translated road runs it once at SQLExecute with the values written in; with
// UseNativeQuery=1 the text keeps its markers for the server.
TEST_P(SqlWordsDriverManagerTest, EveryStatementPreparesOnBothRoads)
{
    for (const bool isTranslated : {true, false})
    {
        Reconnect(isTranslated ? "UseNativeQuery=0;" : "UseNativeQuery=1;");
        for (const bool isWide : {false, true})
        {
            for (const WordCase& c : Cases())
            {
                SCOPED_TRACE(std::string(isTranslated ? "translated, " : "native, ") +
                             (isWide ? "wide: " : "narrow: ") + c.m_sql);
                m_server.ClearRecords();
                ASSERT_EQ(SQL_SUCCESS, Prepare(c.m_sql, isWide)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                EXPECT_EQ(static_cast<SQLSMALLINT>(c.m_values.size()), ParameterCount());
                if (isTranslated)
                {
                    Bind(c.m_values, isWide);
                    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement)))
                        << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    EXPECT_EQ(c.m_rows, JoinedRows(1));
                }
                EXPECT_THAT(SentWithAMarker(), ::testing::IsEmpty());
            }
        }
    }
}

BOTH_SERVER_TYPES(SqlWordsDriverManagerTest);
