// The process-wide tables of connection and statement attributes: kinds, keepers, read-only ids.
#include "odbc/Connection/ConnectionAttributesInfo.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementAttributesInfo.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"

#include <gtest/gtest.h>

#include <memory>
#include <sqlext.h>

using namespace Korva::ODBC;
using namespace Korva::Support;

namespace
{
// One row holds an id and the three answers the table must give for it. Rows are filled by
// position and the last two fields are both bool, so swapping them still compiles and shows up
// only as a failed test.
struct ConnectionAttributeCase
{
    korva_int32 id;
    AttributeType type;
    // Compared with IsNonDSIAttribute, so true means that the attribute is kept on the ODBC side
    // and not by the data store.
    bool isKeptByOdbc;
    bool isReadOnly;
};

class ConnectionAttributeTable : public ::testing::TestWithParam<ConnectionAttributeCase>
{
};

// EXPECT_TRUE does not stop the test, so for an id missing from the table GetAttributeType still
// runs and throws, and the case fails twice.
TEST_P(ConnectionAttributeTable, KnowsKindKeeperAndAccess)
{
    const ConnectionAttributeCase& c = GetParam();
    const ConnectionAttributesInfo& info = ConnectionAttributesInfo::s_instance;
    EXPECT_TRUE(info.IsConnectionAttribute(c.id));
    EXPECT_EQ(c.type, info.GetAttributeType(c.id));
    EXPECT_EQ(c.isKeptByOdbc, info.IsNonDSIAttribute(c.id));
    EXPECT_EQ(c.isReadOnly, info.IsReadOnlyAttribute(c.id));
}

// Two rows are kept by ODBC (SQL_ATTR_ASYNC_ENABLE, SQL_ATTR_METADATA_ID) and two others are
// read-only (SQL_ATTR_CONNECTION_DEAD, SQL_ATTR_AUTO_IPD); no row is both.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionAttributeTable,
    ::testing::Values(ConnectionAttributeCase{SQL_ATTR_ASYNC_ENABLE, ATTR_UINT_NATIVE, true, false},
                      ConnectionAttributeCase{SQL_ATTR_ACCESS_MODE, ATTR_UINT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_AUTOCOMMIT, ATTR_UINT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_LOGIN_TIMEOUT, ATTR_UINT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_TXN_ISOLATION, ATTR_UINT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_CURRENT_CATALOG, ATTR_WSTRING, false, false},
                      ConnectionAttributeCase{SQL_ATTR_QUIET_MODE, ATTR_UINT_NATIVE, false, false},
                      ConnectionAttributeCase{SQL_ATTR_PACKET_SIZE, ATTR_UINT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_CONNECTION_TIMEOUT, ATTR_UINT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_ANSI_APP, ATTR_INT32, false, false},
                      ConnectionAttributeCase{SQL_ATTR_CONNECTION_DEAD, ATTR_UINT32, false, true},
                      ConnectionAttributeCase{SQL_ATTR_AUTO_IPD, ATTR_UINT32, false, true},
                      ConnectionAttributeCase{SQL_ATTR_METADATA_ID, ATTR_UINT32, true, false}));

TEST(ConnectionAttributesInfoTest, OtherIdsAreUnknown)
{
    const ConnectionAttributesInfo& info = ConnectionAttributesInfo::s_instance;
    // Two genuine ODBC connection attributes that this table leaves out, one statement attribute
    // and one arbitrary number must all be treated alike.
    for (korva_int32 id : {SQL_ATTR_TRANSLATE_LIB, SQL_ATTR_TRACE, SQL_ATTR_CURSOR_TYPE, 99999})
    {
        EXPECT_FALSE(info.IsConnectionAttribute(id)) << id;
        try
        {
            info.GetAttributeType(id);
            // FAIL returns from the test at once, so the ids after the first accepted one are not
            // tried.
            FAIL() << id;
        }
        catch (const ErrorException& e)
        {
            EXPECT_EQ("UnknownAttribute", e.GetMessageKeyOrText().GetAsUTF8());
        }
    }
}

TEST(StatementAttributesInfoTest, ListsAndKinds)
{
    const StatementAttributesInfo& info = StatementAttributesInfo::s_instance;
    int count = 0;
    // ODBC gives some statement attributes negative ids (SQL_ATTR_CURSOR_SCROLLABLE is -1) and
    // others ids just above 10000, so the sweep covers both ends. Adding an attribute inside this
    // range changes the count below; one outside it would go unnoticed.
    for (korva_int32 id = -5; id < 10020; ++id)
    {
        count += info.IsStatementAttribute(id) ? 1 : 0;
    }
    // With SQL_ATTR_KEYSET_SIZE, SQL_ATTR_SIMULATE_CURSOR and SQL_ATTR_FETCH_BOOKMARK_PTR, which a
    // forward-only cursor keeps at their defaults.
    EXPECT_EQ(34, count);
    // ODBC's 64-bit rules make SQL_ROWSET_SIZE a SQLULEN.
    EXPECT_EQ(ATTR_UINT_NATIVE, info.GetAttributeType(SQL_ROWSET_SIZE));
    EXPECT_EQ(ATTR_POINTER, info.GetAttributeType(SQL_ATTR_ROW_STATUS_PTR));
    EXPECT_EQ(ATTR_UINT_NATIVE, info.GetAttributeType(SQL_ATTR_CURSOR_TYPE));
    EXPECT_TRUE(info.IsReadOnlyAttribute(SQL_ATTR_ROW_NUMBER));
    EXPECT_TRUE(info.IsNonDSIAttribute(SQL_ATTR_METADATA_ID));
    EXPECT_TRUE(info.IsDSIOnlyAttribute(SQL_ATTR_QUERY_TIMEOUT));
    EXPECT_TRUE(info.IsDescHandleAttribute(SQL_ATTR_APP_ROW_DESC));
    EXPECT_TRUE(info.IsNonDSIAttribute(SQL_ATTR_KEYSET_SIZE));
    EXPECT_EQ(ATTR_POINTER, info.GetAttributeType(SQL_ATTR_FETCH_BOOKMARK_PTR));
    EXPECT_FALSE(info.IsReadOnlyAttribute(SQL_ATTR_ASYNC_ENABLE));
    // A gap between known ids: 13 lies inside the swept range but is not among the 34.
    EXPECT_FALSE(info.IsStatementAttribute(13));
}

TEST(StatementAttributesTest, AcceptsOnlyWhatTheCursorDoes)
{
    struct Case
    {
        korva_int32 id;
        korva_unsigned_native value;
        bool isSupported;
    };
    // Where an attribute has a true and a false row, the pair marks the border: a keyset size of 0
    // passes and 5 is refused. SQL_ATTR_MAX_ROWS with 12345 shows that not every attribute is tied
    // to its default.
    for (const Case& c :
         {Case{SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_FORWARD_ONLY, true},
          Case{SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_STATIC, false},
          Case{SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY, true},
          Case{SQL_ATTR_CONCURRENCY, SQL_CONCUR_LOCK, false},
          // The attribute's own default stays settable.
          Case{SQL_ATTR_CURSOR_SENSITIVITY, SQL_UNSPECIFIED, true},
          Case{SQL_ATTR_CURSOR_SENSITIVITY, SQL_INSENSITIVE, true},
          Case{SQL_ATTR_CURSOR_SENSITIVITY, SQL_SENSITIVE, false},
          Case{SQL_ATTR_USE_BOOKMARKS, SQL_UB_VARIABLE, false},
          Case{SQL_ATTR_CURSOR_SCROLLABLE, SQL_NONSCROLLABLE, true}, Case{SQL_ATTR_MAX_ROWS, 12345, true},
          // Only their defaults.
          Case{SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_OFF, true},
          Case{SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_ON, false}, Case{SQL_ATTR_KEYSET_SIZE, 0, true},
          Case{SQL_ATTR_KEYSET_SIZE, 5, false}, Case{SQL_ATTR_SIMULATE_CURSOR, SQL_SC_UNIQUE, true},
          Case{SQL_ATTR_SIMULATE_CURSOR, SQL_SC_NON_UNIQUE, false}})
    {
        // Each value is wrapped as a native unsigned integer, whatever the attribute. The
        // unique_ptr keeps ownership, and IsValueSupported only gets the raw pointer.
        std::unique_ptr<AttributeData> value(AttributeData::MakeNewUIntNativeAttributeData(c.value));
        // The message prints the id alone. Several ids have more than one row, so use the expected
        // and actual values to tell which row failed.
        EXPECT_EQ(c.isSupported, StatementAttributes::IsValueSupported(c.id, value.get())) << c.id;
    }
}
} // namespace
