// The select columns of a catalog result: its standard output columns followed by the columns
// its row source adds.
#ifndef KORVA_DSI_DSIMETADATACOLUMNS_H
#define KORVA_DSI_DSIMETADATACOLUMNS_H

#include "dsi/Data/IColumns.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSICustomMetadataColumn;
class DSIOutputMetadataColumn;

class DSIMetadataColumns : public IColumns
{
public:
    // Borrows both vectors; the result that holds them owns the columns and outlives this view.
    DSIMetadataColumns(const std::vector<DSIOutputMetadataColumn*>& in_outputColumns,
                       const std::vector<DSICustomMetadataColumn*>& in_customColumns);

    ~DSIMetadataColumns() override;

    DSIMetadataColumns(const DSIMetadataColumns&) = delete;
    DSIMetadataColumns& operator=(const DSIMetadataColumns&) = delete;

    // Output columns first, then the custom ones; an index past the end throws
    // "InvalidColumnNum".
    IColumn* GetColumn(korva_uint16 in_column) override;

    korva_uint16 GetColumnCount() override;

    void LogColumns(Support::ILogger* in_log) override;

private:
    const std::vector<DSIOutputMetadataColumn*>& m_outputColumns;
    const std::vector<DSICustomMetadataColumn*>& m_customColumns;
};
} // namespace DSI
} // namespace Korva

#endif
