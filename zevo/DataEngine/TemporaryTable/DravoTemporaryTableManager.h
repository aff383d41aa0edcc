// The temporary tables of one connection: its tables by schema and ODBC name, one lock per table,
// the session's clock (the HDFS name node's time), and the clean-up at disconnect of the session's
// own tables and of the expired tables and files other sessions left behind.
#ifndef KORVA_DRAVO_DRAVOTEMPORARYTABLEMANAGER_H
#define KORVA_DRAVO_DRAVOTEMPORARYTABLEMANAGER_H

#include "support/CriticalSection.h"
#include "support/korva_wstring.h"
#include "zevo/DataEngine/TemporaryTable/DravoLockableZevoTemporaryTables.h"
#include "zevo/DataEngine/TemporaryTable/DravoLockedZevoTemporaryTable.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ErrorException;
}

namespace Dravo
{
struct HDFSFileStatus;

// Another session's timestamp file counts as abandoned this long after its last use.
constexpr korva_uint64 DRAVO_ABANDONED_SESSION_MILLISECONDS = 300000;

class DravoTemporaryTableManager
{
public:
    // Sends nothing yet.
    DravoTemporaryTableManager(DravoSettings& in_settings,
                               const DravoConnectionClientSource& in_connectionClient,
                               HDFSFileManager& in_fileManager);

    // Drops the session's tables and deletes its files; when it made a table, also removes what
    // other sessions left behind and has expired. Contacts nothing when the session made nothing,
    // and stops using WebHDFS after its first failure; never raises.
    ~DravoTemporaryTableManager();

    DravoTemporaryTableManager(const DravoTemporaryTableManager&) = delete;
    DravoTemporaryTableManager& operator=(const DravoTemporaryTableManager&) = delete;

    // A name that begins with "#".
    static bool IsOdbcTempTableName(const std::string& in_name);
    static bool IsOdbcTempTableName(const Support::korva_wstring& in_name);

    // Whether the name has the prefix and a session piece of this session's length; the session
    // and timestamp pieces are returned (the timestamp piece may be empty).
    bool ExtractTempTableGuidAndTimestamp(const std::string& in_name, std::string& out_sessionId,
                                          std::string& out_timestamp) const;

    // Whether the error reports a missing (42S02) or existing (42S01) table whose name begins with
    // "#"; out_fullName is the name completed with "ZEVO" and in_defaultSchema where parts are empty.
    static bool IsTempTableExistenceError(const Support::ErrorException& in_error, std::string& out_fullName,
                                          const std::string& in_defaultSchema);

    // The slot of the name, made empty when missing.
    DravoLockableZevoTemporaryTable& GetLockableZevoTempTable(const std::string& in_schema,
                                                              const std::string& in_odbcName);

    // The slot of the name, locked.
    DravoLockedLockableZevoTemporaryTable GetLockedLockableZevoTemporaryTable(const std::string& in_schema,
                                                                              const std::string& in_odbcName);

    // The session's table of that name, locked; "TempTableNotExistError" when there is none.
    DravoLockedZevoTemporaryTable GetLockedZevoTemporaryTable(const std::string& in_schema,
                                                              const std::string& in_odbcName);

    bool HasTempTable(const std::string& in_schema, const std::string& in_odbcName);

    // Creates the table in Zevo; "TempTableAlreadyExistsError" when the session has it.
    void CreateTable(const std::string& in_schema, const std::string& in_odbcName, DSI::IColumns* in_columns,
                     DravoMetadataCache& io_metadataCache, IDravoZevoClient& io_client);

    // Drops the session's table of that name; nothing when there is none. When Zevo does not drop
    // it, its error is raised and the table stays the session's.
    void DropTable(const std::string& in_schema, const std::string& in_odbcName, IDravoZevoClient& io_client);

    // Appends the schema's table names in ascending order.
    void AppendTempTablesOdbcNames(const std::string& in_schema, std::vector<std::string>& io_names);

    // The schemas in which the session has a temporary table, in ascending order.
    std::vector<std::string> GetTempTableSchemas();

    // Removes generated names from a listing of Zevo tables and records other sessions' tables;
    // in_isWholeSchema when the listing holds every table of the schema, so that the clean-up at
    // the session's end need not list it again.
    void FilterTempTables(const std::string& in_schema, std::vector<std::string>& io_names,
                          bool in_isWholeSchema = true);

    // The name node's time now, in milliseconds, read by rewriting the session's timestamp file.
    korva_uint64 GetHdfsTimestamp();

    // Drops the recorded tables of other sessions that expired before now.
    void DropExpiredTempTables();

    // Deletes the data files of other sessions that have expired and their abandoned timestamp files.
    void DeleteExpiredHdfsFiles();

    // Deletes one listed entry when it is another session's expired file.
    void DeleteExpiredHdfsFile(const HDFSFileStatus& in_status, korva_uint64 in_now);

    // Keeps a generated table of this session whose CREATE may have run without the session
    // knowing: the session's end drops it if it is there.
    void NoteMayHaveMade(const std::string& in_schema, const std::string& in_zevoName);

    // Other sessions' tables seen so far, by schema, with their expiry.
    std::map<std::string, std::map<std::string, korva_uint64>> GetExpiryRecords();

private:
    // The schema's record, made when missing; the caller holds the registry mutex.
    DravoLockableZevoTemporaryTables& GetLockableZevoTemporaryTables(const std::string& in_schema);

    // Whether the name is exactly a table name this driver generates for another session.
    bool IsOtherSessionTableName(const std::string& in_name) const;

    std::map<std::string, std::unique_ptr<DravoLockableZevoTemporaryTables>> m_registry;
    std::map<std::string, std::map<std::string, korva_uint64>> m_expiryRecords;
    // Schema and generated name of each table NoteMayHaveMade kept, guarded by the registry lock.
    std::vector<std::pair<std::string, std::string>> m_mayHaveMade;
    DravoSettings& m_settings;
    DravoConnectionClientSource m_connectionClient;
    HDFSFileManager& m_fileManager;
    Support::CriticalSection m_registryLock;
    Support::CriticalSection m_timestampLock;
    Support::CriticalSection m_expiryLock;
    std::atomic<korva_uint64> m_createdTableCount;
    bool m_isTimestampFileMade;
    bool m_isFolderMade = false;
    std::atomic<bool> m_hasCreatedTable{false};
    bool m_isDefaultSchemaListed;
};
} // namespace Dravo
} // namespace Korva

#endif
