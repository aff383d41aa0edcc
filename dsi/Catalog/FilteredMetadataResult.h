// The result of a catalog call: a view over a data store's row source that presents the
// standard output columns plus the source's custom columns and, when filtering, skips every
// row a filter rejects.
#ifndef KORVA_DSI_FILTEREDMETADATARESULT_H
#define KORVA_DSI_FILTEREDMETADATARESULT_H

#include "dsi/Catalog/DSIDerivedMetadataColumnID.h"
#include "dsi/Data/IResult.h"

#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace DSI
{
class DSICustomMetadataColumn;
class DSIMetadataColumns;
class DSIMetadataFilter;
class DSIMetadataSource;
class DSIOutputMetadataColumn;

class FilteredMetadataResult : public IResult
{
public:
    // Takes over the source and the elements of both vectors (left empty); a null source throws
    // "MetadataSourceNotFound". When filtering, the source first sees the filters.
    FilteredMetadataResult(DSIMetadataSource* in_source, std::vector<DSIOutputMetadataColumn*>& io_columns,
                           std::vector<DSIMetadataFilter*>& io_filters, Support::ILogger* in_log,
                           bool in_isFiltering);

    ~FilteredMetadataResult() override;

    void CloseCursor() override;
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    // Throws "CellmarkingNotSupported".
    void MarkCell(korva_uint16 in_column) override;
    DSIResultType GetResultType() override { return DSI_RESULT_SET; }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return DSI_UNKNOWN_ROW_COUNT; }
    IColumns* GetSelectColumns() override;
    // Only forward-only; anything else throws "CursorTypeNotSupported".
    void SetCursorType(DSICursorType in_cursorType) override;
    void SetFetchRowsetSize(korva_uint32) override {}
    bool Move(DSIDirection in_direction, korva_int32 in_offset) override;

    // The value of a derived column.
    virtual bool GetDerivedMetadata(DSIDerivedMetadataColumnID in_derivedId, Support::SqlData* io_data,
                                    korva_int32 in_offset, korva_int32 in_maxSize) = 0;

    // Whether the current source row passes every remaining filter.
    bool CheckRow();

    // SQLStatistics results read ASC_OR_DESC as NULL.
    void SetIsSqlStatistics(bool in_isSqlStatistics) { m_isSqlStatistics = in_isSqlStatistics; }

private:
    FilteredMetadataResult(const FilteredMetadataResult&) = delete;
    FilteredMetadataResult& operator=(const FilteredMetadataResult&) = delete;

    void Release();

    DSIMetadataSource* m_source;
    std::vector<DSIOutputMetadataColumn*> m_outputColumns;
    std::vector<DSICustomMetadataColumn*> m_customColumns;
    std::vector<DSIMetadataFilter*> m_filters;
    [[maybe_unused]] Support::ILogger* m_log;
    std::vector<bool> m_dataNeeded;
    DSIMetadataColumns* m_selectColumns;
    bool m_isSqlStatistics;
    bool m_isFiltering;
};
} // namespace DSI
} // namespace Korva

#endif
