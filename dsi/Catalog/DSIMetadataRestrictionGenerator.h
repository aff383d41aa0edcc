// Condenses a catalog call's filters and its unfiltered arguments into the restriction map a
// data store's row source may use to narrow its search. The map carries values only; nothing
// here builds query text from them.
#ifndef KORVA_DSI_DSIMETADATARESTRICTIONGENERATOR_H
#define KORVA_DSI_DSIMETADATARESTRICTIONGENERATOR_H

#include "dsi/Catalog/DSIMetadataTableID.h"
#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"
#include "support/Variant.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIMetadataFilter;
class IDMetadataFilter;
class OAMetadataFilter;
class PVMetadataFilter;
class SmallIntMetadataFilter;
class VLMetadataFilter;

class DSIMetadataRestrictionGenerator
{
public:
    // Borrows the map. in_frameworkFilters: the framework filters the rows itself afterwards,
    // so only exact values are handed down.
    DSIMetadataRestrictionGenerator(DSIMetadataRestrictions& io_restrictions, bool in_frameworkFilters);

    ~DSIMetadataRestrictionGenerator() {}

    // Each throws "InvalidFilterInMetadataRestrictionGenerator" for a null filter.
    void Visit(const DSIMetadataFilter* in_filter);
    void Visit(const IDMetadataFilter* in_filter);
    void Visit(const VLMetadataFilter* in_filter);
    void Visit(const SmallIntMetadataFilter* in_filter);
    void Visit(const PVMetadataFilter* in_filter);
    void Visit(const OAMetadataFilter* in_filter);

    void PopulateDSIInputFilterMap(DSIMetadataTableID in_tableId,
                                   const std::vector<Support::Variant>& in_arguments,
                                   const std::vector<DSIMetadataFilter*>& in_filters);

private:
    DSIMetadataRestrictionGenerator(const DSIMetadataRestrictionGenerator&) = delete;
    DSIMetadataRestrictionGenerator& operator=(const DSIMetadataRestrictionGenerator&) = delete;

    void Write(DSIOutputMetadataColumnTag in_tag, const Support::korva_wstring& in_value);

    void WriteUInt16Argument(DSIOutputMetadataColumnTag in_tag, const Support::Variant& in_argument);

    DSIMetadataRestrictions& m_restrictions;
    bool m_frameworkFilters;
};
} // namespace DSI
} // namespace Korva

#endif
