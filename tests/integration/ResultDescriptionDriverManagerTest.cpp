// The description of a result through unixODBC: what SQLDescribeCol, SQLColAttribute and the
// implementation row descriptor's fields say of the columns of a catalog result of the test
// store, that the three agree, and that the row descriptor cannot be written by the application.
#include "TestDriverLibrary.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Checks how the columns of a scripted SQLTables result are described, by three routes that must
// agree, and that the implementation row descriptor refuses changes. SetUp writes a private ODBC
// configuration, points the environment at it, loads the driver library to script its store and
// then connects through the driver manager. A test fills the script's metadata columns before
// calling Tables, because the result it describes is built from them. The statement stays open on
// that result while the descriptor handle taken from it is in use.
const char* const NUL = nullptr;

// Each byte becomes one UTF-16 unit, which is right for the ASCII names and connection text used
// here.
std::u16string U(const std::string& in_text)
{
    return std::u16string(in_text.begin(), in_text.end());
}

// Stops at in_length or at the first zero unit, whichever comes first, so a length of 0 gives an
// empty string. Each unit is cut to one char, which suits ASCII.
std::string Narrow(const SQLWCHAR* in_text, SQLINTEGER in_length)
{
    std::string text;
    for (SQLINTEGER i = 0; i < in_length && 0 != in_text[i]; ++i)
    {
        text += static_cast<char>(in_text[i]);
    }
    return text;
}

// A wide catalog argument: null pointer, or text with SQL_NTS (the empty text with length 0).
struct Name
{
    // Null and empty are kept apart because catalog functions treat them differently: a null
    // pointer sets no restriction, while an empty text is a value to match. Text() points into
    // m_text, so the object must outlive the ODBC call.
    explicit Name(const char* in_text) : m_isNull(nullptr == in_text), m_text(in_text ? U(in_text) : u"") {}
    SQLWCHAR* Text() { return m_isNull ? nullptr : reinterpret_cast<SQLWCHAR*>(m_text.data()); }
    SQLSMALLINT Length() const { return m_isNull ? 0 : (m_text.empty() ? 0 : SQL_NTS); }
    bool m_isNull;
    std::u16string m_text;
};

class ResultDescriptionDriverManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-16"}, {"LogLevel", "4"}, {"ODBCInstLib", "libodbcinst.so.2"}});
        const std::string folder = m_configuration->Folder();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the driver manager looks for it.
        std::ofstream(folder + "/odbcinst.ini") << "[ZevoTest]\nDriver=" << ZEVO_TEST_DRIVER_PATH << "\n";
        std::ofstream(folder + "/odbc.ini") << "[ZevoTestDSN]\nDriver=ZevoTest\nHOST=from-dsn\nPORT=1\n";
        // These variables must be in place before the first ODBC call, since the driver manager
        // finds the driver and the data source through them.
        setenv("ODBCSYSINI", folder.c_str(), 1);
        setenv("ODBCINSTINI", "odbcinst.ini", 1);
        setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
        m_library = std::make_unique<TestDriverLibrary>();
        ASSERT_TRUE(m_library->IsLoaded());
        // Reset comes before the settings below, which it could otherwise undo.
        m_library->Script().Reset();
        m_library->Script().m_makeDataEngines = true;
        // SQL_MAX_TABLE_NAME_LEN of the data source.
        m_library->Script().m_uint16Properties[83] = 32;

        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        // The version must be set before a connection handle can be allocated from the
        // environment. The number itself travels in the pointer argument.
        ASSERT_EQ(SQL_SUCCESS, SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                             reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
        std::u16string text = U("DSN=ZevoTestDSN");
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                            SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, so any handle may still
        // be null. The order is child before parent: statement, connection, environment.
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        }
        if (nullptr != m_connection)
        {
            // A connection handle can't be freed while it is still connected.
            SQLDisconnect(m_connection);
            SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        }
        if (nullptr != m_environment)
        {
            SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        }
    }

    // "<return code> <first SQLSTATE>" of a statement call.
    std::string Outcome(SQLRETURN in_result)
    {
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::string first;
        // With no diagnostic record the state stays empty, so plain success reads "0 ", with the
        // trailing space, and a refused column number reads "-1 07009". SQL_SUCCEEDED also accepts
        // a message cut to fit the buffer.
        if (SQL_SUCCEEDED(
                SQLGetDiagRecW(SQL_HANDLE_STMT, m_statement, 1, state, &native, message, 512, &length)))
        {
            first = Narrow(state, 5);
        }
        return std::to_string(in_result) + " " + first;
    }

    SQLRETURN Tables(const char* in_catalog, const char* in_schema, const char* in_table, const char* in_type)
    {
        // Named locals keep the wide texts alive until SQLTablesW returns. For `Tables(NUL, NUL,
        // "%", NUL)` the table goes as text with SQL_NTS and the other three as null pointers with
        // length 0.
        Name catalog(in_catalog), schema(in_schema), table(in_table), type(in_type);
        return SQLTablesW(m_statement, catalog.Text(), catalog.Length(), schema.Text(), schema.Length(),
                          table.Text(), table.Length(), type.Text(), type.Length());
    }

    void SetMetadataId(bool in_isOn)
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttrW(m_statement, SQL_ATTR_METADATA_ID,
                                  reinterpret_cast<SQLPOINTER>(in_isOn ? SQL_TRUE : SQL_FALSE), 0));
    }

    std::string GetText(SQLUSMALLINT in_column)
    {
        char buffer[64] = {0};
        SQLLEN length = 0;
        EXPECT_EQ(SQL_SUCCESS,
                  SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &length));
        return std::string(buffer, static_cast<std::size_t>(length));
    }

    // A numeric field of a column through SQLColAttributeW.
    SQLLEN NumericAttribute(SQLUSMALLINT in_column, SQLUSMALLINT in_field)
    {
        // An unlikely start value, so a call that reports success without writing anything fails
        // the caller's comparison.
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
        // SQLColAttributeW counts in bytes, both for the buffer and for the returned length:
        // "REMARKS" comes back as 14, which is 7 units.
        return Narrow(text, length / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR)));
    }

    Korva::TestStore::TestStoreScript& Script() { return m_library->Script(); }

    // Declared before m_library, so it is destroyed after it and the configuration outlasts the
    // loaded library.
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    std::unique_ptr<TestDriverLibrary> m_library;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
};

} // namespace

TEST_F(ResultDescriptionDriverManagerTest, DescribeColColAttributeAndTheRowDescriptorAgree)
{
    Script().m_metadataColumns = {"TABLE_NAME", "REMARKS"};
    Script().m_metadataRows = {{"alpha", "first"}};
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));

    SQLHDESC ird = nullptr;
    // This is the statement's own descriptor, so the test only borrows the handle and never frees
    // it.
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, SQL_ATTR_IMP_ROW_DESC, &ird, 0, nullptr));
    SQLSMALLINT count = 0;
    // The count is a header field, so the record number is 0; the column fields below use records
    // 1 and 2.
    ASSERT_EQ(SQL_SUCCESS, SQLGetDescFieldW(ird, 0, SQL_DESC_COUNT, &count, 0, nullptr));
    EXPECT_EQ(2, count);
    EXPECT_EQ(2, NumericAttribute(1, SQL_DESC_COUNT));

    const char* const names[] = {"TABLE_NAME", "REMARKS"};
    for (SQLUSMALLINT column = 1; column <= 2; ++column)
    {
        SCOPED_TRACE(names[column - 1]);
        SQLWCHAR name[32] = {0};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        // digits and nullable start at -1 so that an unwritten value can be told from a real one.
        // No fixed nullability is expected; the value read here is the reference for the other two
        // routes.
        SQLSMALLINT digits = -1;
        SQLSMALLINT nullable = -1;
        // Here the name buffer and nameLength count characters, so 32 is passed and no division
        // follows, unlike the two other routes.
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
        // A character may take more than one byte, so 128 is just the lower bound. The exact value
        // is held to agree with the descriptor's further down.
        EXPECT_GE(octetLength, 128);

        // So do the row descriptor's own fields.
        SQLWCHAR descName[32] = {0};
        SQLINTEGER descNameLength = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLGetDescFieldW(ird, column, SQL_DESC_NAME, descName, sizeof(descName), &descNameLength));
        // The descriptor gives its length in bytes as well: "TABLE_NAME" is 20, halved to 10
        // units.
        EXPECT_EQ(names[column - 1],
                  Narrow(descName, descNameLength / static_cast<SQLINTEGER>(sizeof(SQLWCHAR))));
        SQLSMALLINT descType = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetDescFieldW(ird, column, SQL_DESC_CONCISE_TYPE, &descType, 0, nullptr));
        EXPECT_EQ(SQL_VARCHAR, descType);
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
    // The result has two columns, so 3 is the first number out of range; 07009 is the state for an
    // invalid descriptor index.
    EXPECT_EQ("-1 07009", Outcome(SQLDescribeColW(m_statement, 3, nullptr, 0, nullptr, &type, nullptr,
                                                  nullptr, nullptr)));
}

TEST_F(ResultDescriptionDriverManagerTest, TheRowDescriptorCannotBeWrittenOrFreed)
{
    Script().m_metadataColumns = {"TABLE_NAME"};
    ASSERT_EQ("0 ", Outcome(Tables(NUL, NUL, "%", NUL)));
    SQLHDESC ird = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, SQL_ATTR_IMP_ROW_DESC, &ird, 0, nullptr));
    // The new type is passed by value in the pointer argument, widened through SQLLEN to the
    // pointer's size first.
    EXPECT_EQ(SQL_ERROR, SQLSetDescFieldW(ird, 1, SQL_DESC_CONCISE_TYPE,
                                          reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(SQL_INTEGER)), 0));
    SQLWCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // The error is recorded on the descriptor handle, so Outcome, which asks the statement, would
    // not find it. HY016 is the state for an attempt to modify an implementation row descriptor.
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_DESC, ird, 1, state, &native, nullptr, 0, &length)));
    EXPECT_EQ("HY016", Narrow(state, 5));
    // Nor can it be freed: the statement owns it.
    EXPECT_EQ(SQL_ERROR, SQLFreeHandle(SQL_HANDLE_DESC, ird));
    // The column keeps its type.
    SQLSMALLINT type = 0;
    // Asked after both refused calls, this shows that the statement still works and that
    // SQL_INTEGER did not get through. Null pointers skip the outputs that are not needed.
    ASSERT_EQ(SQL_SUCCESS,
              SQLDescribeColW(m_statement, 1, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr));
    EXPECT_EQ(SQL_VARCHAR, type);
}
