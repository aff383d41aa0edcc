// Test doubles of the engine pieces the row store reads: a behaviour provider with optional
// cell-comparator factory, and a source operator whose rows hold long values.
#ifndef KORVA_TESTS_SQLENGINE_ROWSTOREENGINEDOUBLES_H
#define KORVA_TESTS_SQLENGINE_ROWSTOREENGINEDOUBLES_H

#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ICellComparatorFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Korva
{
namespace RowStoreTest
{
// Answers the default collator factory and, when given, a cell-comparator factory (not owned).
class TestProvider : public SQLEngine::DSIExtCustomBehaviorProvider
{
public:
    explicit TestProvider(SQLEngine::ICellComparatorFactory* in_cellFactory = nullptr)
    {
        InitializeCollatorFactory();
        if (nullptr != in_cellFactory)
        {
            SetCellComparatorFactory(new Forwarding(in_cellFactory));
        }
    }

private:
    // The provider owns its factory; this one hands every request to the test's own.
    struct Forwarding : SQLEngine::ICellComparatorFactory
    {
        explicit Forwarding(SQLEngine::ICellComparatorFactory* in_target) : m_target(in_target) {}
        SQLEngine::ICellComparator* MakeNewCellComparator(Support::SqlTypeMetadata* in_metadata) override
        {
            return m_target->MakeNewCellComparator(in_metadata);
        }
        SQLEngine::ICellComparatorFactory* m_target;
    };
};

// A source operator over a list of rows of text values; bookmarks are 4-byte row numbers, or
// none when made without bookmarks. Values come in pieces of at most m_pieceSize bytes. Moves step
// through the rows; tests also place the cursor directly with MoveTo.
class TestSource : public SQLEngine::ETRelationalExpr
{
public:
    TestSource(bool in_hasBookmarks) : m_hasBookmarks(in_hasBookmarks) { SetCanReopenAfterClose(); }

    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_TABLE; }
    korva_uint32 GetChildCount() const override { return 0; }
    SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("TestSource"); }

    void Close() override { m_isOpen = false; }
    bool IsOpen() const override { return m_isOpen; }
    void Reset() override { m_moved = false; }
    void Open(DSI::DSICursorType) override
    {
        m_isOpen = true;
        m_moved = false;
        ++m_openCount;
    }
    korva_uint16 GetColumnCount() const override
    {
        return m_rows.empty() ? 0 : static_cast<korva_uint16>(m_rows[0].size());
    }
    korva_int32 GetRowCount() override { return static_cast<korva_int32>(m_rows.size()); }
    bool IsOffsetSupported() override { return false; }

    bool GotoBookmark(const unsigned char* in_bookmark) override
    {
        korva_int32 row = 0;
        std::memcpy(&row, in_bookmark, sizeof(row));
        MoveTo(static_cast<size_t>(row));
        return true;
    }
    void GetBookmark(unsigned char* out_bookmark) override
    {
        const korva_int32 row = static_cast<korva_int32>(m_current);
        std::memcpy(out_bookmark, &row, sizeof(row));
    }
    korva_uint16 GetBookmarkSize() override { return m_hasBookmarks ? 4 : 0; }

    // Successive calls give successive pieces of the current row's value; a request with an
    // offset, for another column or after the value was complete starts again from its offset.
    bool RetrieveData(korva_uint16 in_column, SQLEngine::ETDataRequest& io_request) override
    {
        const std::string& value = m_rows[m_current][in_column];
        if ((in_column != m_column) || (0 != io_request.GetOffset()) || !m_hasMore)
        {
            m_column = in_column;
            m_position = static_cast<size_t>(std::max(0, io_request.GetOffset()));
        }
        size_t piece = std::min(m_pieceSize, value.size() - std::min(m_position, value.size()));
        if ((0 <= io_request.GetMaxSize()) && (static_cast<size_t>(io_request.GetMaxSize()) < piece))
        {
            piece = static_cast<size_t>(io_request.GetMaxSize());
        }
        Support::SqlData* data = io_request.GetSqlData();
        data->SetNull(false);
        data->SetLength(static_cast<korva_uint32>(piece));
        if (0 != piece)
        {
            std::memcpy(data->GetBuffer(), value.data() + m_position, piece);
        }
        m_position += piece;
        m_hasMore = m_position < value.size();
        return m_hasMore;
    }

    // Makes row in_row the current one, as the operator's own cursor would.
    void MoveTo(size_t in_row)
    {
        m_current = in_row;
        m_column = 0xFFFF;
        m_position = 0;
    }

    std::vector<std::vector<std::string>> m_rows;
    int m_moveCount = 0;
    size_t m_pieceSize = 1000;
    size_t m_current = 0;
    bool m_isOpen = true;
    int m_openCount = 0;

protected:
    bool DoMove(const SQLEngine::ETMoveRequest&) override
    {
        ++m_moveCount;
        const size_t next = m_moved ? m_current + 1 : 0;
        if (next >= m_rows.size())
        {
            return false;
        }
        MoveTo(next);
        m_moved = true;
        return true;
    }

private:
    bool m_moved = false;
    bool m_hasBookmarks;
    korva_uint16 m_column = 0xFFFF;
    size_t m_position = 0;
    bool m_hasMore = false;
};
} // namespace RowStoreTest
} // namespace Korva

#endif
