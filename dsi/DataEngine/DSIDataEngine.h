// Base of every data store's data engine: fixes the catalog pipeline (filters, restriction
// map, row source, output columns, filtered result) and leaves the row sources and the
// preparation of SQL text to the data store.
#ifndef KORVA_DSI_DSIDATAENGINE_H
#define KORVA_DSI_DSIDATAENGINE_H

#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"
#include "dsi/DataEngine/IDataEngine.h"

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace DSI
{
class DSIMetadataFilter;
class DSIMetadataSource;
class DSIOutputMetadataColumn;
class IStatement;

class DSIDataEngine : public IDataEngine
{
public:
    explicit DSIDataEngine(IStatement* in_statement);

    ~DSIDataEngine() override;

    IResult* MakeNewMetadataResult(DSIMetadataTableID in_tableId,
                                   const std::vector<Support::Variant>& in_arguments,
                                   const Support::korva_wstring& in_escape,
                                   const Support::korva_wstring& in_quote, bool in_isMetadataId) override;

    // The data store's row source for the id, or null for none (an empty source is used).
    virtual DSIMetadataSource* MakeNewMetadataTable(DSIMetadataTableID in_tableId,
                                                    DSIMetadataRestrictions& in_restrictions,
                                                    const Support::korva_wstring& in_escape,
                                                    const Support::korva_wstring& in_quote,
                                                    bool in_isMetadataId) = 0;

    // Chooses and builds the result; takes over the source and the vectors' elements.
    virtual IResult* GetMetadataResultImplementation(DSIMetadataTableID in_tableId,
                                                     DSIMetadataRestrictions& in_restrictions,
                                                     DSIMetadataSource* in_source,
                                                     std::vector<DSIOutputMetadataColumn*>& io_columns,
                                                     std::vector<DSIMetadataFilter*>& io_filters);

    virtual bool IsODBCVersion3() { return m_isODBCV3; }

protected:
    Support::ILogger* GetLog();

    // Reads the environment's ODBC version; only 2 counts as ODBC 2.
    void DetermineODBCVer();

    // Driver property 22 equal to 1; read afresh on every call.
    bool ShouldPerformFiltering() const;

    // Every argument as a 16-bit integer, mapped by ProcessFilterValue.
    std::vector<Support::Variant> MapTypeValuesIfNecessary(const std::vector<Support::Variant>& in_arguments);

    // The date, time and timestamp codes of the application's ODBC version.
    korva_int16 ProcessFilterValue(korva_int16 in_value);

    IStatement* m_statement;

private:
    DSIDataEngine(const DSIDataEngine&) = delete;
    DSIDataEngine& operator=(const DSIDataEngine&) = delete;

    bool m_isODBCV3;
};
} // namespace DSI
} // namespace Korva

#endif
