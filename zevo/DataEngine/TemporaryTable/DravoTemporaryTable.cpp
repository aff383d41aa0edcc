#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTable.h"

#include "SQLEngine/SEInvalidOperationException.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/PlatformAbstraction/TypeConverter.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/Waits/DravoThreadWaitBound.h"

#include <sql.h>
#include <sqlext.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTemporaryTable";

template <typename Number> void AppendTempTableNumberCell(Number in_value, std::string& io_cell)
{
    if (std::isnan(in_value))
    {
        io_cell += "NaN";
        return;
    }
    if (std::isinf(in_value))
    {
        io_cell += (in_value < 0) ? "-Infinity" : "Infinity";
        return;
    }
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), in_value);
    io_cell.append(buffer, written.ptr);
}

// The session's table of that name (catalog.schema.table) is no longer the one the statement opened.
void ThrowIfDroppedSinceOpened(korva_uint64 in_current, korva_uint64 in_opened, const std::string& in_name)
{
    if (in_current != in_opened)
    {
        throw Support::ErrorException(Support::DIAG_42S02, DRAVO_COMPONENT_ID,
                                      Support::korva_wstring("TempTableDroppedSincePrepare"),
                                      {DravoUtils::FromUTF8(in_name)}, -1, -1);
    }
}
} // namespace

DravoTemporaryTable::DravoTemporaryTable(DravoStatement& in_statement, DravoSettings& in_settings,
                                         DravoMetadataCache& in_metadataCache,
                                         DravoTemporaryTableManager& in_manager,
                                         const std::string& in_catalog, const std::string& in_schema,
                                         const std::string& in_table,
                                         SQLEngine::DSIExtTableOpenType in_openType)
    : DravoTable(in_statement, in_settings, in_metadataCache, in_catalog, in_schema, in_table),
      m_manager(in_manager), m_creationNumber(0),
      m_isReader(SQLEngine::DSIEXT_TABLE_OPEN_READ_ONLY == in_openType), m_isRowStarted(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoTemporaryTable");
    // The rows written so far are loaded when the read starts (ExecuteQueryAtMostOnce), not here:
    // the engine also opens a table only to learn that it exists (DROP, CREATE), and that must
    // never depend on its rows.
    m_creationNumber = m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->GetCreationNumber();
}

DravoTemporaryTable::~DravoTemporaryTable()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoTemporaryTable");
}

std::string DravoTemporaryTable::GetZevoTableName()
{
    return m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->GetZevoName();
}

void DravoTemporaryTable::LoadWrittenRows()
{
    // Its WebHDFS requests are the statement's work: bounded by its query time-out, ended by its
    // SQLCancel.
    DravoThreadWaitBound bound(m_statement.GetWebHdfsBound(), m_statement.GetQueryTimeout(),
                               DravoWaitBound::QUERY_TIMEOUT);
    DravoLockedZevoTemporaryTable table = m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName);
    ThrowIfDroppedSinceOpened(table->GetCreationNumber(), m_creationNumber,
                              m_catalog + "." + m_schema + "." + m_tableName);
    table->LoadDataToTable(*GetZevoClient());
    // The load ran on this table's client: its own query is handed over again.
    m_isQuerySet = false;
}

void DravoTemporaryTable::ExecuteQueryAtMostOnce()
{
    if (m_isReader && !m_isQuerySet)
    {
        LoadWrittenRows();
    }
    DravoTable::ExecuteQueryAtMostOnce();
}

void DravoTemporaryTable::AppendRow()
{
    DravoLockedZevoTemporaryTable table = m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName);
    ThrowIfDroppedSinceOpened(table->GetCreationNumber(), m_creationNumber,
                              m_catalog + "." + m_schema + "." + m_tableName);
    const korva_uint16 count = table->GetColumnCount();
    m_rowCells.assign(count, std::string());
    m_isBinaryCell.assign(count, false);
    if (m_isNotNull.size() != count)
    {
        m_isNotNull.assign(count, false);
        for (korva_uint16 i = 0; i < count; ++i)
        {
            m_isNotNull[i] = table->IsNotNullColumn(i);
        }
    }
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
        if (m_isNotNull[in_column])
        {
            // Zevo would store it: the column's NOT NULL is the driver's to keep.
            const Support::korva_wstring column =
                m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->GetColumnName(in_column);
            throw Support::ErrorException(Support::DIAG_23000, DRAVO_COMPONENT_ID,
                                          Support::korva_wstring("TempTableNullIntoNotNullColumn"),
                                          {column, DravoUtils::FromUTF8(m_tableName)}, -1, -1);
        }
        // A column's default is NULL: Zevo tables have no defaults.
        cell = TEMP_TABLE_NULL_MARKER;
        m_isBinaryCell[in_column] = false;
        return false;
    }
    const Support::SqlTypeMetadata* metadata = in_data->GetMetadata();
    if (metadata->IsBinaryType())
    {
        // Zevo reads a binary cell as base64; the bytes wait for the row's end, since a long
        // value's pieces need not end on whole groups of three bytes.
        if (!m_isBinaryCell[in_column])
        {
            cell.clear();
            m_isBinaryCell[in_column] = true;
        }
        if (in_data->GetLength() > 0)
        {
            cell.append(static_cast<const char*>(in_data->GetBuffer()), in_data->GetLength());
        }
        return false;
    }
    switch (metadata->GetSqlType())
    {
    case SQL_BIT:
        cell = (*static_cast<const unsigned char*>(in_data->GetBuffer()) != 0) ? "true" : "false";
        return false;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    {
        // The general number text keeps 15 digits, too few to give back every double.
        double value = 0;
        std::memcpy(&value, in_data->GetBuffer(), sizeof(value));
        AppendApproximateCell(value, cell);
        return false;
    }
    case SQL_REAL:
    {
        float value = 0;
        std::memcpy(&value, in_data->GetBuffer(), sizeof(value));
        AppendApproximateCell(value, cell);
        return false;
    }
    default:
        break;
    }
    Support::TypeConverter::ConvertToUTF8String(in_data, m_conversionText);
    AppendEscapedCell(m_conversionText, cell);
    return false;
}

void DravoTemporaryTable::OnFinishRowUpdate()
{
    std::string row;
    for (size_t i = 0; i < m_rowCells.size(); ++i)
    {
        if (m_isBinaryCell[i])
        {
            // The base64 alphabet holds no delimiter, terminator or escape character.
            DravoUtils::AppendBase64(m_rowCells[i].data(), m_rowCells[i].size(), row);
        }
        else
        {
            row += m_rowCells[i];
        }
        row += m_settings.m_tableFieldDelimiter;
    }
    m_rowCells.clear();
    m_isBinaryCell.clear();
    m_isRowStarted = false;
    m_manager.GetLockedZevoTemporaryTable(m_schema, m_tableName)->AppendWholeRow(row);
}

void DravoTemporaryTable::OnCancelRowUpdate()
{
    m_rowCells.clear();
    m_isBinaryCell.clear();
    m_isRowStarted = false;
}

void DravoTemporaryTable::AppendApproximateCell(double in_value, std::string& io_cell)
{
    AppendTempTableNumberCell(in_value, io_cell);
}

void DravoTemporaryTable::AppendApproximateCell(float in_value, std::string& io_cell)
{
    AppendTempTableNumberCell(in_value, io_cell);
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
