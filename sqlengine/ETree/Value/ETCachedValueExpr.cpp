/*
 * Serves repeated reads of one operand from a kept piece of its value, described by its start
 * offset, its length and whether the operand has more after it. RetrieveData first asks
 * MustRefresh whether that piece covers the request, refills it from the operand if not, and then
 * copies the requested part to the target. Reset and Update drop the piece, so the next read goes
 * to the operand.
 */
#include "sqlengine/ETree/Value/ETCachedValueExpr.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_CACHED_VALUE_SOURCE = "ETree/Value/ETCachedValueExpr";
}

ETCachedValueExpr::ETCachedValueExpr(Support::SharedPtr<ETValueExpr> in_operand)
    : m_isCacheValid(false), m_hasMore(false), m_cachedOffset(0), m_operand(in_operand)
{
    if (m_operand.IsNull())
    {
        PSThrow::InvalidArgument(ET_CACHED_VALUE_SOURCE, __LINE__);
    }
    m_cache.SetMaxSize(-1);
}

ETCachedValueExpr::~ETCachedValueExpr() {}

void ETCachedValueExpr::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    m_operand->AcceptVisitor(in_visitor);
}

ETNodeType ETCachedValueExpr::GetNodeType() const
{
    return ET_NT_CACHED_VALUE_EXPR;
}

korva_uint32 ETCachedValueExpr::GetChildCount() const
{
    return 1;
}

ETNode* ETCachedValueExpr::GetChild(korva_uint32 in_index)
{
    if (0 != in_index)
    {
        PSThrow::InvalidArgument(ET_CACHED_VALUE_SOURCE, __LINE__);
    }
    return m_operand.Get();
}

Support::korva_wstring ETCachedValueExpr::GetLogString() const
{
    return Support::korva_wstring("ETCachedValueExpr");
}

void ETCachedValueExpr::Close()
{
    m_operand->Close();
}

bool ETCachedValueExpr::IsOpen() const
{
    return m_operand->IsOpen();
}

void ETCachedValueExpr::Reset()
{
    // Cleared first, so the old value is gone even if the operand's Reset throws.
    ClearCache();
    m_operand->Reset();
}

void ETCachedValueExpr::Open()
{
    m_operand->Open();
}

void ETCachedValueExpr::Update()
{
    ClearCache();
    m_operand->Update();
}

bool ETCachedValueExpr::MustRefresh(korva_int32 in_offset, korva_int32 in_maxSize) const
{
    // Only bytes from m_cachedOffset onwards are held, so an earlier offset cannot be served.
    if (!m_isCacheValid || (in_offset < m_cachedOffset))
    {
        return true;
    }
    if (!m_hasMore)
    {
        return false;
    }
    // With no size limit the caller wants everything that is left, and the cache holds only part
    // of it.
    if (-1 == in_maxSize)
    {
        return true;
    }
    // With 100 bytes cached from offset 0 and more to come, a request at 60 for 40 bytes is
    // served, but one for 50 refreshes. Signed 64-bit arithmetic lets an offset beyond the piece
    // come out negative, which also refreshes.
    const korva_int64 available = static_cast<korva_int64>(m_cache.GetSqlData()->GetLength()) -
                                  (static_cast<korva_int64>(in_offset) - m_cachedOffset);
    return available < in_maxSize;
}

bool ETCachedValueExpr::RetrieveData(ETDataRequest& io_request)
{
    Support::SqlData* target = io_request.GetSqlData();
    const korva_int32 offset = io_request.GetOffset();
    const korva_int32 maxSize = io_request.GetMaxSize();
    if (MustRefresh(offset, maxSize))
    {
        m_cache.CreateSqlData(target->GetMetadata(), true);
        m_cache.GetSqlData()->SetNull(false);
        m_cache.GetSqlData()->SetLength(0);
        m_cache.SetOffset(offset);
        m_cache.SetMaxSize(maxSize);
        // Marked valid only once the operand answered, so a failed read is tried again.
        m_isCacheValid = false;
        m_hasMore = m_operand->RetrieveData(m_cache);
        m_isCacheValid = true;
        m_cachedOffset = offset;
    }

    Support::SqlData* cached = m_cache.GetSqlData();
    if (cached->IsNull())
    {
        target->SetNull(true);
        return false;
    }
    target->SetNull(false);
    const korva_int64 start = static_cast<korva_int64>(offset) - m_cachedOffset;
    const korva_int64 cachedLength = cached->GetLength();
    // A start at or past the end of a finished value gives length 0 and no more data.
    const korva_int64 available = (start >= cachedLength) ? 0 : cachedLength - start;
    korva_int64 length = available;
    bool hasMore = m_hasMore;
    if ((-1 != maxSize) && (available > maxSize))
    {
        // More remains in the cache even if the operand is finished: 100 cached bytes read with a
        // limit of 30 deliver 30 and return true.
        length = maxSize;
        hasMore = true;
    }
    target->SetLength(static_cast<korva_uint32>(length));
    // The length is read back so that the copy never exceeds what the target reports after
    // SetLength.
    length = std::min<korva_int64>(length, target->GetLength());
    if (0 != length)
    {
        std::memcpy(target->GetBuffer(), static_cast<const unsigned char*>(cached->GetBuffer()) + start,
                    static_cast<std::size_t>(length));
    }
    return hasMore;
}

ETParameter* ETCachedValueExpr::GetAsParameter()
{
    return m_operand->GetAsParameter();
}

const ETParameter* ETCachedValueExpr::GetAsParameter() const
{
    // The cast selects the const overload on the operand.
    return static_cast<const ETValueExpr*>(m_operand.Get())->GetAsParameter();
}

ETColumnRef* ETCachedValueExpr::GetAsColumnRef()
{
    return m_operand->GetAsColumnRef();
}

const ETColumnRef* ETCachedValueExpr::GetAsColumnRef() const
{
    return static_cast<const ETValueExpr*>(m_operand.Get())->GetAsColumnRef();
}

} // namespace SQLEngine
} // namespace Korva
