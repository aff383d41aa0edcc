#include "sqlengine/ETree/Relational/ETBookmarkSource.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Relational/ETIndex.h"

namespace Korva
{
namespace SQLEngine
{
ETBookmarkSource::ETBookmarkSource(const IBookmarkComparator* in_comparator)
    : DSIExtBookmarkSource(in_comparator)
{
}

ETBookmarkSource::~ETBookmarkSource() {}

const IBookmarkComparator* ETBookmarkSource::GetBookmarkComparatorHelper(const ETBookmarkSource* in_source)
{
    if (nullptr == in_source)
    {
        PSThrow::InvalidArgument("ETree/Relational/ETBookmarkSource", __LINE__);
    }
    return in_source->GetBookmarkComparator();
}

const IBookmarkComparator* ETBookmarkSource::GetBookmarkComparatorHelper(const ETIndex* in_index)
{
    if (nullptr == in_index)
    {
        PSThrow::InvalidArgument("ETree/Relational/ETBookmarkSource", __LINE__);
    }
    return in_index->GetIndex().GetBookmarkComparator();
}
} // namespace SQLEngine
} // namespace Korva
