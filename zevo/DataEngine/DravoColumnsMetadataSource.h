// The SQL engine's columns source over Zevo, which tells the metadata helper the call's schema
// and table arguments, so that the server is asked once, for what the call names.
#ifndef KORVA_DRAVO_DRAVOCOLUMNSMETADATASOURCE_H
#define KORVA_DRAVO_DRAVOCOLUMNSMETADATASOURCE_H

#include "SQLEngine/DSIExtColumnsMetadataSource.h"

namespace Korva
{
namespace Dravo
{
class DravoMetadataHelper;

class DravoColumnsMetadataSource : public SQLEngine::DSIExtColumnsMetadataSource
{
public:
    // The helper is owned by the source from here on.
    DravoColumnsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                               Support::AutoPtr<DravoMetadataHelper> in_helper,
                               SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                               const Support::korva_wstring& in_escape);

    // The pattern filters narrow the helper's walk before the source takes them.
    void PassdownFilters(std::vector<DSI::DSIMetadataFilter*>& io_filters) override;

private:
    DravoColumnsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                               DravoMetadataHelper* in_helper,
                               Support::AutoPtr<DravoMetadataHelper>& io_helper,
                               SQLEngine::DSIExtSqlDataEngine* in_dataEngine,
                               const Support::korva_wstring& in_escape);

    // The helper the base owns.
    DravoMetadataHelper* m_helper;
    DSI::DSIMetadataRestrictions m_restrictions;
    Support::korva_wstring m_escape;
};
} // namespace Dravo
} // namespace Korva

#endif
