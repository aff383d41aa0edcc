/*
 * Tests the type-info source through a subclass whose PrepareType passes each offered type to a
 * callback. The callback's answer steers the rows: 0 drops the type, 1 gives its row, and 2 gives
 * a row and has the same type offered again. Moving the source triggers the offers, and the tests
 * then compare the types offered, the number of rows or single cells read as text. Sources move
 * only forward, so a test that needs another row builds a new source.
 */
#include "SQLEngine/DSIExtTypeInfoMetadataSource.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "support/InvalidOperationException.h"

#include "CatalogSourceDoubles.h"

#include <gtest/gtest.h>

#include <functional>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::DSI;
using namespace Korva::EngineTest;
using Korva::Support::korva_wstring;

namespace
{
class TestTypeInfo : public DSIExtTypeInfoMetadataSource
{
public:
    // The base part is built before m_prepare and m_offered exist, so PrepareType can serve offers
    // only once construction is over.
    TestTypeInfo(bool in_isODBCV3, std::function<korva_int32(SqlTypeInfo&)> in_prepare)
        : DSIExtTypeInfoMetadataSource(DSIMetadataRestrictions(), in_isODBCV3),
          m_prepare(std::move(in_prepare))
    {
    }

    korva_int32 PrepareType(SqlTypeInfo& io_typeInfo) override
    {
        // Recorded before the callback decides, so dropped types are in the list too, and a type
        // offered twice is there twice.
        m_offered.push_back(io_typeInfo.m_sqlType);
        return m_prepare(io_typeInfo);
    }

    // Called on later moves, so whatever a lambda captures by reference has to outlive the source.
    std::function<korva_int32(SqlTypeInfo&)> m_prepare;
    std::vector<korva_int16> m_offered;
};

korva_int32 KeepAll(SqlTypeInfo&)
{
    return 1;
}

// The cell of one tag as text, in a cell of the output column's type.
std::string Read(DSIMetadataSource& io_source, DSIOutputMetadataColumnTag in_tag)
{
    // SMALLINT (5) holds for each tag not named below. A text or INTEGER column read for the first
    // time needs its tag added to the switch, or its cell is made with the wrong type.
    korva_int16 type = 5;
    switch (in_tag)
    {
    case DSI_DATA_TYPE_NAME_COLUMN_TAG:
    case DSI_LOCAL_TYPE_NAME_COLUMN_TAG:
    case DSI_LITERAL_PREFIX_COLUMN_TAG:
    case DSI_LITERAL_SUFFIX_COLUMN_TAG:
    case DSI_CREATE_PARAM_COLUMN_TAG:
        type = -9;
        break;
    case DSI_COLUMN_SIZE_COLUMN_TAG:
    case DSI_NUM_PREC_RADIX_COLUMN_TAG:
        type = 4;
        break;
    default:
        break;
    }
    Cell cell(type);
    io_source.GetMetadata(in_tag, cell.Get(), 0, -1);
    return ReadCell(cell.Get());
}

class TypeInfoSourceTest : public ::testing::Test
{
protected:
    // Moves to the row of the type (offering every type) and returns the source there.
    std::unique_ptr<TestTypeInfo> At(korva_int16 in_sqlType)
    {
        // The code is captured by value because the callback lives on in the returned source after
        // this function has ended. Types before the wanted one answer 0, so a single Move lands on
        // its row.
        auto source = std::make_unique<TestTypeInfo>(true, [in_sqlType](SqlTypeInfo& in_info)
                                                     { return (in_info.m_sqlType == in_sqlType) ? 1 : 0; });
        // ASSERT_TRUE cannot be used in a function that returns a value, so after a failure the
        // source is still returned. The source is built for ODBC 3, so the date codes 9, 10 and 11
        // would fail here.
        EXPECT_TRUE(source->Move(DSI_DIR_NEXT, 0)) << in_sqlType;
        return source;
    }

    TypedDataWorld m_world;
};

TEST_F(TypeInfoSourceTest, TheTypeListFollowsTheOdbcVersion)
{
    // The 28 types here, the three date types and the five of the tail make up the 36 checked
    // below. Only the three in the middle depend on the version, and their place in the order does
    // not.
    const std::vector<korva_int16> head = {1,   -5,  -2,  -7,  3,   8,   6,   -11, 4,   103,
                                           108, 109, 110, 104, 111, 112, 105, 113, 102, 106,
                                           101, 107, -1,  -4,  2,   7,   5,   -6};
    const std::vector<korva_int16> tail = {-3, 12, -8, -10, -9};
    for (bool v3 : {true, false})
    {
        std::vector<korva_int16> expected = head;
        const std::vector<korva_int16> dates =
            v3 ? std::vector<korva_int16>{91, 92, 93} : std::vector<korva_int16>{9, 10, 11};
        expected.insert(expected.end(), dates.begin(), dates.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        TestTypeInfo source(v3, KeepAll);
        // The list is complete before the first Move.
        EXPECT_EQ(36u, source.GetSqlTypes().size());
        EXPECT_EQ(expected, source.GetSqlTypes());
        int rows = 0;
        while (source.Move(DSI_DIR_NEXT, 0))
        {
            ++rows;
        }
        EXPECT_EQ(36, rows);
        // Each type was offered exactly once and in list order.
        EXPECT_EQ(expected, source.m_offered);
    }
}

TEST_F(TypeInfoSourceTest, DroppingTypes)
{
    TestTypeInfo none(true, [](SqlTypeInfo&) { return 0; });
    // One Move goes on past dropped types until a row is found or the list ends, so this single
    // call offers all 36.
    EXPECT_FALSE(none.Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ(36u, none.m_offered.size());

    TestTypeInfo bigint(true, [](SqlTypeInfo& in_info) { return (-5 == in_info.m_sqlType) ? 1 : 0; });
    ASSERT_TRUE(bigint.Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ("BIGINT", Read(bigint, DSI_DATA_TYPE_NAME_COLUMN_TAG));
    // The second Move offers the types after BIGINT, gets 0 for each and ends.
    EXPECT_FALSE(bigint.Move(DSI_DIR_NEXT, 0));
}

TEST_F(TypeInfoSourceTest, AnotherRowOfTheSameTypeSeesTheRecordAsLeft)
{
    int varcharCalls = 0;
    std::vector<std::string> seenNames;
    // The lambda counts and records through references to the locals above, which are declared
    // first and so outlive the source.
    TestTypeInfo source(true,
                        [&](SqlTypeInfo& io_info)
                        {
                            if (12 != io_info.m_sqlType)
                            {
                                return 0;
                            }
                            seenNames.push_back(io_info.m_typeName.GetAsUTF8());
                            // Changes the record itself, so the new name shows up in the row and
                            // in the next offer of the same type.
                            io_info.m_typeName = korva_wstring("STRING");
                            // The first VARCHAR offer answers 2, a row with another to follow; the
                            // second answers 1, which ends the type. That gives two rows in all.
                            return (1 == ++varcharCalls) ? 2 : 1;
                        });
    ASSERT_TRUE(source.Move(DSI_DIR_NEXT, 0));
    ASSERT_TRUE(source.Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ("STRING", Read(source, DSI_DATA_TYPE_NAME_COLUMN_TAG));
    // The second offer sees STRING: the record is not set up afresh between two rows of one type.
    EXPECT_EQ((std::vector<std::string>{"VARCHAR", "STRING"}), seenNames);
    EXPECT_FALSE(source.Move(DSI_DIR_NEXT, 0));
}

struct CellCase
{
    korva_int16 m_sqlType;
    DSIOutputMetadataColumnTag m_tag;
    // The cell as text, with "<null>" for a null cell.
    std::string m_value;
};

TEST_F(TypeInfoSourceTest, CellsOfTheBuiltInTypes)
{
    // Neighbouring types differ in small ways: BIT (-7) has scales of 0 but neither radix nor
    // unsigned attribute, and the date type (91) has no minimum scale while the timestamp (93) has
    // 0. The date and interval types split their code in two: 91 becomes 9 with subcode 1, and 110
    // becomes 10 with subcode 10.
    const CellCase cases[] = {
        {1, DSI_DATA_TYPE_NAME_COLUMN_TAG, "CHAR"},
        {1, DSI_LOCAL_TYPE_NAME_COLUMN_TAG, "CHAR"},
        {1, DSI_COLUMN_SIZE_COLUMN_TAG, "255"},
        {1, DSI_LITERAL_PREFIX_COLUMN_TAG, "'"},
        {1, DSI_CREATE_PARAM_COLUMN_TAG, "LENGTH"},
        {1, DSI_CASE_SENSITIVE_COLUMN_TAG, "1"},
        {1, DSI_NUM_PREC_RADIX_COLUMN_TAG, "<null>"},
        {1, DSI_UNSIGNED_ATTRIBUTE_COLUMN_TAG, "<null>"},
        {12, DSI_COLUMN_SIZE_COLUMN_TAG, "510"},
        {12, DSI_CREATE_PARAM_COLUMN_TAG, "max length"},
        {4, DSI_CASE_SENSITIVE_COLUMN_TAG, "0"},
        {4, DSI_SEARCHABLE_COLUMN_TAG, "2"},
        {4, DSI_NUM_PREC_RADIX_COLUMN_TAG, "10"},
        {4, DSI_UNSIGNED_ATTRIBUTE_COLUMN_TAG, "0"},
        {4, DSI_MINIMUM_SCALE_COLUMN_TAG, "0"},
        {4, DSI_AUTO_UNIQUE_COLUMN_TAG, "<null>"},
        {4, DSI_LITERAL_PREFIX_COLUMN_TAG, "<null>"},
        {4, DSI_NULLABLE_COLUMN_TAG, "1"},
        {3, DSI_MAXIMUM_SCALE_COLUMN_TAG, "38"},
        {3, DSI_CREATE_PARAM_COLUMN_TAG, "precision,scale"},
        {-7, DSI_UNSIGNED_ATTRIBUTE_COLUMN_TAG, "<null>"},
        {-7, DSI_NUM_PREC_RADIX_COLUMN_TAG, "<null>"},
        {-7, DSI_MINIMUM_SCALE_COLUMN_TAG, "0"},
        {-7, DSI_MAXIMUM_SCALE_COLUMN_TAG, "0"},
        {91, DSI_DATA_TYPE_NAME_COLUMN_TAG, "TYPE_DATE"},
        {91, DSI_MINIMUM_SCALE_COLUMN_TAG, "<null>"},
        {91, DSI_SQL_DATA_TYPE_COLUMN_TAG, "9"},
        {91, DSI_SQL_DATETIME_SUB_COLUMN_TAG, "1"},
        {92, DSI_MAXIMUM_SCALE_COLUMN_TAG, "0"},
        {93, DSI_COLUMN_SIZE_COLUMN_TAG, "29"},
        {93, DSI_MINIMUM_SCALE_COLUMN_TAG, "0"},
        {-2, DSI_LITERAL_PREFIX_COLUMN_TAG, "0x"},
        {-2, DSI_LITERAL_SUFFIX_COLUMN_TAG, "<null>"},
        {-2, DSI_SEARCHABLE_COLUMN_TAG, "0"},
        {-4, DSI_COLUMN_SIZE_COLUMN_TAG, "2147483000"},
        {110, DSI_COLUMN_SIZE_COLUMN_TAG, "18"},
        {110, DSI_INTERVAL_PRECISION_COLUMN_TAG, "2"},
        {110, DSI_SQL_DATA_TYPE_COLUMN_TAG, "10"},
        {110, DSI_SQL_DATETIME_SUB_COLUMN_TAG, "10"},
        {4, DSI_INTERVAL_PRECISION_COLUMN_TAG, "<null>"},
        {4, DSI_SQL_DATETIME_SUB_COLUMN_TAG, "<null>"},
        {4, DSI_USER_DATA_TYPE_COLUMN_TAG, "0"},
        {-9, DSI_DATA_TYPE_NAME_COLUMN_TAG, "WVARCHAR"},
        {-9, DSI_CASE_SENSITIVE_COLUMN_TAG, "1"},
    };
    for (const CellCase& c : cases)
    {
        // A new source for each case, because the cases are not in the order of the type list and
        // a source cannot go back.
        auto source = At(c.m_sqlType);
        EXPECT_EQ(c.m_value, Read(*source, c.m_tag)) << c.m_sqlType << " tag " << c.m_tag;
    }
}

TEST_F(TypeInfoSourceTest, CloseCursorEndsTheRows)
{
    TestTypeInfo source(true, KeepAll);
    // Closing before the first Move changes nothing; closing after it ends the rows, although 35
    // types are still to come.
    source.CloseCursor();
    EXPECT_TRUE(source.Move(DSI_DIR_NEXT, 0));
    source.CloseCursor();
    EXPECT_FALSE(source.Move(DSI_DIR_NEXT, 0));
}

TEST_F(TypeInfoSourceTest, Failures)
{
    SqlTypeInfo info;
    EXPECT_THROW(DSIExtTypeInfoMetadataSource::InitializeSqlType(1234, info), SEInvalidArgumentException);
    // Drops each built-in type, so Move runs on to the user type 7. TestTypeInfo does not override
    // the step that fills in user types, and the base's own throws.
    TestTypeInfo source(true, [](SqlTypeInfo&) { return 0; });
    source.AddUserDataType(7);
    try
    {
        source.Move(DSI_DIR_NEXT, 0);
        // Without this the test would pass when Move throws nothing, as the checks stand only in
        // the catch block.
        ADD_FAILURE() << "no exception";
    }
    catch (const Support::InvalidOperationException& e)
    {
        EXPECT_EQ(3, e.GetComponentId());
        EXPECT_EQ("InvalidOperation", e.GetMessageKeyOrText().GetAsUTF8());
        // Stops the test here if the count is wrong, since the next check indexes the list.
        ASSERT_EQ(3u, e.GetMessageParams().size());
        EXPECT_EQ("InitializeUserDataType", e.GetMessageParams()[0].GetAsUTF8());
    }
    // Any traversal but NEXT is refused; the one message parameter is the direction, "1" for
    // DSI_DIR_FIRST.
    DSITest::ExpectThrows<DSIException>([&] { source.Move(DSI_DIR_FIRST, 0); }, Support::DIAG_HY000, 2,
                                        "ResultSetTraverseDirNotSupported", {"1"});
    Cell cell(-9);
    // The table name is a valid metadata tag but no column of the type-info result.
    EXPECT_THROW(source.GetMetadata(DSI_TABLE_NAME_COLUMN_TAG, cell.Get(), 0, -1), BadColumnException);
}
} // namespace
} // namespace ZEVO_UNITY_ID
