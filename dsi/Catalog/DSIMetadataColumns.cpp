/*
 * Presents two borrowed column vectors as one zero-based list, with the output columns at the low
 * indexes and the custom ones right after them. The vectors are held by reference, so count and
 * lookup follow their current contents.
 */
#include "dsi/Catalog/DSIMetadataColumns.h"

#include "dsi/Catalog/DSICustomMetadataColumn.h"
#include "dsi/Catalog/DSIOutputMetadataColumn.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

DSIMetadataColumns::DSIMetadataColumns(const std::vector<DSIOutputMetadataColumn*>& in_outputColumns,
                                       const std::vector<DSICustomMetadataColumn*>& in_customColumns)
    : m_outputColumns(in_outputColumns), m_customColumns(in_customColumns)
{
}

DSIMetadataColumns::~DSIMetadataColumns() {}

IColumn* DSIMetadataColumns::GetColumn(korva_uint16 in_column)
{
    if (in_column < m_outputColumns.size())
    {
        return m_outputColumns[in_column];
    }
    // The test above ensures in_column is at least the output count, so the subtraction cannot
    // wrap. With 5 output and 2 custom columns, index 6 gives custom 1, while index 7 gives 2 and
    // throws.
    size_t custom = in_column - m_outputColumns.size();
    if (custom < m_customColumns.size())
    {
        return m_customColumns[custom];
    }
    std::vector<korva_wstring> params;
    params.push_back(Support::NumberConverter::ConvertUInt16ToWString(in_column));
    throw BadColumnException(korva_wstring("InvalidColumnNum"), params, -1, -1);
}

korva_uint16 DSIMetadataColumns::GetColumnCount()
{
    return static_cast<korva_uint16>(m_outputColumns.size() + m_customColumns.size());
}

void DSIMetadataColumns::LogColumns(Support::ILogger* in_log)
{
    // Only the entrance line depends on this level; the columns receive the logger either way.
    if (in_log->GetLogLevel() > Support::LOG_DEBUG)
    {
        in_log->LogFunctionEntrance("Korva::DSI", "DSIMetadataColumns", "LogColumns");
    }
    for (DSIOutputMetadataColumn* column : m_outputColumns)
    {
        column->LogColumn(in_log);
    }
    for (DSICustomMetadataColumn* column : m_customColumns)
    {
        column->LogColumn(in_log);
    }
}
} // namespace DSI
} // namespace Korva
