/*
 * Answers each question about a result-set column with whatever the column held at that moment
 * says, keeping no copy of any answer. The pointer is read on each call, so a SetColumn between
 * two calls changes what the second one reports. The held column must be set and alive whenever
 * one of these methods runs.
 */
#include "sqlengine/AETree/AEColumnHolder.h"

namespace Korva
{
namespace SQLEngine
{
korva_uint32 AEColumnHolder::GetColumnSize()
{
    return m_column->GetColumnSize();
}

DSI::DSISearchable AEColumnHolder::GetSearchable()
{
    return m_column->GetSearchable();
}

void AEColumnHolder::GetLabel(Support::korva_wstring& out_label)
{
    m_column->GetLabel(out_label);
}

void AEColumnHolder::GetName(Support::korva_wstring& out_name)
{
    m_column->GetName(out_name);
}

void AEColumnHolder::GetTableName(Support::korva_wstring& out_tableName)
{
    m_column->GetTableName(out_tableName);
}

void AEColumnHolder::GetCatalogName(Support::korva_wstring& out_catalogName)
{
    m_column->GetCatalogName(out_catalogName);
}

void AEColumnHolder::GetSchemaName(Support::korva_wstring& out_schemaName)
{
    m_column->GetSchemaName(out_schemaName);
}

// The pointer is the held column's, so one kept across a SetColumn still belongs to the former
// column; ask again after re-pointing.
Support::SqlTypeMetadata* AEColumnHolder::GetMetadata()
{
    return m_column->GetMetadata();
}

DSI::DSIColumnMetadata* AEColumnHolder::GetColumnMetadata()
{
    return m_column->GetColumnMetadata();
}

DSI::DSIUpdatable AEColumnHolder::GetUpdatable()
{
    return m_column->GetUpdatable();
}

void AEColumnHolder::LogColumn(Support::ILogger* in_log)
{
    m_column->LogColumn(in_log);
}

bool AEColumnHolder::IsAutoUnique()
{
    return m_column->IsAutoUnique();
}

bool AEColumnHolder::IsCaseSensitive()
{
    return m_column->IsCaseSensitive();
}

DSI::DSINullable AEColumnHolder::IsNullable()
{
    return m_column->IsNullable();
}

bool AEColumnHolder::IsUnnamed()
{
    return m_column->IsUnnamed();
}

bool AEColumnHolder::IsSortable()
{
    return m_column->IsSortable();
}

korva_int32 AEColumnHolder::GetCollatingCoercibility()
{
    return m_column->GetCollatingCoercibility();
}

// The reference comes from the held column and not from the holder, so its lifetime does not
// follow the holder's.
const DSI::DSICollatingSequence& AEColumnHolder::GetCollatingSequence()
{
    return m_column->GetCollatingSequence();
}

} // namespace SQLEngine
} // namespace Korva
