/*
 * Passes the arguments of a columns call on to the metadata helper. The base class owns the
 * helper, while m_helper keeps a plain pointer to the same object so that it can still be
 * narrowed: at construction by the restrictions alone, and again when filters arrive.
 */
#include "zevo/DataEngine/DravoColumnsMetadataSource.h"

#include "zevo/DataEngine/DravoMetadataHelper.h"

namespace Korva
{
namespace Dravo
{
DravoColumnsMetadataSource::DravoColumnsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                       Support::AutoPtr<DravoMetadataHelper> in_helper,
                                                       SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                                                       const Support::korva_wstring& in_escape)
    : DravoColumnsMetadataSource(in_restrictions, in_helper.Get(), in_helper, in_dataEngine, in_escape)
{
}

// The base is initialised before the members, and its initialiser detaches the helper. By the time
// m_helper is set io_helper is empty, so the pointer has to come in separately as in_helper.
DravoColumnsMetadataSource::DravoColumnsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                       DravoMetadataHelper* in_helper,
                                                       Support::AutoPtr<DravoMetadataHelper>& io_helper,
                                                       SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                                                       const Support::korva_wstring& in_escape)
    : DSIExtColumnsMetadataSource(in_restrictions,
                                  Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>(io_helper.Detach()),
                                  in_dataEngine),
      m_helper(in_helper), m_restrictions(in_restrictions), m_escape(in_escape)
{
    // Without filters passed down (the framework filtering nothing) the restrictions alone narrow.
    m_helper->Narrow(m_restrictions, {}, m_escape, true);
}

void DravoColumnsMetadataSource::PassdownFilters(std::vector<DSI::DSIMetadataFilter*>& io_filters)
{
    // The base receives io_filters by non-const reference and may change the list, so the helper
    // reads it first.
    m_helper->Narrow(m_restrictions, io_filters, m_escape, true);
    DSIExtColumnsMetadataSource::PassdownFilters(io_filters);
}
} // namespace Dravo
} // namespace Korva
