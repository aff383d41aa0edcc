/*
 * Gives a source defaults for its optional features: no custom columns are added and no filters
 * are taken.
 */
#include "dsi/Catalog/DSIMetadataSource.h"

#include "dsi/Diagnostics/DSIExceptionUtilities.h"

namespace Korva
{
namespace DSI
{
DSIMetadataSource::DSIMetadataSource(const DSIMetadataRestrictions& in_restrictions)
    : m_restrictions(in_restrictions)
{
}

DSIMetadataSource::~DSIMetadataSource() {}

void DSIMetadataSource::GetCustomColumns(std::vector<DSICustomMetadataColumn*>&) {}

// A source that appends custom columns has to override this as well, or reading their cells ends
// here.
bool DSIMetadataSource::GetCustomMetadata(korva_uint16, Support::SqlData*, korva_int32, korva_int32)
{
    DSIExceptionUtilities::DSIThrowFunctionNotSupportedException();
}

void DSIMetadataSource::PassdownFilters(std::vector<DSIMetadataFilter*>&) {}
} // namespace DSI
} // namespace Korva
