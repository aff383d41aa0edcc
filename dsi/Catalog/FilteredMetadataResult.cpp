/*
 * Presents a metadata source as a result set, dropping the rows that fail a filter when filtering
 * is on. Move advances the source and calls CheckRow, which loads the filters' own cells from the
 * current source row before asking for their verdict. RetrieveData then maps a column number to a
 * derived value, a source tag or a custom column of that same row. The object owns the source, the
 * filters and both column lists; Release frees them for the destructor and for a constructor that
 * fails midway.
 */
#include "dsi/Catalog/FilteredMetadataResult.h"

#include "dsi/Catalog/DSICustomMetadataColumn.h"
#include "dsi/Catalog/DSIMetadataColumns.h"
#include "dsi/Catalog/DSIMetadataFilter.h"
#include "dsi/Catalog/DSIMetadataSource.h"
#include "dsi/Catalog/DSIOutputMetadataColumn.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
// ASC_OR_DESC of SQLStatistics, counting from 0.
constexpr korva_uint16 ASC_OR_DESC_COLUMN = 9;
} // namespace

FilteredMetadataResult::FilteredMetadataResult(DSIMetadataSource* in_source,
                                               std::vector<DSIOutputMetadataColumn*>& io_columns,
                                               std::vector<DSIMetadataFilter*>& io_filters,
                                               Support::ILogger* in_log, bool in_isFiltering)
    : m_source(nullptr), m_log(in_log), m_selectColumns(nullptr), m_isSqlStatistics(false),
      m_isFiltering(in_isFiltering)
{
    if (nullptr == in_source)
    {
        throw DSIException(korva_wstring("MetadataSourceNotFound"), -1, -1);
    }
    if (m_isFiltering)
    {
        // This runs before the filters are taken over, so m_filters ends up with just what
        // PassdownFilters leaves in the vector.
        in_source->PassdownFilters(io_filters);
    }
    // Ownership changes hands from here on; if an earlier statement throws, the source and the
    // vectors are still the caller's. The member vectors are empty at this point, which is why the
    // swaps leave the caller's empty.
    m_source = in_source;
    m_outputColumns.swap(io_columns);
    m_filters.swap(io_filters);
    // A constructor that throws never reaches its destructor, so this guard does the freeing if
    // one of the next two steps fails. Dismiss has to stay the last statement.
    ScopeGuard undo([this]() { Release(); });
    m_source->GetCustomColumns(m_customColumns);
    m_selectColumns = new DSIMetadataColumns(m_outputColumns, m_customColumns);
    undo.Dismiss();
}

FilteredMetadataResult::~FilteredMetadataResult()
{
    Release();
}

void FilteredMetadataResult::Release()
{
    // Built from both column lists, so it goes before their elements do.
    delete m_selectColumns;
    m_selectColumns = nullptr;
    for (DSIMetadataFilter* filter : m_filters)
    {
        delete filter;
    }
    m_filters.clear();
    for (DSIOutputMetadataColumn* column : m_outputColumns)
    {
        delete column;
    }
    m_outputColumns.clear();
    delete m_source;
    m_source = nullptr;
    for (DSICustomMetadataColumn* column : m_customColumns)
    {
        delete column;
    }
    m_customColumns.clear();
}

void FilteredMetadataResult::CloseCursor()
{
    m_source->CloseCursor();
}

void FilteredMetadataResult::SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded)
{
    if (m_dataNeeded.size() <= in_column)
    {
        // Lower columns that were never set are filled with false: setting column 3 first gives a
        // size of 4.
        m_dataNeeded.resize(in_column + 1, false);
    }
    m_dataNeeded[in_column] = in_isDataNeeded;
}

bool FilteredMetadataResult::GetDataNeeded(korva_uint16 in_column)
{
    return (in_column < m_dataNeeded.size()) && m_dataNeeded[in_column];
}

bool FilteredMetadataResult::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data,
                                          korva_int32 in_offset, korva_int32 in_maxSize)
{
    // Tested ahead of the column lookup, so the source is not asked for this column at all.
    if (m_isSqlStatistics && (ASC_OR_DESC_COLUMN == in_column))
    {
        io_data->SetNull(true);
        return false;
    }
    if (in_column < m_outputColumns.size())
    {
        DSIOutputMetadataColumn* column = m_outputColumns[in_column];
        if (DSI_NOT_DERIVED_COLUMN != column->GetDerivedColumnID())
        {
            return GetDerivedMetadata(column->GetDerivedColumnID(), io_data, in_offset, in_maxSize);
        }
        return m_source->GetMetadata(column->GetColumnTag(), io_data, in_offset, in_maxSize);
    }
    // Custom columns are numbered straight after the output columns: with 5 output and 2 custom
    // columns, column 6 is custom entry 1 and column 7 throws. The branch above guarantees that
    // the subtraction cannot wrap.
    size_t custom = in_column - m_outputColumns.size();
    if (custom < m_customColumns.size())
    {
        return m_source->GetCustomMetadata(m_customColumns[custom]->GetCustomMetadataColumnTag(), io_data,
                                           in_offset, in_maxSize);
    }
    std::vector<korva_wstring> params;
    params.push_back(Support::NumberConverter::ConvertUInt16ToWString(in_column));
    throw BadColumnException(korva_wstring("InvalidColumnNum"), params, -1, -1);
}

void FilteredMetadataResult::MarkCell(korva_uint16)
{
    throw DSIException(korva_wstring("CellmarkingNotSupported"), -1, -1);
}

IColumns* FilteredMetadataResult::GetSelectColumns()
{
    return m_selectColumns;
}

void FilteredMetadataResult::SetCursorType(DSICursorType in_cursorType)
{
    if (DSI_FORWARD_ONLY != in_cursorType)
    {
        std::vector<korva_wstring> params;
        params.push_back(
            Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_cursorType)));
        throw DSIException(korva_wstring("CursorTypeNotSupported"), params, -1, -1);
    }
}

bool FilteredMetadataResult::CheckRow()
{
    for (DSIMetadataFilter* filter : m_filters)
    {
        // Filter() judges the filter's own cell, so the cell must be refilled for every source
        // row. The first rejection ends the loop, and a row passes when there are no filters.
        m_source->GetMetadata(filter->GetTag(), filter->GetSqlData(), 0, -1);
        if (!filter->Filter())
        {
            return false;
        }
    }
    return true;
}

bool FilteredMetadataResult::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    if (!m_isFiltering)
    {
        return m_source->Move(in_direction, in_offset);
    }
    // Rejected rows are skipped by repeating the same direction and offset until a row passes or
    // the source reports its end.
    while (m_source->Move(in_direction, in_offset))
    {
        if (CheckRow())
        {
            return true;
        }
    }
    return false;
}
} // namespace DSI
} // namespace Korva
