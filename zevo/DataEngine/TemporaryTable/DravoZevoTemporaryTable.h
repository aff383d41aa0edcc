// One temporary table of one session: a Zevo table with a generated name, and the HDFS data file
// that receives the table's new rows as text until LOAD DATA moves it into the Zevo table.
#ifndef KORVA_DRAVO_DRAVOZEVOTEMPORARYTABLE_H
#define KORVA_DRAVO_DRAVOZEVOTEMPORARYTABLE_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class IColumns;
}

namespace Dravo
{
class DravoMetadataCache;
class DravoTemporaryTableManager;
class HDFSFile;
class HDFSFileManager;
class IDravoZevoClient;
struct DravoSettings;

// The connection-wide Zevo client, made on first use (the client factory's).
using DravoConnectionClientSource = std::function<IDravoZevoClient*()>;

class DravoZevoTemporaryTable
{
public:
    // Sends nothing yet.
    DravoZevoTemporaryTable(const std::string& in_schema, const std::string& in_odbcName,
                            DravoTemporaryTableManager& in_manager, HDFSFileManager& in_fileManager,
                            const DravoConnectionClientSource& in_connectionClient,
                            DravoSettings& in_settings, korva_uint64 in_creationNumber = 0);

    // Drops the table in Zevo and its data file in HDFS with the connection-wide client; never raises.
    ~DravoZevoTemporaryTable();

    DravoZevoTemporaryTable(const DravoZevoTemporaryTable&) = delete;
    DravoZevoTemporaryTable& operator=(const DravoZevoTemporaryTable&) = delete;

    // Generates the Zevo name and creates the Zevo table; answers the column count. A CREATE whose
    // reply never came is not sent again: the server's catalog tells whether it made the table
    // (then it is this table's); otherwise the error is raised and the manager drops the name at
    // disconnect.
    korva_uint16 CreateTable(DSI::IColumns* in_columns, IDravoZevoClient& io_client,
                             DravoMetadataCache& io_metadataCache);

    // Builds and keeps the Zevo name: prefix, session, expiry and the hexadecimal schema and ODBC names.
    const std::string& GenerateZevoTempTableName();

    // The name node's time now plus the time to live, in milliseconds.
    korva_uint64 GetTempTableExpiryTimestamp();

    // Sets the load path and the WebHDFS path of the next data file.
    void GenerateHdfsFilePath();

    // Creates the next data file empty unless one is waiting to be loaded.
    void CreateHDFSFile();

    // Adds text to the current data file, creating and opening it first when needed.
    void Append(const std::string& in_text);

    // Writes the row terminator before every row but the first of a data file.
    void StartAppendRow();

    // Appends one whole row (its cells each followed by the field delimiter), with the row
    // terminator before it unless it is the first of its data file. A row that cannot be written
    // leaves nothing of itself in the file's buffer, and the next row is placed as if it had not
    // been tried.
    void AppendWholeRow(const std::string& in_cells);

    // Sends the buffered rows and loads the data file into the Zevo table; nothing without rows.
    // LOAD DATA is sent once: after a reply that never came, the data file still being there
    // tells whether the load took place. A load that did not, or whose end is unknown, leaves the
    // table failed: this and every later load or row raises "TempTableLoadFailedError".
    void LoadDataToTable(IDravoZevoClient& io_client);

    // Drops the Zevo table, then deletes the data file, whatever the loading state; raises,
    // changing nothing, when Zevo does not drop the table. A DROP whose reply never came is not
    // sent again: the catalog tells whether the table is gone. A file that cannot be deleted
    // expires and a later session removes it.
    void DropTable(IDravoZevoClient& io_client);

    const std::string& GetZevoName() const { return m_zevoName; }
    const std::string& GetOdbcName() const { return m_odbcName; }
    const std::string& GetSchemaName() const { return m_schemaName; }
    korva_uint16 GetColumnCount() const { return m_columnCount; }
    // Whether the column (from 0) was declared NOT NULL; Zevo's own table does not keep that.
    bool IsNotNullColumn(korva_uint16 in_column) const
    {
        return (in_column < m_isNotNull.size()) && m_isNotNull[in_column];
    }
    // The column's name as CREATE TABLE gave it (from 0).
    Support::korva_wstring GetColumnName(korva_uint16 in_column) const
    {
        return (in_column < m_columnNames.size()) ? m_columnNames[in_column] : Support::korva_wstring();
    }
    // Tells this table apart from an earlier table of the same names in the same session.
    korva_uint64 GetCreationNumber() const { return m_creationNumber; }
    const std::string& GetLoadPath() const { return m_loadPath; }
    const std::string& GetWebHdfsPath() const { return m_webHdfsPath; }

private:
    // Opens the current data file for appending unless it is open.
    void OpenCurrentFile();

    // Drops the Zevo table if it was made; raises what Zevo answers.
    void DropZevoTable(IDravoZevoClient& io_client);

    // Lets the buffered rows go and deletes the data file if one was made; never raises.
    void DeleteFiles();

    // Raises "TempTableLoadFailedError" once a load failed.
    void ThrowIfLoadFailed() const;

    // The data file was loaded: the next row starts the next file.
    void OnLoaded();

    // Whether Zevo lists the generated table; raises when it cannot be asked.
    bool IsZevoTableListed(IDravoZevoClient& io_client) const;

    std::string m_schemaName;
    std::string m_odbcName;
    std::string m_zevoName;
    std::string m_loadPath;
    std::string m_webHdfsPath;
    DravoConnectionClientSource m_connectionClient;
    DravoTemporaryTableManager& m_manager;
    HDFSFileManager& m_fileManager;
    std::unique_ptr<HDFSFile> m_currentFile;
    // What the failed load answered; empty while no load failed.
    Support::korva_wstring m_loadFailure;
    DravoSettings& m_settings;
    korva_uint64 m_creationNumber;
    korva_uint32 m_fileCount;
    korva_uint16 m_columnCount;
    std::vector<bool> m_isNotNull;
    std::vector<Support::korva_wstring> m_columnNames;
    bool m_isFileCreated;
    bool m_isAtBatchStart;
    bool m_isZevoTableCreated;
    bool m_hasLoadFailed = false;
    // A DROP whose reply never came and whose outcome the catalog could not tell.
    bool m_isDropUnknown = false;
};
} // namespace Dravo
} // namespace Korva

#endif
