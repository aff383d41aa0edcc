/*
 * Turns filters and some unfiltered arguments into entries of a borrowed restriction map.
 * PopulateDSIInputFilterMap() hands the generator to each filter's Accept(), which calls back the
 * Visit() for its class, and that Visit() decides whether the value is written. Selected arguments
 * follow by table id. The map is not cleared first, so a tag that is not written keeps any earlier
 * entry.
 */
#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"

#include "dsi/Catalog/IDMetadataFilter.h"
#include "dsi/Catalog/OAMetadataFilter.h"
#include "dsi/Catalog/PVMetadataFilter.h"
#include "dsi/Catalog/SmallIntMetadataFilter.h"
#include "dsi/Catalog/VLMetadataFilter.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

namespace
{
void CheckFilter(const void* in_filter)
{
    if (nullptr == in_filter)
    {
        throw DSIException(korva_wstring("InvalidFilterInMetadataRestrictionGenerator"), -1, -1);
    }
}
} // namespace

DSIMetadataRestrictionGenerator::DSIMetadataRestrictionGenerator(DSIMetadataRestrictions& io_restrictions,
                                                                 bool in_frameworkFilters)
    : m_restrictions(io_restrictions), m_frameworkFilters(in_frameworkFilters)
{
}

void DSIMetadataRestrictionGenerator::Write(DSIOutputMetadataColumnTag in_tag, const korva_wstring& in_value)
{
    // The last write to a tag wins.
    m_restrictions[in_tag] = in_value;
}

void DSIMetadataRestrictionGenerator::WriteUInt16Argument(DSIOutputMetadataColumnTag in_tag,
                                                          const Support::Variant& in_argument)
{
    Write(in_tag, Support::NumberConverter::ConvertUInt16ToWString(in_argument.GetUInt16Value()));
}

// A filter that arrives as the base type passes the null check but adds no restriction.
void DSIMetadataRestrictionGenerator::Visit(const DSIMetadataFilter* in_filter)
{
    CheckFilter(in_filter);
}

// Written whether or not the framework filters, as long as the filter is not null.
void DSIMetadataRestrictionGenerator::Visit(const IDMetadataFilter* in_filter)
{
    CheckFilter(in_filter);
    if (!in_filter->IsNull())
    {
        korva_wstring value;
        in_filter->GetStringFilterValue(value);
        Write(in_filter->GetTag(), value);
    }
}

void DSIMetadataRestrictionGenerator::Visit(const VLMetadataFilter* in_filter)
{
    CheckFilter(in_filter);
    // With framework filtering on, the table type restriction is withheld from the row source.
    if (m_frameworkFilters)
    {
        return;
    }
    korva_wstring value;
    in_filter->GetStringFilterValue(value);
    if (!(value == korva_wstring()))
    {
        Write(in_filter->GetTag(), value);
    }
}

// Written in both modes as decimal text, so a value of 2 becomes "2".
void DSIMetadataRestrictionGenerator::Visit(const SmallIntMetadataFilter* in_filter)
{
    CheckFilter(in_filter);
    Write(in_filter->GetTag(),
          Support::NumberConverter::ConvertInt16ToWString(in_filter->GetInt16FilterValue()));
}

void DSIMetadataRestrictionGenerator::Visit(const PVMetadataFilter* in_filter)
{
    CheckFilter(in_filter);
    // A search pattern is not an exact value, so it is handed down only if the framework does not
    // filter. A PV value without a pattern is written in both modes.
    if (in_filter->IsNull() || (m_frameworkFilters && in_filter->HasSearchPattern()))
    {
        return;
    }
    korva_wstring value;
    in_filter->GetStringFilterValue(value);
    Write(in_filter->GetTag(), value);
}

void DSIMetadataRestrictionGenerator::Visit(const OAMetadataFilter* in_filter)
{
    CheckFilter(in_filter);
    korva_wstring value;
    in_filter->GetStringFilterValue(value);
    // A value equal to a default-constructed string adds no entry.
    if (!(value == korva_wstring()))
    {
        Write(in_filter->GetTag(), value);
    }
}

void DSIMetadataRestrictionGenerator::PopulateDSIInputFilterMap(
    DSIMetadataTableID in_tableId, const std::vector<Support::Variant>& in_arguments,
    const std::vector<DSIMetadataFilter*>& in_filters)
{
    for (DSIMetadataFilter* filter : in_filters)
    {
        if (nullptr == filter)
        {
            // The cast selects the base overload, which throws, so Accept() is never called on a
            // null pointer.
            Visit(static_cast<const DSIMetadataFilter*>(nullptr));
        }
        filter->Accept(*this);
    }
    // Runs after the filters, so these writes would replace a filter's value under the same tag.
    switch (in_tableId)
    {
    case DSI_STATISTICS_METADATA:
        WriteUInt16Argument(DSI_UNIQUE_ARGUMENT_TAG, in_arguments.at(3));
        WriteUInt16Argument(DSI_RESERVED_ARGUMENT_TAG, in_arguments.at(4));
        break;
    case DSI_SPECIAL_COLUMNS_METADATA:
        WriteUInt16Argument(DSI_IDENTIFIER_TYPE_ARGUMENT_TAG, in_arguments.at(0));
        WriteUInt16Argument(DSI_NULLABLE_ARGUMENT_TAG, in_arguments.at(5));
        break;
    case DSI_SCHEMAONLY_METADATA:
        // Written even when the catalog is the null string.
        Write(DSI_CATALOG_NAME_COLUMN_TAG, in_arguments.at(0).GetWStringValue());
        break;
    default:
        break;
    }
}
} // namespace DSI
} // namespace Korva
