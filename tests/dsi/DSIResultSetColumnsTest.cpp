// Column lists: lookups by number and name with their errors, insertion and removal.
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Catalog/DSICustomMetadataColumn.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "DSIBaseDoubles.h"
#include "DSITestSupport.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
// The column gets a null type description, which is enough for tests that look at names and
// positions alone. Both objects are created with new and nothing here deletes them, so the caller
// passes the column on to a list.
IColumn* MakeColumn(const char* in_name)
{
    DSIColumnMetadata* metadata = new DSIColumnMetadata();
    metadata->m_name = korva_wstring(in_name);
    // A fresh description counts as unnamed, so the flag is cleared along with setting the name.
    metadata->m_unnamed = false;
    return new DSIResultSetColumn(nullptr, metadata);
}

// GetName fills an out parameter; turning the result into UTF-8 lets tests compare it with plain
// literals.
std::string NameOf(IColumn* in_column)
{
    korva_wstring name;
    in_column->GetName(name);
    return name.GetAsUTF8();
}

// Each test starts with "Id", "id", "id" at positions 0 to 2. The first differs from the others by
// case alone and the last two are equal, so both case handling and the choice between duplicates
// can be seen.
class ColumnsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_columns.AddColumn(MakeColumn("Id"));
        m_columns.AddColumn(MakeColumn("id"));
        m_columns.AddColumn(MakeColumn("id"));
    }

    DSIResultSetColumns m_columns;
};

TEST_F(ColumnsTest, ByNumber)
{
    EXPECT_EQ(3, m_columns.GetColumnCount());
    EXPECT_EQ("Id", NameOf(m_columns.GetColumn(static_cast<korva_uint16>(0))));
    // Positions start at 0, so with three columns 3 is the first number out of range. The refused
    // number comes back as the message parameter.
    ExpectThrows<BadColumnException>([&] { m_columns.GetColumn(static_cast<korva_uint16>(3)); }, DIAG_HY000,
                                     2, "InvalidColumnNum", {"3"});
    // Removal makes the same range check as lookup, here at the top of the 16-bit range.
    ExpectThrows<BadColumnException>([&] { m_columns.RemoveColumn(static_cast<korva_uint16>(65535)); },
                                     DIAG_HY000, 2, "InvalidColumnNum", {"65535"});
}

TEST_F(ColumnsTest, ByNameIsExactAndFindsTheFirst)
{
    // Comparing pointers shows which of the two columns called "id" was found; comparing names
    // could not tell position 1 from position 2.
    EXPECT_EQ(m_columns.GetColumn(static_cast<korva_uint16>(1)), m_columns.GetColumn(std::string("id")));
    EXPECT_EQ(m_columns.GetColumn(static_cast<korva_uint16>(0)), m_columns.GetColumn(std::string("Id")));
    // "ID" matches no stored spelling exactly, and there is no fallback to a match that ignores
    // case.
    ExpectThrows<BadColumnException>([&] { m_columns.GetColumn(std::string("ID")); }, DIAG_HY000, 2,
                                     "InvalidColumnName", {"ID"});
    // An empty name is looked up like other names and fails with the same error, carrying the
    // empty text as its parameter.
    ExpectThrows<BadColumnException>([&] { m_columns.RemoveColumn(std::string("")); }, DIAG_HY000, 2,
                                     "InvalidColumnName", {""});
}

TEST_F(ColumnsTest, InsertBeforePositionOrAppend)
{
    // The list goes from Id, id, id to first, Id, id, id. Position 4 then equals the count, so
    // "last" is appended, and 100 lies beyond the count and appends as well instead of failing.
    // "middle" goes in before position 2, pushing everything from the first "id" onwards back by
    // one.
    m_columns.InsertColumn(MakeColumn("first"), 0);
    m_columns.InsertColumn(MakeColumn("last"), 4);
    m_columns.InsertColumn(MakeColumn("beyond"), 100);
    m_columns.InsertColumn(MakeColumn("middle"), 2);
    std::vector<std::string> names;
    for (korva_uint16 i = 0; i < m_columns.GetColumnCount(); ++i)
    {
        names.push_back(NameOf(m_columns.GetColumn(i)));
    }
    EXPECT_EQ((std::vector<std::string>{"first", "Id", "middle", "id", "id", "last", "beyond"}), names);
}

TEST_F(ColumnsTest, RemoveHandsTheColumnOverAndCloses)
{
    // Fetched before the removal, so that the removed pointer can be compared with the one the
    // list held.
    IColumn* second = m_columns.GetColumn(static_cast<korva_uint16>(1));
    // RemoveColumn passes ownership to the caller, so the result goes straight into a unique_ptr.
    std::unique_ptr<IColumn> removed(m_columns.RemoveColumn(static_cast<korva_uint16>(1)));
    EXPECT_EQ(second, removed.get());
    EXPECT_EQ(2, m_columns.GetColumnCount());
    // The column that was at position 2 has moved down to 1; positions noted before a removal may
    // be stale after it.
    EXPECT_EQ("id", NameOf(m_columns.GetColumn(static_cast<korva_uint16>(1))));

    std::unique_ptr<IColumn> byName(m_columns.RemoveColumn(std::string("Id")));
    EXPECT_EQ("Id", NameOf(byName.get()));
    EXPECT_EQ(1, m_columns.GetColumnCount());
}

TEST(ColumnMetadataTest, DefaultsAndIndependentCopies)
{
    DSIColumnMetadata metadata;
    // The label starts as a null string while the name starts empty but not null. Operator== tells
    // the two apart, which is why the name differs from korva_wstring() although its length is 0.
    EXPECT_TRUE(metadata.m_label.IsEqual(korva_wstring(), true));
    EXPECT_TRUE(metadata.m_label == korva_wstring());
    EXPECT_FALSE(metadata.m_name == korva_wstring());
    EXPECT_EQ(0, metadata.m_name.GetLength());
    EXPECT_EQ(DSI_NULLABLE_UNKNOWN, metadata.m_nullable);
    EXPECT_EQ(DSI_SEARCHABLE, metadata.m_searchable);
    EXPECT_EQ(DSI_READ_ONLY, metadata.m_updatable);
    EXPECT_EQ(2, metadata.m_collatingCoercibility);
    EXPECT_EQ(0u, metadata.m_columnLength);
    EXPECT_TRUE(metadata.m_unnamed);
    EXPECT_TRUE(metadata.m_sortable);
    EXPECT_FALSE(metadata.m_autoUnique);
    EXPECT_FALSE(metadata.m_caseSensitive);
    EXPECT_EQ("en", metadata.m_collatingSequence.m_language);
    EXPECT_TRUE(metadata.m_collatingSequence.m_isCaseSensitive);
    EXPECT_FALSE(metadata.m_collatingSequence.m_isKanaSensitive);

    // The original is changed after the copy is made, so storage shared between them would show
    // "after" or "de" in the copy. The language checks that the nested collating sequence is
    // copied too.
    metadata.m_name = korva_wstring("before");
    DSIColumnMetadata copy(metadata);
    metadata.m_name = korva_wstring("after");
    metadata.m_collatingSequence.m_language = "de";
    EXPECT_EQ("before", copy.m_name.GetAsUTF8());
    EXPECT_EQ("en", copy.m_collatingSequence.m_language);
}

TEST(ColumnTest, AnswersFromItsDescriptions)
{
    // The factory is reached through a singleton pointer, so the singletons have to be installed
    // before it is dereferenced.
    InstallTypeSingletons();
    SqlTypeMetadata* type = SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        12, false, TDW_BUFFER_OWNED);
    DSIColumnMetadata* metadata = new DSIColumnMetadata();
    // The values 40, "t" and DSI_NO_NULLS are set on the column metadata alone, so the getters
    // below must read them from there and not from the type.
    metadata->m_columnLength = 40;
    metadata->m_tableName = korva_wstring("t");
    metadata->m_nullable = DSI_NO_NULLS;
    DSICustomMetadataColumn column(type, metadata, 7);
    EXPECT_EQ(7, column.GetCustomMetadataColumnTag());
    EXPECT_EQ(40u, column.GetColumnSize());
    EXPECT_EQ(DSI_NO_NULLS, column.IsNullable());
    korva_wstring table;
    column.GetTableName(table);
    EXPECT_EQ("t", table.GetAsUTF8());
    // The column hands back the very objects it was built with, not copies.
    EXPECT_EQ(type, column.GetMetadata());
    EXPECT_EQ(metadata, column.GetColumnMetadata());
}
// The name contains "%s" on purpose. The recorder formats with vsnprintf, so a name used as the
// format string would not come out unchanged; it has to be passed as an argument.
TEST(ColumnTest, LogsNameAndTypeAsData)
{
    InstallTypeSingletons();
    SqlTypeMetadata* type = SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        4, false, TDW_BUFFER_OWNED);
    // Read from the type itself, so the expected line holds no fixed type name.
    const std::string typeName = type->GetTypeName().GetAsUTF8();
    DSIColumnMetadata* metadata = new DSIColumnMetadata();
    metadata->m_name = korva_wstring("a%sb");
    DSIResultSetColumns columns;
    columns.AddColumn(new DSIResultSetColumn(type, metadata));

    Korva::DSITest::RecordingLogger log;
    columns.LogColumns(&log);
    // The recorder stores function entries at trace level too, so two entry lines come before the
    // name and type in this list.
    EXPECT_EQ((std::vector<std::string>{"+++++ enter +++++", "+++++ enter +++++", "\tName: a%sb",
                                        "\tType: " + typeName}),
              log.Messages(LOG_TRACE));
}
} // namespace
