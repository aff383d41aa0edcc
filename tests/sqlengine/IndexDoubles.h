// Test doubles of a data store's index: its description, with the seek kinds and conditions it
// takes as the test sets them.
#ifndef KORVA_TESTS_SQLENGINE_INDEXDOUBLES_H
#define KORVA_TESTS_SQLENGINE_INDEXDOUBLES_H

#include "tests/dsi/RowStoreTestSupport.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/DSIExtColumnRangeCondition.h"
#include "sqlengine/DSIExtIndex.h"
#include "sqlengine/DSIExtSeekCondition.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/IBookmarkComparator.h"
#include "sqlengine/IIndexMetadata.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Korva
{
namespace IndexTest
{
// The typed-data singletons, the value factory and the converter factory.
inline void InstallIndexTestSingletons()
{
    RowStoreTest::InstallRowStoreSingletons();
    if (nullptr == Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance)
    {
        Support::SingletonWrapperT<Support::SqlConverterFactory>::SetInstance(
            new Support::SqlConverterFactory());
    }
}

// The bytes of a fixed-size value.
template <typename T> std::string BytesOf(T in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

// A value whose bytes the test sets (std::nullopt: NULL), counting its evaluations and resets.
class HeldValue : public SQLEngine::ETValueExpr
{
public:
    explicit HeldValue(const std::optional<std::string>& in_value) : m_value(in_value) {}

    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_PARAMETER; }
    korva_uint32 GetChildCount() const override { return 0; }
    SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("HeldValue"); }

    void Open() override { m_isOpen = true; }
    void Close() override { m_isOpen = false; }
    bool IsOpen() const override { return m_isOpen; }
    void Reset() override { ++m_resets; }

    bool RetrieveData(SQLEngine::ETDataRequest& io_request) override
    {
        ++m_retrieves;
        Support::SqlData* data = io_request.GetSqlData();
        data->SetNull(!m_value);
        if (m_value)
        {
            Support::SqlTypeMetadata* type = data->GetMetadata();
            if (type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType())
            {
                data->SetLength(static_cast<korva_uint32>(m_value->size()));
            }
            std::memcpy(data->GetBuffer(), m_value->data(), m_value->size());
        }
        return false;
    }

    std::optional<std::string> m_value;
    bool m_isOpen = false;
    int m_retrieves = 0;
    int m_resets = 0;
};

// An index over columns of the given types; partial keys, ranges and every simple kind allowed
// unless the test says otherwise.
class FakeIndexMetadata : public SQLEngine::IIndexMetadata
{
public:
    explicit FakeIndexMetadata(const std::vector<RowStoreTest::ColumnSpec>& in_columns)
        : m_columnSet(RowStoreTest::MakeColumns(in_columns))
    {
        for (korva_uint16 i = 0; i < m_columnSet->GetColumnCount(); ++i)
        {
            m_columns.push_back(m_columnSet->GetColumn(i));
        }
    }

    const std::vector<DSI::IColumn*>& GetIndexColumns() const override { return m_columns; }
    bool IsPartialKeySeekSupported() const override { return m_isPartialKeySeekSupported; }
    bool IsColumnConditionTypeSupported(SQLEngine::DSIExtColumnConditionType in_type) const override
    {
        return 0 == m_refusedKinds.count(in_type);
    }
    bool AreBookmarksInOrder() const override { return m_areBookmarksInOrder; }

    DSI::DSIResultSetColumns& GetColumnSet() { return *m_columnSet; }

    bool m_isPartialKeySeekSupported = true;
    bool m_areBookmarksInOrder = true;
    std::set<SQLEngine::DSIExtColumnConditionType> m_refusedKinds;

private:
    std::unique_ptr<DSI::DSIResultSetColumns> m_columnSet;
    std::vector<DSI::IColumn*> m_columns;
};
// Bookmarks are 32-bit numbers in machine byte order.
class NumberBookmarkComparator : public SQLEngine::IBookmarkComparator
{
public:
    korva_int32 Compare(const void* in_lhs, korva_uint32, const void* in_rhs, korva_uint32) const override
    {
        korva_int32 lhs = 0;
        korva_int32 rhs = 0;
        std::memcpy(&lhs, in_lhs, sizeof(lhs));
        std::memcpy(&rhs, in_rhs, sizeof(rhs));
        return (lhs < rhs) ? -1 : ((lhs > rhs) ? 1 : 0);
    }
    korva_uint16 GetBookmarkSize() const override { return sizeof(korva_int32); }
};

// One index row: its INTEGER keys in index-column order and the bookmark of its table row.
struct IndexRow
{
    std::vector<korva_int32> m_keys;
    korva_int32 m_bookmark;
};

// An index over rows held in key order; a seek selects the rows its condition matches, reading
// the equality segments and the range or simple condition as a data store would. Counts seeks.
class FakeIndex : public SQLEngine::DSIExtIndex
{
public:
    FakeIndex(FakeIndexMetadata& in_metadata, const std::vector<IndexRow>& in_rows)
        : m_metadata(in_metadata), m_rows(in_rows)
    {
    }

    const SQLEngine::IBookmarkComparator* GetBookmarkComparator() const override { return &m_comparator; }
    const SQLEngine::IIndexMetadata& GetMetadata() const override { return m_metadata; }
    DSI::IColumns* GetColumns() override { return &m_metadata.GetColumnSet(); }
    bool GetDataNeeded(korva_uint16) override { return true; }

    bool MoveToNextRow() override
    {
        if (m_position < static_cast<int>(m_selected.size()))
        {
            ++m_position;
        }
        return m_position < static_cast<int>(m_selected.size());
    }

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32, korva_int32) override
    {
        io_data->SetNull(false);
        std::memcpy(io_data->GetBuffer(), &CurrentRow().m_keys.at(in_column), sizeof(korva_int32));
        return false;
    }

    void RepeatSeek() override
    {
        ++m_repeats;
        Select();
    }

    bool CanReturnTableBookmarks() const override { return m_canReturnTableBookmarks; }
    bool AreBookmarksInOrder() const override { return m_areBookmarksInOrder; }

    void Seek(const SQLEngine::DSIExtSeekCondition* in_condition) override
    {
        ++m_seeks;
        m_condition.reset(nullptr == in_condition ? nullptr : in_condition->Clone().Detach());
        Select();
    }

    const unsigned char* GetTableBookmark() override
    {
        return reinterpret_cast<const unsigned char*>(&CurrentRow().m_bookmark);
    }

    int m_seeks = 0;
    int m_repeats = 0;
    bool m_canReturnTableBookmarks = true;
    bool m_areBookmarksInOrder = true;

private:
    const IndexRow& CurrentRow() const
    {
        if ((m_position < 0) || (m_position >= static_cast<int>(m_selected.size())))
        {
            SQLEngine::PSThrow::InvalidOperation("CurrentRow", "FakeIndex", __LINE__);
        }
        return *m_selected[m_position];
    }

    static korva_int32 KeyOf(const SQLEngine::DSIExtKeySegment& in_segment)
    {
        korva_int32 key = 0;
        std::memcpy(&key, in_segment.m_value, sizeof(key));
        return key;
    }

    bool Matches(const IndexRow& in_row) const
    {
        if (!m_condition)
        {
            return true;
        }
        const std::vector<SQLEngine::DSIExtKeySegment>& segments = m_condition->GetEqualitySegments();
        for (std::size_t i = 0; i < segments.size(); ++i)
        {
            if ((nullptr == segments[i].m_value) || (in_row.m_keys.at(i) != KeyOf(segments[i])))
            {
                return false;
            }
        }
        if (!m_condition->HasLastColumnCondition() ||
            (SQLEngine::DSIEXT_CC_RANGE != m_condition->GetLastColumnCondition().GetConditionType()))
        {
            return true;
        }
        const SQLEngine::DSIExtColumnRangeCondition* range =
            m_condition->GetLastColumnCondition().GetAsColumnRange();
        const korva_int32 key = in_row.m_keys.at(segments.size());
        if (SQLEngine::DSIEXT_ENDPOINT_UNBOUNDED != range->GetMinimumType())
        {
            const korva_int32 low = KeyOf(range->GetMinimumSegment());
            if ((key < low) ||
                ((key == low) && (SQLEngine::DSIEXT_ENDPOINT_EXCLUSIVE == range->GetMinimumType())))
            {
                return false;
            }
        }
        if (SQLEngine::DSIEXT_ENDPOINT_UNBOUNDED != range->GetMaximumType())
        {
            const korva_int32 high = KeyOf(range->GetMaximumSegment());
            if ((key > high) ||
                ((key == high) && (SQLEngine::DSIEXT_ENDPOINT_EXCLUSIVE == range->GetMaximumType())))
            {
                return false;
            }
        }
        return true;
    }

    void Select()
    {
        m_selected.clear();
        for (const IndexRow& row : m_rows)
        {
            if (Matches(row))
            {
                m_selected.push_back(&row);
            }
        }
        m_position = -1;
    }

    FakeIndexMetadata& m_metadata;
    std::vector<IndexRow> m_rows;
    NumberBookmarkComparator m_comparator;
    std::unique_ptr<SQLEngine::DSIExtSeekCondition> m_condition;
    std::vector<const IndexRow*> m_selected;
    int m_position = -1;
};
} // namespace IndexTest
} // namespace Korva

#endif
