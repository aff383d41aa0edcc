#include "SQLEngine/DSIExtPartiallyFilteredMetadataSource.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Catalog/DSIMetadataFilter.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;

DSIExtPartiallyFilteredMetadataSource::DSIExtPartiallyFilteredMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, Support::AutoPtr<DSIExtMetadataHelper> in_helper,
    DSIOutputMetadataColumnTag in_nameTag)
    : DSIMetadataSource(in_restrictions), m_helper(in_helper), m_catalogFilter(nullptr),
      m_schemaFilter(nullptr), m_nameFilter(nullptr), m_nameTag(in_nameTag)
{
    if (m_helper.IsNull())
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtPartiallyFilteredMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    m_catalogRestriction =
        DSIExtMetadataCellWriter::RestrictionOf(in_restrictions, DSI_CATALOG_NAME_COLUMN_TAG);
    m_schemaRestriction =
        DSIExtMetadataCellWriter::RestrictionOf(in_restrictions, DSI_SCHEMA_NAME_COLUMN_TAG);
    m_nameRestriction = DSIExtMetadataCellWriter::RestrictionOf(in_restrictions, in_nameTag);
}

DSIExtPartiallyFilteredMetadataSource::~DSIExtPartiallyFilteredMetadataSource()
{
    delete m_catalogFilter;
    delete m_schemaFilter;
    delete m_nameFilter;
}

void DSIExtPartiallyFilteredMetadataSource::PassdownFilters(std::vector<DSIMetadataFilter*>& io_filters)
{
    std::vector<DSIMetadataFilter*> kept;
    for (DSIMetadataFilter* filter : io_filters)
    {
        DSIMetadataFilter** slot = nullptr;
        if (DSI_CATALOG_NAME_COLUMN_TAG == filter->GetTag())
        {
            slot = &m_catalogFilter;
        }
        else if (DSI_SCHEMA_NAME_COLUMN_TAG == filter->GetTag())
        {
            slot = &m_schemaFilter;
        }
        else if (m_nameTag == filter->GetTag())
        {
            slot = &m_nameFilter;
        }
        if (nullptr == slot)
        {
            kept.push_back(filter);
            continue;
        }
        // One filter per tag is the rule; a second one replaces the first rather than leaking it.
        delete *slot;
        *slot = filter;
    }
    io_filters.swap(kept);
}

bool DSIExtPartiallyFilteredMetadataSource::PassesRestriction(const korva_wstring& in_restriction,
                                                              const korva_wstring& in_value)
{
    if (nullptr == in_restriction.GetConstBuffer())
    {
        return true;
    }
    return (nullptr != in_value.GetConstBuffer()) && in_restriction.IsEqual(in_value, false);
}

bool DSIExtPartiallyFilteredMetadataSource::PassesFilter(DSIMetadataFilter* in_filter,
                                                         const korva_wstring& in_value)
{
    if (nullptr == in_filter)
    {
        return true;
    }
    Support::SqlData* cell = in_filter->GetSqlData();
    if (nullptr == in_value.GetConstBuffer())
    {
        cell->SetNull(true);
    }
    else
    {
        DSITypeUtilities::OutputWVarCharStringData(&in_value, cell, 0, -1);
    }
    return in_filter->Filter();
}

bool DSIExtPartiallyFilteredMetadataSource::GetNextProcedureOrTable()
{
    for (;;)
    {
        bool found = false;
        m_current = _Identifier();
        if (DSI_PROCEDURE_NAME_COLUMN_TAG == m_nameTag)
        {
            found = m_helper->GetNextProcedure(m_current);
        }
        else if (DSI_TABLE_NAME_COLUMN_TAG == m_nameTag)
        {
            found = m_helper->GetNextTable(m_current);
        }
        if (!found)
        {
            return false;
        }
        if (!PassesRestriction(m_catalogRestriction, m_current.m_catalog) ||
            !PassesRestriction(m_schemaRestriction, m_current.m_schema) ||
            !PassesRestriction(m_nameRestriction, m_current.m_name))
        {
            continue;
        }
        if (!PassesFilter(m_catalogFilter, m_current.m_catalog) ||
            !PassesFilter(m_schemaFilter, m_current.m_schema) ||
            !PassesFilter(m_nameFilter, m_current.m_name))
        {
            continue;
        }
        return true;
    }
}
} // namespace SQLEngine
} // namespace Korva
