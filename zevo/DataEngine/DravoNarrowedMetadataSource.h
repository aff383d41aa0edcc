// The SQL engine's tables and columns sources over Zevo, which tell the metadata helper the
// call's schema and table arguments, so that the server is asked once, for what the call names.
#ifndef KORVA_DRAVO_DRAVONARROWEDMETADATASOURCE_H
#define KORVA_DRAVO_DRAVONARROWEDMETADATASOURCE_H

#include "SQLEngine/DSIExtColumnsMetadataSource.h"
#include "SQLEngine/DSIExtTablesMetadataSource.h"
#include "zevo/DataEngine/DravoMetadataHelper.h"

namespace Korva
{
namespace Dravo
{
// Base is the engine's source; WITH_COLUMNS asks the server for the tables' columns in the same
// request (the columns source opens every table it lists).
template <typename Base, bool WITH_COLUMNS> class DravoNarrowedMetadataSource : public Base
{
public:
    // The helper is owned by the source from here on.
    DravoNarrowedMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                Support::AutoPtr<DravoMetadataHelper> in_helper,
                                SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                                const Support::korva_wstring& in_escape)
        : DravoNarrowedMetadataSource(in_restrictions, in_helper.Get(), in_helper, in_dataEngine, in_escape)
    {
    }

    // The pattern filters narrow the helper's walk before the source takes them.
    void PassdownFilters(std::vector<DSI::DSIMetadataFilter*>& io_filters) override
    {
        m_helper->Narrow(m_restrictions, io_filters, m_escape, WITH_COLUMNS);
        Base::PassdownFilters(io_filters);
    }

private:
    // The base takes the helper before the members are set: in_helper keeps its address.
    DravoNarrowedMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                DravoMetadataHelper* in_helper,
                                Support::AutoPtr<DravoMetadataHelper>& io_helper,
                                SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                                const Support::korva_wstring& in_escape)
        : Base(in_restrictions, Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>(io_helper.Detach()),
               in_dataEngine),
          m_helper(in_helper), m_restrictions(in_restrictions), m_escape(in_escape)
    {
        // Without filters passed down (the framework filtering nothing) the restrictions alone
        // narrow.
        m_helper->Narrow(m_restrictions, {}, m_escape, WITH_COLUMNS);
    }

    // The helper the base owns.
    DravoMetadataHelper* m_helper;
    DSI::DSIMetadataRestrictions m_restrictions;
    Support::korva_wstring m_escape;
};

using DravoTablesMetadataSource = DravoNarrowedMetadataSource<SQLEngine::DSIExtTablesMetadataSource, false>;
using DravoColumnsMetadataSource = DravoNarrowedMetadataSource<SQLEngine::DSIExtColumnsMetadataSource, true>;
} // namespace Dravo
} // namespace Korva

#endif
