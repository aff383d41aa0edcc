/*
 * Narrows the metadata helper to the tables a catalog call asks for, before any are listed.
 * Construction narrows by the restrictions alone; PassdownFilters narrows again once the framework
 * hands over its filters.
 */
#include "zevo/DataEngine/DravoTablesMetadataSource.h"

#include "zevo/DataEngine/DravoMetadataHelper.h"

namespace Korva
{
namespace Dravo
{
// The raw pointer is read here while the AutoPtr still holds the helper; the constructor delegated
// to then detaches it.
DravoTablesMetadataSource::DravoTablesMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                     Support::AutoPtr<DravoMetadataHelper> in_helper,
                                                     SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                                                     const Support::korva_wstring& in_escape)
    : DravoTablesMetadataSource(in_restrictions, in_helper.Get(), in_helper, in_dataEngine, in_escape)
{
}

// Detach hands the helper to the base class, so m_helper is a plain pointer that must not be
// deleted here. It is usable only while the base keeps the helper.
DravoTablesMetadataSource::DravoTablesMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                     DravoMetadataHelper* in_helper,
                                                     Support::AutoPtr<DravoMetadataHelper>& io_helper,
                                                     SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                                                     const Support::korva_wstring& in_escape)
    : DSIExtTablesMetadataSource(in_restrictions,
                                 Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>(io_helper.Detach()),
                                 in_dataEngine),
      m_helper(in_helper), m_restrictions(in_restrictions), m_escape(in_escape)
{
    // Without filters passed down (the framework filtering nothing) the restrictions alone narrow.
    m_helper->Narrow(m_restrictions, {}, m_escape, false);
}

void DravoTablesMetadataSource::PassdownFilters(std::vector<DSI::DSIMetadataFilter*>& io_filters)
{
    // Runs before the base call, which gets the vector by non-const reference and may change it.
    m_helper->Narrow(m_restrictions, io_filters, m_escape, false);
    DSIExtTablesMetadataSource::PassdownFilters(io_filters);
}
} // namespace Dravo
} // namespace Korva
