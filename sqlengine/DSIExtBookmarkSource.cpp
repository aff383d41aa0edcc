/*
 * Holds the current bookmark and the comparator for a data store's bookmark stream. The derived
 * class sets the bookmark as it moves, and GetBookmark refuses to answer while none is set.
 */
#include "sqlengine/DSIExtBookmarkSource.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtBookmarkSource::DSIExtBookmarkSource(const IBookmarkComparator* in_comparator)
    : m_currentBookmark(nullptr), m_comparator(in_comparator)
{
    if (nullptr == m_comparator)
    {
        PSThrow::InvalidOperation("DSIExtBookmarkSource", "DSIExtBookmarkSource", __LINE__);
    }
}

DSIExtBookmarkSource::~DSIExtBookmarkSource() {}

const unsigned char* DSIExtBookmarkSource::GetBookmark() const
{
    // Null marks the state before the first move.
    if (nullptr == m_currentBookmark)
    {
        PSThrow::InvalidOperation("GetBookmark", "DSIExtBookmarkSource", __LINE__);
    }
    return m_currentBookmark;
}
} // namespace SQLEngine
} // namespace Korva
