#include "zevo/DataEngine/TemporaryTable/DravoZevoTemporaryTable.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "support/ErrorException.h"
#include "support/ScopeGuard.h"
#include "zevo/DataEngine/DravoTable.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFile.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <exception>
#include <strings.h>
#include <vector>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
// The path inside a ZevoQL string literal: the escape character and the quote are escaped, so a
// folder setting can never end the literal.
std::string ZevoTempTableQuoteLiteral(const std::string& in_text)
{
    std::string quoted = "'";
    for (char c : in_text)
    {
        if (c == '\\' || c == '\'')
        {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "'";
}

// Whether the server may have run a statement that failed: the connection was lost after it was
// written, or the wait for it ended (a time-out, a cancel). Any other failure is the server's
// answer about the statement, or came before it was sent.
bool ZevoTempTableMayHaveRun(const Support::ErrorException& in_error)
{
    switch (in_error.GetStateKey())
    {
    case Support::DIAG_08S01:
        return in_error.GetMessageKeyOrText().GetAsUTF8() != "DravoConnectionLostNotSent";
    case Support::DIAG_HYT00:
    case Support::DIAG_HY008:
        return true;
    default:
        return false;
    }
}

// What a failed statement said, for a message that quotes it: the server's words, the transport's,
// or what ended the wait.
korva_wstring ZevoTempTableFailureText(const Support::ErrorException& in_error)
{
    const std::vector<korva_wstring>& params = in_error.GetMessageParams();
    if (params.size() >= 2)
    {
        return params[1];
    }
    switch (in_error.GetStateKey())
    {
    case Support::DIAG_08S01:
        return korva_wstring("connection lost") +
               (params.empty() ? korva_wstring("") : korva_wstring(": ") + params[0]);
    case Support::DIAG_HYT00:
        return korva_wstring("time-out expired");
    case Support::DIAG_HY008:
        return korva_wstring("cancelled");
    default:
        return korva_wstring("No message available");
    }
}
} // namespace

DravoZevoTemporaryTable::DravoZevoTemporaryTable(const std::string& in_schema, const std::string& in_odbcName,
                                                 DravoTemporaryTableManager& in_manager,
                                                 HDFSFileManager& in_fileManager,
                                                 const DravoConnectionClientSource& in_connectionClient,
                                                 DravoSettings& in_settings, korva_uint64 in_creationNumber)
    : m_schemaName(in_schema), m_odbcName(in_odbcName), m_connectionClient(in_connectionClient),
      m_manager(in_manager), m_fileManager(in_fileManager), m_settings(in_settings),
      m_creationNumber(in_creationNumber), m_fileCount(0), m_columnCount(0), m_isFileCreated(false),
      m_isAtBatchStart(true), m_isZevoTableCreated(false)
{
}

DravoZevoTemporaryTable::~DravoZevoTemporaryTable()
{
    if (m_isZevoTableCreated)
    {
        try
        {
            IDravoZevoClient* client = m_connectionClient();
            // A table whose DROP may have gone through is dropped only when it is still there.
            if ((nullptr != client) && (!m_isDropUnknown || IsZevoTableListed(*client)))
            {
                DropZevoTable(*client);
            }
        }
        catch (...)
        {
            // What is left behind expires and a later session removes it.
        }
    }
    DeleteFiles();
}

korva_uint16 DravoZevoTemporaryTable::CreateTable(DSI::IColumns* in_columns, IDravoZevoClient& io_client,
                                                  DravoMetadataCache& io_metadataCache)
{
    GenerateZevoTempTableName();
    try
    {
        DravoTable::CreateTable(m_schemaName, m_zevoName, in_columns, m_settings, io_client,
                                io_metadataCache);
    }
    catch (const Support::ErrorException& e)
    {
        if (!ZevoTempTableMayHaveRun(e))
        {
            throw;
        }
        bool isListed = false;
        try
        {
            isListed = IsZevoTableListed(io_client);
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            // Cannot tell: the statement's own error is reported.
        }
        if (!isListed)
        {
            // It may still appear: the session's end drops it if it is there.
            m_manager.NoteMayHaveMade(m_schemaName, m_zevoName);
            throw;
        }
        io_metadataCache.AddTable(m_schemaName, m_zevoName);
    }
    m_isZevoTableCreated = true;
    m_columnCount = in_columns->GetColumnCount();
    m_isNotNull.assign(m_columnCount, false);
    m_columnNames.assign(m_columnCount, Support::korva_wstring());
    for (korva_uint16 i = 0; i < m_columnCount; ++i)
    {
        DSI::IColumn* column = in_columns->GetColumn(i);
        m_isNotNull[i] = DSI::DSI_NO_NULLS == column->IsNullable();
        column->GetName(m_columnNames[i]);
    }
    return m_columnCount;
}

const std::string& DravoZevoTemporaryTable::GenerateZevoTempTableName()
{
    std::string name = ZEVO_TEMP_TABLE_PREFIX;
    name += m_settings.m_sessionId;
    name += TEMP_TABLE_NAME_DELIMITER;
    name += std::to_string(GetTempTableExpiryTimestamp());
    name += TEMP_TABLE_NAME_DELIMITER;
    std::string hex;
    DravoUtils::EncodeToHex(m_schemaName, hex);
    name += hex;
    hex.clear();
    DravoUtils::EncodeToHex(m_odbcName, hex);
    name += hex;
    m_zevoName = name;
    return m_zevoName;
}

korva_uint64 DravoZevoTemporaryTable::GetTempTableExpiryTimestamp()
{
    return m_manager.GetHdfsTimestamp() + static_cast<korva_uint64>(m_settings.m_tempTableTtl) * 60000u;
}

void DravoZevoTemporaryTable::GenerateHdfsFilePath()
{
    const std::string suffix = TEMP_TABLE_NAME_DELIMITER + std::to_string(m_fileCount);
    m_loadPath = m_settings.m_hdfsTempTableDir;
    DravoUtils::Concat(m_loadPath, m_zevoName, HDFS_PATH_SEPARATOR[0]);
    m_loadPath += suffix;
    m_webHdfsPath = m_settings.m_encodedHdfsTempTableDir;
    DravoUtils::Concat(m_webHdfsPath, m_zevoName, HDFS_PATH_SEPARATOR[0]);
    m_webHdfsPath += suffix;
}

void DravoZevoTemporaryTable::CreateHDFSFile()
{
    if (m_isFileCreated)
    {
        return;
    }
    GenerateHdfsFilePath();
    m_fileManager.CreateHDFSFile(m_webHdfsPath);
    ++m_fileCount;
    m_isFileCreated = true;
}

void DravoZevoTemporaryTable::OpenCurrentFile()
{
    if (!m_currentFile)
    {
        m_currentFile = m_fileManager.OpenHDFSFile(m_webHdfsPath);
        // Made empty by CreateHDFSFile: an append whose reply is lost can then be checked.
        m_currentFile->SetLength(0);
    }
}

void DravoZevoTemporaryTable::Append(const std::string& in_text)
{
    ThrowIfLoadFailed();
    CreateHDFSFile();
    OpenCurrentFile();
    m_currentFile->Insert(in_text);
}

void DravoZevoTemporaryTable::StartAppendRow()
{
    if (m_isAtBatchStart)
    {
        m_isAtBatchStart = false;
        return;
    }
    Append(m_settings.m_tableRowTerminator);
}

void DravoZevoTemporaryTable::AppendWholeRow(const std::string& in_cells)
{
    const bool wasAtBatchStart = m_isAtBatchStart;
    const size_t bufferedBefore = m_currentFile ? m_currentFile->GetBufferedSize() : 0;
    std::string text;
    if (!m_isAtBatchStart)
    {
        text = m_settings.m_tableRowTerminator;
    }
    text += in_cells;
    // Rows after a failed load could never be read.
    ThrowIfLoadFailed();
    ScopeGuard undo(
        [this, bufferedBefore, wasAtBatchStart]()
        {
            if (m_currentFile)
            {
                m_currentFile->DiscardBufferFrom(bufferedBefore);
            }
            m_isAtBatchStart = wasAtBatchStart;
        });
    CreateHDFSFile();
    OpenCurrentFile();
    // A failed send keeps the bytes buffered: the row's own bytes go again, so that the failed
    // row is never loaded with the next ones.
    m_currentFile->Insert(text);
    undo.Dismiss();
    m_isAtBatchStart = false;
}

void DravoZevoTemporaryTable::LoadDataToTable(IDravoZevoClient& io_client)
{
    ThrowIfLoadFailed();
    if (!m_isFileCreated || !m_currentFile)
    {
        return;
    }
    m_currentFile->Flush();
    std::string path;
    DravoUtils::Concat(path, m_loadPath, HDFS_PATH_SEPARATOR[0]);
    const std::string query = "LOAD DATA INPATH " + ZevoTempTableQuoteLiteral(path) + " INTO TABLE " +
                              DravoUtils::QuoteIdentifier(m_schemaName) + "." +
                              DravoUtils::QuoteIdentifier(m_zevoName);
    try
    {
        io_client.SetQuery(query);
        io_client.ExecuteAtMostOnce();
        io_client.CloseExecutedOperation();
    }
    catch (const Support::ErrorException& e)
    {
        const bool mayHaveRun = ZevoTempTableMayHaveRun(e);
        if (mayHaveRun)
        {
            // Zevo moves a loaded file into the table's storage: a file no longer there was loaded.
            bool isLoaded = false;
            try
            {
                isLoaded = !m_fileManager.Exists(m_webHdfsPath);
            }
            catch (const abi::__forced_unwind&)
            {
                throw;
            }
            catch (...)
            {
                // Cannot tell.
            }
            if (isLoaded)
            {
                OnLoaded();
                // The rows are in the table; this statement still ends with what happened to it.
                throw;
            }
        }
        // Sending the load again could add the rows twice or fail on a file already moved.
        m_hasLoadFailed = true;
        m_loadFailure = ZevoTempTableFailureText(e);
        if (mayHaveRun)
        {
            // A lost connection, a time-out or a cancel is reported as itself.
            throw;
        }
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      korva_wstring("LoadDataIntoTempTableError"),
                                      {DravoUtils::FromUTF8(m_odbcName), m_loadFailure}, -1, -1);
    }
    OnLoaded();
}

void DravoZevoTemporaryTable::OnLoaded()
{
    m_isAtBatchStart = true;
    m_currentFile.reset();
    m_isFileCreated = false;
}

void DravoZevoTemporaryTable::ThrowIfLoadFailed() const
{
    if (m_hasLoadFailed)
    {
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      korva_wstring("TempTableLoadFailedError"),
                                      {DravoUtils::FromUTF8(m_odbcName), m_loadFailure}, -1, -1);
    }
}

bool DravoZevoTemporaryTable::IsZevoTableListed(IDravoZevoClient& io_client) const
{
    std::vector<DravoTableName> tables;
    if (io_client.GetTablesMatching(tables, DravoUtils::EscapeCatalogPattern(m_schemaName),
                                    DravoUtils::EscapeCatalogPattern(m_zevoName)))
    {
        return std::any_of(tables.begin(), tables.end(),
                           [this](const DravoTableName& in_table)
                           {
                               return (0 == strcasecmp(in_table.m_schema.c_str(), m_schemaName.c_str())) &&
                                      (0 == strcasecmp(in_table.m_table.c_str(), m_zevoName.c_str()));
                           });
    }
    std::vector<std::string> names;
    io_client.GetTableNames(names, m_schemaName);
    return std::any_of(names.begin(), names.end(),
                       [this](const std::string& in_name)
                       { return 0 == strcasecmp(in_name.c_str(), m_zevoName.c_str()); });
}

void DravoZevoTemporaryTable::DropTable(IDravoZevoClient& io_client)
{
    // A table Zevo would not drop stays as it is, rows and files included, and the failure is the
    // caller's to report.
    DropZevoTable(io_client);
    DeleteFiles();
}

void DravoZevoTemporaryTable::DropZevoTable(IDravoZevoClient& io_client)
{
    if (!m_isZevoTableCreated)
    {
        return;
    }
    try
    {
        DravoTable::DropTable(m_schemaName, m_zevoName, io_client);
    }
    catch (const Support::ErrorException& e)
    {
        if (!ZevoTempTableMayHaveRun(e))
        {
            throw;
        }
        // Asked, never sent again: a table no longer listed was dropped.
        bool isListed = true;
        bool isKnown = true;
        try
        {
            isListed = IsZevoTableListed(io_client);
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            isKnown = false;
        }
        if (!isKnown)
        {
            // The session's end asks again before it drops the table.
            m_isDropUnknown = true;
            throw;
        }
        if (isListed)
        {
            throw;
        }
    }
    m_isZevoTableCreated = false;
    m_isDropUnknown = false;
}

void DravoZevoTemporaryTable::DeleteFiles()
{
    if (m_currentFile)
    {
        m_currentFile->DiscardBuffer();
        m_currentFile.reset();
    }
    if (m_isFileCreated)
    {
        try
        {
            m_fileManager.Delete(m_webHdfsPath);
        }
        catch (...)
        {
            // The file expires; a later session deletes it.
        }
        m_isFileCreated = false;
    }
}
} // namespace Dravo
} // namespace Korva
