// Base of the engine's table- and procedure-based catalog sources: it applies the catalog,
// schema and name restrictions and takes the catalog, schema and name filters over from the
// framework, so that rows are dropped before anything else is read for them.
#ifndef KORVA_SQLENGINE_DSIEXTPARTIALLYFILTEREDMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTPARTIALLYFILTEREDMETADATASOURCE_H

#include "SQLEngine/DSIExtMetadataHelper.h"
#include "dsi/Catalog/DSIMetadataSource.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtPartiallyFilteredMetadataSource : public DSI::DSIMetadataSource
{
public:
    // Takes the helper out of in_helper; none is an invalid argument. in_nameTag is TABLE_NAME or
    // PROCEDURE_NAME and decides what the helper is asked for.
    DSIExtPartiallyFilteredMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                          Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                                          DSI::DSIOutputMetadataColumnTag in_nameTag);

    ~DSIExtPartiallyFilteredMetadataSource() override;

    // Takes the catalog, schema and name filters; the others stay in the list, in order.
    void PassdownFilters(std::vector<DSI::DSIMetadataFilter*>& io_filters) override;

protected:
    // Moves to the next object that passes the restrictions and the taken filters.
    bool GetNextProcedureOrTable();

    const _Identifier& GetCurrentIdentifier() const { return m_current; }

private:
    // Whether the value passes the filter of a slot (an empty slot passes everything).
    static bool PassesFilter(DSI::DSIMetadataFilter* in_filter, const Support::korva_wstring& in_value);

    // An unset restriction passes everything; a set one must equal the value without case.
    static bool PassesRestriction(const Support::korva_wstring& in_restriction,
                                  const Support::korva_wstring& in_value);

    _Identifier m_current;
    Support::korva_wstring m_catalogRestriction;
    Support::korva_wstring m_schemaRestriction;
    Support::korva_wstring m_nameRestriction;
    Support::AutoPtr<DSIExtMetadataHelper> m_helper;
    DSI::DSIMetadataFilter* m_catalogFilter;
    DSI::DSIMetadataFilter* m_schemaFilter;
    DSI::DSIMetadataFilter* m_nameFilter;
    DSI::DSIOutputMetadataColumnTag m_nameTag;
};
} // namespace SQLEngine
} // namespace Korva

#endif
