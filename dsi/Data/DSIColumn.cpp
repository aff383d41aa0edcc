#include "dsi/Data/DSIColumn.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "support/ILogger.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

DSIColumn::DSIColumn(Support::SqlTypeMetadata* in_metadata, DSIColumnMetadata* in_columnMetadata)
    : m_metadata(in_metadata), m_columnMetadata(in_columnMetadata)
{
}

DSIColumn::~DSIColumn()
{
    delete m_metadata;
    delete m_columnMetadata;
}

korva_uint32 DSIColumn::GetColumnSize()
{
    return m_metadata->GetColumnSize(m_columnMetadata->m_columnLength);
}

DSISearchable DSIColumn::GetSearchable()
{
    return m_columnMetadata->m_searchable;
}

void DSIColumn::GetLabel(korva_wstring& out_label)
{
    out_label = m_columnMetadata->m_label;
}

void DSIColumn::GetName(korva_wstring& out_name)
{
    out_name = m_columnMetadata->m_name;
}

void DSIColumn::GetTableName(korva_wstring& out_tableName)
{
    out_tableName = m_columnMetadata->m_tableName;
}

void DSIColumn::GetCatalogName(korva_wstring& out_catalogName)
{
    out_catalogName = m_columnMetadata->m_catalogName;
}

void DSIColumn::GetSchemaName(korva_wstring& out_schemaName)
{
    out_schemaName = m_columnMetadata->m_schemaName;
}

Support::SqlTypeMetadata* DSIColumn::GetMetadata()
{
    return m_metadata;
}

DSIColumnMetadata* DSIColumn::GetColumnMetadata()
{
    return m_columnMetadata;
}

DSIUpdatable DSIColumn::GetUpdatable()
{
    return m_columnMetadata->m_updatable;
}

void DSIColumn::LogColumn(Support::ILogger* in_log)
{
    if (Support::LOG_TRACE <= in_log->GetLogLevel())
    {
        in_log->LogFunctionEntrance("Korva::DSI", "DSIColumn", "LogColumn");
    }
    // Names come from the data store: they are data, never a format.
    const std::string nameLine = "\tName: " + m_columnMetadata->m_name.GetAsUTF8();
    in_log->LogTrace("Korva::DSI", "DSIColumn", "LogColumn", "%s", nameLine.c_str());
    const std::string typeLine = "\tType: " + m_metadata->GetTypeName().GetAsUTF8();
    in_log->LogTrace("Korva::DSI", "DSIColumn", "LogColumn", "%s", typeLine.c_str());
}

bool DSIColumn::IsAutoUnique()
{
    return m_columnMetadata->m_autoUnique;
}

bool DSIColumn::IsCaseSensitive()
{
    return m_columnMetadata->m_caseSensitive;
}

DSINullable DSIColumn::IsNullable()
{
    return m_columnMetadata->m_nullable;
}

bool DSIColumn::IsUnnamed()
{
    return m_columnMetadata->m_unnamed;
}

bool DSIColumn::IsSortable()
{
    return m_columnMetadata->m_sortable;
}

korva_int32 DSIColumn::GetCollatingCoercibility()
{
    return m_columnMetadata->m_collatingCoercibility;
}

const DSICollatingSequence& DSIColumn::GetCollatingSequence()
{
    return m_columnMetadata->m_collatingSequence;
}
} // namespace DSI
} // namespace Korva
