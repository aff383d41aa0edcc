#include "zevo/DataEngine/DravoSysEnvTable.h"

#include "dsi/Handles/IConnection.h"
#include "support/AttributeData.h"
#include "support/ILogger.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <cxxabi.h>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoSysEnvTable";
} // namespace

DravoSysEnvTable::DravoSysEnvTable(DravoStatement& in_statement, DravoSettings& in_settings,
                                   DravoMetadataCache& in_metadataCache, const std::string& in_catalog,
                                   const std::string& in_schema, const std::string& in_table)
    : DravoTable(in_statement, in_settings, in_metadataCache, in_catalog, in_schema, in_table),
      m_isReadingLocalRows(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoSysEnvTable");
    m_isKeyValueRows = true;
    const std::string version = in_statement.GetParentConnection()
                                    ->GetProperty(DSI::DSI_DBMS_VER)
                                    ->GetWStringValue()
                                    ->GetAsPlatformString();
    m_rowReader.AddKeyValueRow(ENV_KEY_ZEVO_VERSION, version, m_localRows);
    m_rowReader.AddKeyValueRow(ENV_KEY_ZEVO_DISTRIBUTION_VENDOR, m_settings.m_zevoDistributionVendor,
                               m_localRows);
    m_localRows.m_hasRows = true;
    m_localRows.m_numRows = 2;
}

DravoSysEnvTable::~DravoSysEnvTable() {}

void DravoSysEnvTable::GenerateZevoQL(std::string& out_query)
{
    out_query = "set -v";
}

bool DravoSysEnvTable::MoveToNextRow()
{
    DravoResultSetCurrentRowContext& context = m_currentRowContext;
    // ZevoServer1 gives at most the row limit's number of rows, local rows included.
    if ((DravoServerType::ZEVO_SERVER_1 == m_settings.m_zevoServerType) &&
        (static_cast<korva_int64>(GetCurrentRow()) >= static_cast<korva_int64>(m_settings.m_sysTblRowLimit)))
    {
        return false;
    }
    if (m_isRestartPending)
    {
        // Read again: the server's rows first, then the local ones, as the first time.
        m_isReadingLocalRows = false;
    }
    if (!m_isReadingLocalRows)
    {
        try
        {
            if (DravoTable::MoveToNextRow())
            {
                return true;
            }
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            if (!m_isServerRowsOptional)
            {
                throw;
            }
            m_serverRowsFailure = std::current_exception();
            InitializeColumnInfo();
        }
        context.m_currentBuffer = &m_localRows;
        context.m_currentRow = -1;
        m_isReadingLocalRows = true;
    }
    ++context.m_currentRow;
    if (context.m_currentRow >= m_localRows.m_numRows)
    {
        return false;
    }
    m_rowReader.ParseCurrentRow(context, true);
    return true;
}
} // namespace Dravo
} // namespace Korva
