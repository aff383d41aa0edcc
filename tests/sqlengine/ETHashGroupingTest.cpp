// Grouping without order (GROUP BY, DISTINCT): rows with equal keys brought together by hashing,
// every row kept whole, the groups in the order they were met; equality as the key comparators
// decide it for each type (-0 and 0, NULLs, text widths); and the sort in its place when a key
// cannot be hashed (a store's collation, long values, exact numerics), the rows outgrow memory or
// the group table does not fit the budget.
#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "dsi/Data/DSICollatingSequence.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/SwapManager.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/DSIExtUnicodeCollator.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/EncodingInfo.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/TDWDate.h"

#include "RowStoreEngineDoubles.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::SQLEngine;
using namespace Korva::RowStoreTest;

namespace
{
// A stored value: its bytes, or NULL.
typedef std::optional<std::string> Value;

template <typename T> Value Of(T in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

Value Text(const std::string& in_text)
{
    return in_text;
}

// ASCII text in the wide encoding the rows keep wide text in.
Value Wide(const std::string& in_text)
{
    const Support::EncodingType encoding = Support::korva_wstring::s_databaseWCharEncoding;
    const int unit = std::max(1, Support::EncodingInfo::GetNumBytesInCodeUnit(encoding));
    const bool bigEndian = (Support::ENC_UTF16_BE == encoding) || (Support::ENC_UTF32_BE == encoding);
    std::string bytes;
    for (char c : in_text)
    {
        for (int at = 0; at < unit; ++at)
        {
            bytes.push_back((at == (bigEndian ? unit - 1 : 0)) ? c : '\0');
        }
    }
    return bytes;
}

// Text compared without case, as a data store may collate it.
class CaseBlindFactory : public DSIExtCollatorFactory
{
public:
    Support::SharedPtr<ICollator> CreateCustomCollator(const DSICollatingSequence&,
                                                       Support::EncodingType in_encoding) override
    {
        DSICollatingSequence sequence;
        sequence.m_language = "en";
        sequence.m_selector = 1;
        sequence.m_isCaseSensitive = false;
        sequence.m_isAccentSensitive = true;
        return Support::SharedPtr<ICollator>(new DSIExtUnicodeCollator(sequence, in_encoding));
    }
};

class CaseBlindProvider : public DSIExtCustomBehaviorProvider
{
public:
    CaseBlindProvider() { SetCollatorFactory(new CaseBlindFactory()); }
};

// A table of one key column and a row-number column, grouped without order.
class GroupFixture
{
public:
    GroupFixture(ColumnSpec in_key, korva_uint32 in_blockSize, korva_uint64 in_residentBlocks,
                 DSIExtCustomBehaviorProvider* in_provider = nullptr)
        : m_columns(MakeColumns({in_key, {SQL_INTEGER, 0}})), m_provider(in_provider)
    {
        m_table.reset(new ETSortedTemporaryTable(
            {SESortSpec{0, true}},
            Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(m_columns.get(), nullptr, false)),
            nullptr, 2, in_blockSize, 4, m_cancel, in_provider, 1, in_residentBlocks));
        m_key.CreateSqlData(m_columns->GetColumn(0)->GetMetadata(), true);
        m_number.CreateSqlData(m_columns->GetColumn(1)->GetMetadata(), true);
    }

    bool CanHash()
    {
        return ETSortedTemporaryTable::CanGroupByHash({SESortSpec{0, true}}, m_columns.get(), m_provider);
    }

    void Add(const Value& in_value)
    {
        m_table->AppendRow(true);
        Support::SqlData* key = m_key.GetSqlData();
        key->SetNull(!in_value.has_value());
        if (in_value)
        {
            key->SetLength(static_cast<korva_uint32>(in_value->size()));
            std::memcpy(key->GetBuffer(), in_value->data(), in_value->size());
        }
        m_table->WriteData(0, key, 0);
        Support::SqlData* number = m_number.GetSqlData();
        number->SetNull(false);
        *static_cast<korva_int32*>(number->GetBuffer()) = static_cast<korva_int32>(m_values.size());
        m_table->WriteData(1, number, 0);
        m_values.push_back(in_value);
    }

    // The row numbers in the order the table gives them; each row's key must be the one written
    // with its number.
    std::vector<korva_int32> ReadNumbers()
    {
        std::vector<korva_int32> numbers;
        while (m_table->Move(DSI_DIR_NEXT, 0))
        {
            Support::SqlData* key = m_key.GetSqlData();
            Support::SqlData* number = m_number.GetSqlData();
            key->SetNull(false);
            number->SetNull(false);
            m_table->RetrieveData(0, key, 0, -1);
            m_table->RetrieveData(1, number, 0, -1);
            const korva_int32 row = *static_cast<korva_int32*>(number->GetBuffer());
            const Value read = key->IsNull()
                                   ? Value()
                                   : Value(std::string(static_cast<const char*>(key->GetBuffer()),
                                                       m_values.at(row) ? m_values[row]->size() : 0));
            EXPECT_EQ(m_values.at(row), read) << "row " << row << " lost its key";
            numbers.push_back(row);
        }
        return numbers;
    }

    std::atomic<bool> m_cancel{false};
    std::unique_ptr<DSIResultSetColumns> m_columns;
    DSIExtCustomBehaviorProvider* m_provider;
    std::unique_ptr<ETSortedTemporaryTable> m_table;
    ETDataRequest m_key;
    ETDataRequest m_number;
    std::vector<Value> m_values;
};

// Checks that the rows read are every row written once, that each group's rows follow each other
// (groups by in_groupOf, the expected group of each row), and, when asked, that the groups come in
// the order they were met and each group's rows in their own order.
void ExpectGrouped(const std::vector<korva_int32>& in_numbers, const std::vector<int>& in_groupOf,
                   bool in_isFirstMetOrder)
{
    std::vector<korva_int32> sorted(in_numbers);
    std::sort(sorted.begin(), sorted.end());
    std::vector<korva_int32> all(in_groupOf.size());
    for (size_t row = 0; row < all.size(); ++row)
    {
        all[row] = static_cast<korva_int32>(row);
    }
    ASSERT_EQ(all, sorted) << "rows lost or repeated";
    std::set<int> closed;
    std::vector<int> groupOrder;
    for (size_t at = 0; at < in_numbers.size(); ++at)
    {
        const int group = in_groupOf[in_numbers[at]];
        if ((0 == at) || (group != in_groupOf[in_numbers[at - 1]]))
        {
            EXPECT_TRUE(closed.insert(group).second) << "group " << group << " comes back at " << at;
            groupOrder.push_back(group);
        }
    }
    if (in_isFirstMetOrder)
    {
        std::vector<int> met;
        for (int group : in_groupOf)
        {
            if (met.end() == std::find(met.begin(), met.end(), group))
            {
                met.push_back(group);
            }
        }
        EXPECT_EQ(met, groupOrder);
        EXPECT_TRUE(std::is_sorted(in_numbers.begin(), in_numbers.end(),
                                   [&](korva_int32 in_lhs, korva_int32 in_rhs)
                                   {
                                       const int lhs = in_groupOf[in_lhs];
                                       const int rhs = in_groupOf[in_rhs];
                                       return (lhs == rhs) && (in_lhs < in_rhs);
                                   }))
            << "a group's rows left their order";
    }
}

class HashGroupingTest : public ::testing::Test
{
protected:
    SwapScope m_swap;
    MemoryScope m_memory{64 << 20};
};

// One case: a key type, values and the group each value belongs to by its comparator.
struct KeyCase
{
    const char* m_name;
    ColumnSpec m_key;
    std::vector<std::pair<Value, int>> m_values;
    bool m_canHash;
    bool m_isCaseBlind;
};

class KeyTypeTest : public HashGroupingTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyTypeTest, EqualKeysEndUpTogether)
{
    const KeyCase& c = GetParam();
    CaseBlindProvider caseBlind;
    GroupFixture fixture(c.m_key, 65536, 64, c.m_isCaseBlind ? &caseBlind : nullptr);
    EXPECT_EQ(c.m_canHash, fixture.CanHash()) << c.m_name;
    std::vector<int> groupOf;
    // Each value several times, interleaved, so that no group starts out together.
    for (int round = 0; round < 3; ++round)
    {
        for (const auto& value : c.m_values)
        {
            fixture.Add(value.first);
            groupOf.push_back(value.second);
        }
    }
    fixture.m_table->Group();
    ExpectGrouped(fixture.ReadNumbers(), groupOf, c.m_canHash);
}

const KeyCase KEY_CASES[] = {
    {"integers and NULL",
     {SQL_INTEGER, 0},
     {{Of<korva_int32>(7), 0}, {Value(), 1}, {Of<korva_int32>(-7), 2}, {Of<korva_int32>(0), 3}},
     true,
     false},
    {"bigints",
     {SQL_BIGINT, 0},
     {{Of<korva_int64>(1LL << 40), 0}, {Of<korva_int64>(1), 1}, {Of<korva_int64>((1LL << 40) + 1), 2}},
     true,
     false},
    {"doubles: -0 equals 0",
     {SQL_DOUBLE, 0},
     {{Of<double>(0.0), 0}, {Of<double>(1.5), 1}, {Of<double>(-0.0), 0}, {Value(), 2}, {Of<double>(-1.5), 3}},
     true,
     false},
    {"reals: -0 equals 0",
     {SQL_REAL, 0},
     {{Of<float>(-0.0f), 0}, {Of<float>(2.0f), 1}, {Of<float>(0.0f), 0}},
     true,
     false},
    {"doubles: every NaN is one value, apart from the numbers around it",
     {SQL_DOUBLE, 0},
     {{Of<double>(5.0), 0},
      {Of<double>(std::numeric_limits<double>::quiet_NaN()), 1},
      {Of<double>(1.0), 2},
      {Of<double>(-std::numeric_limits<double>::quiet_NaN()), 1},
      {Of<double>(std::numeric_limits<double>::infinity()), 3},
      {Value(), 4}},
     true,
     false},
    {"reals: NaN apart from infinity",
     {SQL_REAL, 0},
     {{Of<float>(std::numeric_limits<float>::quiet_NaN()), 0},
      {Of<float>(std::numeric_limits<float>::infinity()), 1},
      {Of<float>(3.0f), 2}},
     true,
     false},
    {"text: empty is not NULL, trailing spaces do not count, a tab does",
     {SQL_VARCHAR, 8},
     {{Text("a"), 0},
      {Text(""), 1},
      {Value(), 2},
      {Text("a "), 0},
      {Text("ab"), 3},
      {Text("A"), 4},
      {Text("   "), 1},
      {Text("a\t"), 5},
      {Text("a   "), 0}},
     true,
     false},
    {"wide text by code unit, trailing spaces do not count",
     {SQL_WVARCHAR, 8},
     {{Wide("ab"), 0}, {Wide("a"), 1}, {Wide(""), 2}, {Value(), 3}, {Wide("AB"), 4}, {Wide("ab  "), 0}},
     true,
     false},
    {"binary",
     {SQL_VARBINARY, 8},
     {{Text(std::string("\0\1", 2)), 0}, {Text(std::string("\0", 1)), 1}, {Text(""), 2}, {Value(), 3}},
     true,
     false},
    {"dates",
     {SQL_TYPE_DATE, 0},
     {{Of(Support::TDWDate(2024, 2, 29)), 0}, {Of(Support::TDWDate(2024, 3, 1)), 1}, {Value(), 2}},
     true,
     false},
    {"text under a store's collation: the sort decides",
     {SQL_VARCHAR, 8},
     {{Text("a"), 0}, {Text("B"), 1}, {Text("A"), 0}, {Text("b"), 1}, {Value(), 2}},
     false,
     true},
    {"wide text under a store's collation",
     {SQL_WVARCHAR, 8},
     {{Wide("xy"), 0}, {Wide("XY"), 0}, {Wide("x"), 1}},
     false,
     true},
    {"long text: the rows keep only its start",
     {SQL_LONGVARCHAR, 0},
     {{Text("long"), 0}, {Text("other"), 1}},
     false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Types, KeyTypeTest, ::testing::ValuesIn(KEY_CASES),
                         [](const ::testing::TestParamInfo<KeyCase>& in_info)
                         { return "case" + std::to_string(in_info.index); });

// Exact numerics may store one value in several forms: they are sorted, never hashed.
TEST_F(HashGroupingTest, ExactNumericsAreNotHashed)
{
    for (korva_int16 type : {SQL_DECIMAL, SQL_NUMERIC})
    {
        GroupFixture fixture({type, 0}, 65536, 64);
        EXPECT_FALSE(fixture.CanHash()) << type;
    }
}

// Many rows over many blocks, all resident: one group table, each row moved once.
TEST_F(HashGroupingTest, ManyBlocksGroupInPlaceInTheOrderMet)
{
    std::mt19937 random(5);
    GroupFixture fixture({SQL_INTEGER, 0}, 4096, 1024);
    std::vector<int> groupOf;
    for (int row = 0; row < 60000; ++row)
    {
        const int key = static_cast<int>(random() % 5000);
        if (0 == key % 97)
        {
            fixture.Add(Value());
            groupOf.push_back(-1);
            continue;
        }
        fixture.Add(Of<korva_int32>(key));
        groupOf.push_back(key);
    }
    ASSERT_GT(fixture.m_table->GetSwapManager()->GetBlockCount(), 100u);
    SwapManager* before = fixture.m_table->GetSwapManager();
    fixture.m_table->Group();
    EXPECT_EQ(before, fixture.m_table->GetSwapManager());
    EXPECT_EQ(0u, m_swap.FileCount());
    ExpectGrouped(fixture.ReadNumbers(), groupOf, true);
    // The table reads again from its first row, in every direction a plain table serves.
    EXPECT_TRUE(fixture.m_table->Move(DSI_DIR_FIRST, 0));
    EXPECT_TRUE(fixture.m_table->Move(DSI_DIR_ABSOLUTE, 59999));
    EXPECT_FALSE(fixture.m_table->Move(DSI_DIR_NEXT, 0));
}

// Rows beyond the resident blocks went to the swap file: the sort groups them (and orders them).
TEST_F(HashGroupingTest, RowsThatSpilledAreSorted)
{
    GroupFixture fixture({SQL_INTEGER, 0}, 4096, 4);
    std::vector<int> groupOf;
    for (int row = 0; row < 5000; ++row)
    {
        const int key = (row * 7919) % 300;
        fixture.Add(Of<korva_int32>(key));
        groupOf.push_back(key);
    }
    ASSERT_GE(m_swap.FileCount(), 1u);
    fixture.m_table->Group();
    const std::vector<korva_int32> numbers = fixture.ReadNumbers();
    ExpectGrouped(numbers, groupOf, false);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end(),
                               [&](korva_int32 in_lhs, korva_int32 in_rhs)
                               { return groupOf[in_lhs] < groupOf[in_rhs]; }));
}

// The group table counts against what is left of the row store's budget: when the rows leave too
// little, the sort does the work in the rows' own memory.
TEST_F(HashGroupingTest, AGroupTableBeyondTheBudgetLeavesItToTheSort)
{
    const korva_uint64 rows = 3000;
    korva_uint64 blocks = 0;
    korva_uint64 charge = 0;
    {
        GroupFixture probe({SQL_INTEGER, 0}, 4096, 1024);
        const SwapManager* layout = probe.m_table->GetSwapManager();
        blocks = (rows + layout->GetRowsPerBlock() - 1) / layout->GetRowsPerBlock();
        charge = MemoryManager::GetRowBlockCharge(layout->GetLayout());
    }
    for (bool isTight : {false, true})
    {
        // Tight: the rows fit with a few bytes to spare, far less than two numbers per row.
        MemoryScope memory(static_cast<korva_uint32>(blocks * charge + (isTight ? 64 : 1 << 20)));
        GroupFixture fixture({SQL_INTEGER, 0}, 4096, 1024);
        std::vector<int> groupOf;
        for (korva_uint64 row = 0; row < rows; ++row)
        {
            const int key = static_cast<int>((row * 31) % 100);
            fixture.Add(Of<korva_int32>(key));
            groupOf.push_back(key);
        }
        fixture.m_table->Group();
        const std::vector<korva_int32> numbers = fixture.ReadNumbers();
        ExpectGrouped(numbers, groupOf, !isTight);
        if (isTight)
        {
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end(),
                                       [&](korva_int32 in_lhs, korva_int32 in_rhs)
                                       { return groupOf[in_lhs] < groupOf[in_rhs]; }));
        }
        fixture.m_table.reset();
        EXPECT_EQ(0u, memory->GetBytesInUse());
    }
}

TEST_F(HashGroupingTest, CancelStopsTheGrouping)
{
    GroupFixture fixture({SQL_INTEGER, 0}, 4096, 1024);
    for (int row = 0; row < 1000; ++row)
    {
        fixture.Add(Of<korva_int32>(row % 10));
    }
    fixture.m_cancel = true;
    EXPECT_EQ("OperationCanceled", KeyOf([&] { fixture.m_table->Group(); }));
}

TEST_F(HashGroupingTest, EmptyAndOneRowTables)
{
    GroupFixture empty({SQL_INTEGER, 0}, 4096, 1024);
    empty.m_table->Group();
    EXPECT_TRUE(empty.ReadNumbers().empty());
    GroupFixture one({SQL_INTEGER, 0}, 4096, 1024);
    one.Add(Of<korva_int32>(3));
    one.m_table->Group();
    EXPECT_EQ((std::vector<korva_int32>{0}), one.ReadNumbers());
}
} // namespace
} // namespace ZEVO_UNITY_ID
