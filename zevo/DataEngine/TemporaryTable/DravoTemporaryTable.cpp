#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTable.h"

#include "SQLEngine/SEInvalidOperationException.h"
#include "support/ILogger.h"
#include "support/PlatformAbstraction/TypeConverter.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/Core/DravoStatement.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTemporaryTable";
} // namespace

DravoTemporaryTable::DravoTemporaryTable(DravoStatement& in_statement, DravoSettings& in_settings,
                                         DravoMetadataCache& in_metadataCache,
                                         DravoTemporaryTableManager& in_manager,
                                         const std::string& in_catalog, const std::string& in_schema,
                                         const std::string& in_table,
                                         SQLEngine::DSIExtTableOpenType in_openType)
    : DravoTable(in_statement, in_settings, in_metadataCache, in_catalog, in_schema, in_table),
      m_manager(in_manager), m_isRowStarted(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoTemporaryTable");
    if (SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY == in_openType)
    {
        // A reader sees every row inserted so far.
        m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->LoadDataToTable(*GetZevoClient());
    }
}

DravoTemporaryTable::~DravoTemporaryTable()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoTemporaryTable");
}

std::string DravoTemporaryTable::GetZevoTableName()
{
    return m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->GetZevoName();
}

void DravoTemporaryTable::AppendRow()
{
    const korva_uint16 count = m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->GetColumnCount();
    m_rowCells.assign(count, std::string());
    m_isRowStarted = true;
}

bool DravoTemporaryTable::WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32,
                                    bool in_isDefault)
{
    if (!m_isRowStarted || in_column >= m_rowCells.size())
    {
        // The engine writes only columns of a row it started.
        throw SQLEngine::SEInvalidOperationException(
            Support::SI_EK_INVALID_OPR, {Support::korva_wstring("WriteData"), Support::korva_wstring(CLS),
                                         Support::korva_wstring(std::to_string(__LINE__).c_str())});
    }
    std::string& cell = m_rowCells[in_column];
    if (in_isDefault || (nullptr == in_data) || in_data->IsNull())
    {
        // A column's default is NULL: Zevo tables have no defaults.
        cell = TEMP_TABLE_NULL_MARKER;
        return false;
    }
    if (SQL_BIT == in_data->GetMetadata()->GetSqlType())
    {
        cell = (*static_cast<const unsigned char*>(in_data->GetBuffer()) != 0) ? "true" : "false";
        return false;
    }
    Support::TypeConverter::ConvertToUTF8String(in_data, m_conversionText);
    AppendEscapedCell(m_conversionText, cell);
    return false;
}

void DravoTemporaryTable::OnFinishRowUpdate()
{
    std::string row;
    for (const std::string& cell : m_rowCells)
    {
        row += cell;
        row += m_settings.m_tableFieldDelimiter;
    }
    m_rowCells.clear();
    m_isRowStarted = false;
    m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->AppendWholeRow(row);
}

void DravoTemporaryTable::OnCancelRowUpdate()
{
    m_rowCells.clear();
    m_isRowStarted = false;
}

void DravoTemporaryTable::AppendEscapedCell(const std::string& in_text, std::string& io_cell)
{
    io_cell.reserve(io_cell.size() + in_text.size());
    for (char c : in_text)
    {
        if (c == TEMP_TABLE_ESCAPE_CHAR || c == '\t' || c == '\n' || c == '\r')
        {
            io_cell += TEMP_TABLE_ESCAPE_CHAR;
        }
        io_cell += c;
    }
}
} // namespace Dravo
} // namespace Korva
