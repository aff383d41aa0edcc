// The ANSI connection exports called in this process over a connection of the test store: text
// converted byte-exactly in both directions, buffers never written past their length.
#include "ConnectionTestSupport.h"
#include "odbc/ODBCExports.h"

#include <cstring>

using namespace Korva;
using namespace Korva::ODBCTest;

namespace
{
// Calls the ODBC entry points directly on handles that the base fixture provides, with TestStore's
// script and text properties deciding what a connection answers. Each text result goes into a
// Guarded buffer larger than the length passed to the export. A test can then check the cut text,
// the bytes after it and the reported full length together. Return codes and diagnostic states are
// checked where a cut is expected.
class ConnectionExportsTest : public ConnectionTestBase
{
protected:
    // A byte buffer whose bytes after the first in_length must stay untouched.
    struct Guarded
    {
        char m_bytes[64];
        // The fill holds no zero byte, so EXPECT_STREQ ends at the expected place only if the
        // export wrote the terminator itself.
        Guarded() { std::memset(m_bytes, 'x', sizeof(m_bytes)); }
        SQLCHAR* Get() { return reinterpret_cast<SQLCHAR*>(m_bytes); }
        // Pass the same number that was given to the export as its buffer length: with 10,
        // m_bytes[10] to m_bytes[63] must still hold the fill.
        bool IsUntouchedFrom(std::size_t in_index) const
        {
            for (std::size_t i = in_index; i < sizeof(m_bytes); ++i)
            {
                if ('x' != m_bytes[i])
                {
                    return false;
                }
            }
            return true;
        }
    };
};
} // namespace

TEST_F(ConnectionExportsTest, DriverConnectAndBrowseHandBackTheirStringsCutToTheBuffer)
{
    SQLCHAR input[] = "DSN=SectionSource;HOST={a;b}";
    Guarded output;
    SQLSMALLINT length = 0;
    // The full output is "DSN=SectionSource;HOST={a;b};", 29 characters with its closing
    // semicolon. A length of 10 leaves room for nine of them and the terminator, while the
    // reported length stays 29.
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, SQLDriverConnect(m_handle, nullptr, input, SQL_NTS, output.Get(), 10,
                                                      &length, SQL_DRIVER_NOPROMPT));
    EXPECT_STREQ("DSN=Secti", output.m_bytes);
    EXPECT_TRUE(output.IsUntouchedFrom(10));
    EXPECT_EQ(29, length);
    EXPECT_EQ("01004", State());

    // A browse that needs data still converts its question, cut and warned about.
    m_connection = Allocate();
    // The whole question is "A:L=?;", six characters, of which three fit in 4 bytes. SQL_NEED_DATA
    // takes the place of SQL_SUCCESS_WITH_INFO here, so only the state 01004 shows the cut.
    TestStore::GetScript().m_settings = {{"A", 1, "L", {"?"}}};
    SQLCHAR browse[] = "DSN=SectionSource";
    Guarded question;
    EXPECT_EQ(SQL_NEED_DATA, SQLBrowseConnect(m_handle, browse, SQL_NTS, question.Get(), 4, &length));
    EXPECT_STREQ("A:L", question.m_bytes);
    EXPECT_TRUE(question.IsUntouchedFrom(4));
    EXPECT_EQ(6, length);
    EXPECT_EQ("01004", State());
}

TEST_F(ConnectionExportsTest, TextInfoAndAttributesAreCountedInApplicationBytes)
{
    TestStore::GetScript().m_textProperties[DSI::DSI_DBMS_NAME] = "Test Store";
    m_connection = Allocate();
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    Guarded text;
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, SQLGetInfo(m_handle, SQL_DBMS_NAME, text.Get(), 5, &length));
    EXPECT_STREQ("Test", text.m_bytes);
    EXPECT_TRUE(text.IsUntouchedFrom(5));
    EXPECT_EQ(10, length);

    SQLCHAR catalog[] = "sales";
    EXPECT_EQ(SQL_SUCCESS, SQLSetConnectAttr(m_handle, SQL_ATTR_CURRENT_CATALOG, catalog, SQL_NTS));
    Guarded read;
    // SQLGetConnectAttr writes its length as an SQLINTEGER, whereas SQLGetInfo above writes an
    // SQLSMALLINT, so the two calls cannot share one variable.
    SQLINTEGER attributeLength = 0;
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO,
              SQLGetConnectAttr(m_handle, SQL_ATTR_CURRENT_CATALOG, read.Get(), 3, &attributeLength));
    EXPECT_STREQ("sa", read.m_bytes);
    EXPECT_TRUE(read.IsUntouchedFrom(3));
    EXPECT_EQ(5, attributeLength);

    SQLCHAR sql[] = "select x";
    Guarded native;
    SQLINTEGER nativeLength = 0;
    // The expected text differs from the input in case, so an export that merely copied the
    // statement back would fail.
    EXPECT_EQ(SQL_SUCCESS, SQLNativeSql(m_handle, sql, SQL_NTS, native.Get(), 20, &nativeLength));
    EXPECT_STREQ("SELECT X", native.m_bytes);
    EXPECT_EQ(8, nativeLength);
}

TEST_F(ConnectionExportsTest, DescriptorExportsReachTheExplicitDescriptor)
{
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE descriptor = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DESC, m_handle, &descriptor));
    SQLINTEGER data = 0;
    SQLLEN length = 0;
    SQLLEN indicator = 0;
    EXPECT_EQ(SQL_SUCCESS,
              SQLSetDescRec(descriptor, 1, SQL_C_SLONG, 0, sizeof(data), 0, 0, &data, &length, &indicator));
    SQLSMALLINT count = 0;
    // SQL_DESC_COUNT is a header field, so record number 0 is passed. Setting record 1 is what
    // raised the count to 1.
    EXPECT_EQ(SQL_SUCCESS, SQLGetDescField(descriptor, 0, SQL_DESC_COUNT, &count, 0, nullptr));
    EXPECT_EQ(1, count);
    // A negative name length with a buffer is refused before the descriptor is asked.
    SQLCHAR name[8];
    EXPECT_EQ(SQL_ERROR, SQLGetDescRec(descriptor, 1, name, -5, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr));
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_DESC, descriptor));
    // The variable still holds the old handle value after the free, and the export must reject it.
    EXPECT_EQ(SQL_INVALID_HANDLE, SQLGetDescField(descriptor, 0, SQL_DESC_COUNT, &count, 0, nullptr));
}
