/*
 * Keeps one session's temporary tables, filed by schema and "#name", and cleans up in Zevo and
 * HDFS when the session ends. A call first finds or makes the name's slot under the registry lock,
 * then works under that slot's own lock, so create, drop and row writes on one table take turns.
 * Listings pass through a filter that hides generated names and records when other sessions'
 * tables expire. The destructor drops this session's tables, then uses those records and a time
 * read from HDFS to remove what other sessions left expired.
 */
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"

#include "support/ErrorException.h"
#include "zevo/DataEngine/DravoTable.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileStatus.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
// The first piece of a generated name once it is split at the delimiter, so it is written without
// one.
const std::string TEMP_MANAGER_PREFIX_PIECE = "korvatemp";

// Gives one piece more than there are delimiters: "a_b" makes two, and an empty name makes one
// empty piece. Empty pieces are kept, so a doubled or trailing delimiter changes the count and the
// exact-count checks of the callers refuse the name.
std::vector<std::string> TempManagerSplit(const std::string& in_name)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true)
    {
        const std::string::size_type end = in_name.find(TEMP_TABLE_NAME_DELIMITER[0], start);
        pieces.push_back(in_name.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
        {
            return pieces;
        }
        start = end + 1;
    }
}

// Twenty digits is the length of the largest 64-bit number, yet a twenty-digit text can still be
// too big. This checks the form only; TempManagerParseUInt64 finds the overflow.
bool TempManagerIsDigits(const std::string& in_text)
{
    return !in_text.empty() && in_text.size() <= 20 &&
           std::all_of(in_text.begin(), in_text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An unsigned decimal number that fits 64 bits.
bool TempManagerParseUInt64(const std::string& in_text, korva_uint64& out_value)
{
    const char* end = in_text.data() + in_text.size();
    // from_chars accepts no leading space or plus sign and stops at the first character that is no
    // digit, so "12a" parses as 12 and is refused only because the end was not reached. out_value
    // may be written even then: use it only when the result is true.
    const std::from_chars_result result = std::from_chars(in_text.data(), end, out_value);
    return !in_text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Capital letters are refused, as is an empty text.
bool TempManagerIsLowerHex(const std::string& in_text)
{
    return !in_text.empty() &&
           std::all_of(in_text.begin(), in_text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// korvatemp_<session>_<expiry>_<hexadecimal names>: the four pieces of a table name the driver made.
bool TempManagerIsTableShape(const std::vector<std::string>& in_pieces, korva_uint32 in_sessionIdLength)
{
    // At least four pieces, not exactly four, because a data file's name has a fifth after the
    // table's four. Each caller checks the exact count itself. The last condition wants two
    // hexadecimal digits for each byte: "2374" passes, "237" does not.
    return in_pieces.size() >= 4 && in_pieces[0] == TEMP_MANAGER_PREFIX_PIECE &&
           in_pieces[1].size() == in_sessionIdLength && TempManagerIsLowerHex(in_pieces[1]) &&
           TempManagerIsDigits(in_pieces[2]) && TempManagerIsLowerHex(in_pieces[3]) &&
           in_pieces[3].size() % 2 == 0;
}

// Serves two ends: as the current time, when read from this session's own timestamp file, and as
// the last sign of life of another session's.
korva_uint64 TempManagerLatestUse(const HDFSFileStatus& in_status)
{
    return std::max(in_status.accessTime, in_status.modificationTime);
}

// The full name goes in as the first message parameter, which is where IsTempTableExistenceError
// looks for it. Changing the order of the parameters would break that check.
[[noreturn]] void TempManagerThrow(Support::DiagState in_state, const char* in_key,
                                   const std::string& in_schema, const std::string& in_odbcName)
{
    throw Support::ErrorException(
        in_state, DRAVO_COMPONENT_ID, korva_wstring(in_key),
        {DravoUtils::FromUTF8(std::string(DRAVO_ZEVO_CATALOG) + "." + in_schema + "." + in_odbcName)}, -1,
        -1);
}
} // namespace

// Sends nothing. The destructor still makes requests through the client source and the file
// manager, so whatever they work on has to outlive this object.
DravoTemporaryTableManager::DravoTemporaryTableManager(DravoSettings& in_settings,
                                                       const DravoConnectionClientSource& in_connectionClient,
                                                       HDFSFileManager& in_fileManager)
    : m_settings(in_settings), m_connectionClient(in_connectionClient), m_fileManager(in_fileManager),
      m_createdTableCount(0), m_isTimestampFileMade(false), m_isDefaultSchemaListed(false)
{
}

DravoTemporaryTableManager::~DravoTemporaryTableManager()
{
    // Nothing made, nothing to clean: a session that never wrote to WebHDFS never contacts it here.
    if (!m_hasCreatedTable && !m_isTimestampFileMade)
    {
        return;
    }
    // One unreachable WebHDFS costs the disconnect one request's time-out, not one per request.
    m_fileManager.StopAfterFailure();
    // A slot's lock is always taken before the registry lock (create and drop hold their slot while
    // they record the name): the slots are gathered under the registry lock, then each is locked
    // with the registry lock let go.
    std::vector<DravoLockableZevoTemporaryTable*> slots;
    {
        Support::CriticalSectionGuard registryGuard(m_registryLock);
        for (auto& [schema, record] : m_registry)
        {
            for (auto& [name, slot] : record->m_slots)
            {
                slots.push_back(slot.get());
            }
        }
    }
    // The gathered pointers stay good without the registry lock because slots are never taken out
    // of the registry before the clear below; a dropped table only empties its slot. Locking each
    // slot waits for an operation still running on that table.
    for (DravoLockableZevoTemporaryTable* slot : slots)
    {
        Support::CriticalSectionGuard slotGuard(slot->m_lock);
        // The table's destructor drops it in Zevo and HDFS and never raises.
        slot->m_table.reset();
    }
    // Taken after the slots were emptied, so a name noted during those drops is included. Swapping
    // the list out lets the requests below run without the registry lock.
    std::vector<std::pair<std::string, std::string>> mayHaveMade;
    {
        Support::CriticalSectionGuard registryGuard(m_registryLock);
        m_registry.clear();
        mayHaveMade.swap(m_mayHaveMade);
    }
    for (const auto& [schema, zevoName] : mayHaveMade)
    {
        try
        {
            DravoTable::DropTable(schema, zevoName, *m_connectionClient());
        }
        catch (...)
        {
            // Expires; a later session drops it.
        }
    }
    // What other sessions left behind goes only with a session that used temporary tables itself.
    if (m_hasCreatedTable)
    {
        DropExpiredTempTables();
        DeleteExpiredHdfsFiles();
    }
    // Has to come last: both clean-up steps call GetHdfsTimestamp, which creates the file and sets
    // this flag, even in a session that had not made the file before.
    if (m_isTimestampFileMade)
    {
        try
        {
            m_fileManager.Delete(m_settings.m_hdfsTimestampFilePath);
        }
        catch (...)
        {
            // Another session deletes it once it is abandoned.
        }
    }
}

// Only the first character counts, so "#" alone is a temporary name too.
bool DravoTemporaryTableManager::IsOdbcTempTableName(const std::string& in_name)
{
    return !in_name.empty() && in_name[0] == '#';
}

bool DravoTemporaryTableManager::IsOdbcTempTableName(const korva_wstring& in_name)
{
    return in_name.GetLength() > 0 && in_name.CharAt(0) == '#';
}

// A looser test than IsOtherSessionTableName: the prefix and a session id of the right length are
// enough, whatever the id's characters and whatever follows. It is true for this session's own
// names as well. The outputs are set only when the result is true, and the timestamp is then empty
// if nothing follows the id.
bool DravoTemporaryTableManager::ExtractTempTableGuidAndTimestamp(const std::string& in_name,
                                                                  std::string& out_sessionId,
                                                                  std::string& out_timestamp) const
{
    const size_t prefixLength = strlen(ZEVO_TEMP_TABLE_PREFIX);
    if (in_name.compare(0, prefixLength, ZEVO_TEMP_TABLE_PREFIX) != 0)
    {
        return false;
    }
    const std::string::size_type idEnd = in_name.find(TEMP_TABLE_NAME_DELIMITER[0], prefixLength);
    const std::string sessionId =
        in_name.substr(prefixLength, idEnd == std::string::npos ? std::string::npos : idEnd - prefixLength);
    if (sessionId.size() != m_settings.m_sessionId.size())
    {
        return false;
    }
    out_sessionId = sessionId;
    out_timestamp.clear();
    if (idEnd != std::string::npos)
    {
        const std::string::size_type stampEnd = in_name.find(TEMP_TABLE_NAME_DELIMITER[0], idEnd + 1);
        out_timestamp = in_name.substr(idEnd + 1, stampEnd == std::string::npos ? std::string::npos
                                                                                : stampEnd - idEnd - 1);
    }
    return true;
}

// Tells whether an "already exists" or "not found" error concerns a "#" table. The full name is
// filled in for any such error that has a parameter, also when the result is false because the
// table is an ordinary one; for other errors it is left as it was.
bool DravoTemporaryTableManager::IsTempTableExistenceError(const Support::ErrorException& in_error,
                                                           std::string& out_fullName,
                                                           const std::string& in_defaultSchema)
{
    if ((in_error.GetStateKey() != Support::DIAG_42S01 && in_error.GetStateKey() != Support::DIAG_42S02) ||
        in_error.GetMessageParams().empty())
    {
        return false;
    }
    const korva_wstring& name = in_error.GetMessageParams()[0];
    korva_wstring catalog;
    korva_wstring schema;
    korva_wstring table;
    if (DravoUtils::Extract3PartNameFromTableIdStr(name, catalog, schema, table))
    {
        // Missing parts are filled in: with the default schema "sales", a bare "#t" becomes the
        // driver's catalog, then "sales", then "#t". A name that cannot be taken apart is used
        // whole.
        const std::string catalogText = catalog.GetLength() == 0 ? DRAVO_ZEVO_CATALOG : catalog.GetAsUTF8();
        const std::string schemaText = schema.GetLength() == 0 ? in_defaultSchema : schema.GetAsUTF8();
        out_fullName = catalogText + "." + schemaText + "." + table.GetAsUTF8();
    }
    else
    {
        table = name;
        out_fullName = name.GetAsUTF8();
    }
    return IsOdbcTempTableName(table);
}

// The caller must hold m_registryLock, since a schema asked for the first time is added to the map
// here.
DravoLockableZevoTemporaryTables&
DravoTemporaryTableManager::GetLockableZevoTemporaryTables(const std::string& in_schema)
{
    std::unique_ptr<DravoLockableZevoTemporaryTables>& record = m_registry[in_schema];
    if (!record)
    {
        record = std::make_unique<DravoLockableZevoTemporaryTables>();
    }
    return *record;
}

// Makes an empty slot for a name not seen before, even when the caller only asks whether the table
// exists. That gives two threads creating the same name one lock to meet on. The reference
// outlives the guard because the slot lives on the heap and is removed only by the destructor.
DravoLockableZevoTemporaryTable&
DravoTemporaryTableManager::GetLockableZevoTempTable(const std::string& in_schema,
                                                     const std::string& in_odbcName)
{
    Support::CriticalSectionGuard guard(m_registryLock);
    std::unique_ptr<DravoLockableZevoTemporaryTable>& slot =
        GetLockableZevoTemporaryTables(in_schema).m_slots[in_odbcName];
    if (!slot)
    {
        slot = std::make_unique<DravoLockableZevoTemporaryTable>();
    }
    return *slot;
}

DravoLockedLockableZevoTemporaryTable
DravoTemporaryTableManager::GetLockedLockableZevoTemporaryTable(const std::string& in_schema,
                                                                const std::string& in_odbcName)
{
    // The slot is locked after the registry mutex was let go, so a long operation on one table
    // never holds up the others.
    return DravoLockedLockableZevoTemporaryTable(GetLockableZevoTempTable(in_schema, in_odbcName));
}

// The slot's lock passes into the returned object, so the table can be neither dropped nor
// replaced while the caller holds it. Keep that object short-lived: other work on the same table
// waits for it.
DravoLockedZevoTemporaryTable
DravoTemporaryTableManager::GetLockedZevoTemporaryTable(const std::string& in_schema,
                                                        const std::string& in_odbcName)
{
    DravoLockedLockableZevoTemporaryTable locked =
        GetLockedLockableZevoTemporaryTable(in_schema, in_odbcName);
    if (!locked.GetSlot().m_table)
    {
        TempManagerThrow(Support::DIAG_42S02, "TempTableNotExistError", in_schema, in_odbcName);
    }
    return DravoLockedZevoTemporaryTable(std::move(locked));
}

// Waits for a create or drop under way on that name. The lock is let go on return, so another
// thread may change the answer right after.
bool DravoTemporaryTableManager::HasTempTable(const std::string& in_schema, const std::string& in_odbcName)
{
    DravoLockedLockableZevoTemporaryTable locked =
        GetLockedLockableZevoTemporaryTable(in_schema, in_odbcName);
    return locked.GetSlot().m_table != nullptr;
}

// The slot stays locked from the existence check to the end, so of two threads creating the same
// name the second finds the table and gets the error.
void DravoTemporaryTableManager::CreateTable(const std::string& in_schema, const std::string& in_odbcName,
                                             DSI::IColumns* in_columns, DravoMetadataCache& io_metadataCache,
                                             IDravoZevoClient& io_client)
{
    DravoLockedLockableZevoTemporaryTable locked =
        GetLockedLockableZevoTemporaryTable(in_schema, in_odbcName);
    if (locked.GetSlot().m_table)
    {
        TempManagerThrow(Support::DIAG_42S01, "TempTableAlreadyExistsError", in_schema, in_odbcName);
    }
    // The count goes up before each creation, so numbers start at 1 and a failed attempt uses one
    // up. If "#t" is made as number 3, dropped and made again as 4, a statement that opened number
    // 3 can tell that its table is gone.
    auto table = std::make_unique<DravoZevoTemporaryTable>(
        in_schema, in_odbcName, *this, m_fileManager, m_connectionClient, m_settings, ++m_createdTableCount);
    // If this raises, the new object is destroyed, the slot stays empty and the name is not
    // listed, so the same name can be tried again.
    table->CreateTable(in_columns, io_client, io_metadataCache);
    m_hasCreatedTable = true;
    locked.GetSlot().m_table = std::move(table);
    Support::CriticalSectionGuard guard(m_registryLock);
    GetLockableZevoTemporaryTables(in_schema).m_tableNames.insert(in_odbcName);
}

// A table that does not exist is no error here; a caller that must report one has to check
// beforehand.
void DravoTemporaryTableManager::DropTable(const std::string& in_schema, const std::string& in_odbcName,
                                           IDravoZevoClient& io_client)
{
    DravoLockedLockableZevoTemporaryTable locked =
        GetLockedLockableZevoTemporaryTable(in_schema, in_odbcName);
    if (!locked.GetSlot().m_table)
    {
        return;
    }
    // If the drop raises, the slot and the listed name both stay, so the table remains known and
    // can be dropped again.
    locked.GetSlot().m_table->DropTable(io_client);
    locked.GetSlot().m_table.reset();
    Support::CriticalSectionGuard guard(m_registryLock);
    GetLockableZevoTemporaryTables(in_schema).m_tableNames.erase(in_odbcName);
}

// Reads the recorded names, not the slots: a slot may be empty, and looking inside would mean
// taking its lock after the registry's, against the lock order. Names are added in sorted order
// behind those already in the list, without a check for duplicates.
void DravoTemporaryTableManager::AppendTempTablesOdbcNames(const std::string& in_schema,
                                                           std::vector<std::string>& io_names)
{
    Support::CriticalSectionGuard guard(m_registryLock);
    const std::set<std::string>& names = GetLockableZevoTemporaryTables(in_schema).m_tableNames;
    io_names.reserve(io_names.size() + names.size());
    io_names.insert(io_names.end(), names.begin(), names.end());
}

// With a session id of four characters, "korvatemp_ab12_1700_2374" qualifies unless this session's
// own id is "ab12". A fifth piece, as in a data file's name, rules it out.
bool DravoTemporaryTableManager::IsOtherSessionTableName(const std::string& in_name) const
{
    const std::vector<std::string> pieces = TempManagerSplit(in_name);
    return pieces.size() == 4 &&
           TempManagerIsTableShape(pieces, static_cast<korva_uint32>(m_settings.m_sessionId.size())) &&
           pieces[1] != m_settings.m_sessionId;
}

std::vector<std::string> DravoTemporaryTableManager::GetTempTableSchemas()
{
    Support::CriticalSectionGuard guard(m_registryLock);
    std::vector<std::string> schemas;
    for (const auto& [schema, record] : m_registry)
    {
        // A record can exist with no tables in it, because merely asking for a name creates one.
        if (!record->m_tableNames.empty())
        {
            schemas.push_back(schema);
        }
    }
    return schemas;
}

// Removes from the list each name that looks generated, this session's own included, and keeps the
// order of the rest. Of the removed names, only other sessions' tables are recorded for the
// clean-up.
void DravoTemporaryTableManager::FilterTempTables(const std::string& in_schema,
                                                  std::vector<std::string>& io_names, bool in_isWholeSchema)
{
    if (in_isWholeSchema && (in_schema == m_settings.m_schema))
    {
        // Spares DropExpiredTempTables a listing of its own at disconnect. A partial listing must
        // not set this, or expired tables it left out would be missed.
        m_isDefaultSchemaListed = true;
    }
    Support::CriticalSectionGuard guard(m_expiryLock);
    std::vector<std::string> kept;
    kept.reserve(io_names.size());
    for (std::string& name : io_names)
    {
        std::string sessionId;
        std::string timestamp;
        if (!ExtractTempTableGuidAndTimestamp(name, sessionId, timestamp))
        {
            kept.push_back(std::move(name));
            continue;
        }
        // Only a name of exactly the generated form is ever dropped: a listing cannot make the
        // clean-up drop a table the driver did not make.
        if (IsOtherSessionTableName(name))
        {
            std::map<std::string, korva_uint64>& records = m_expiryRecords[in_schema];
            korva_uint64 expiry = 0;
            // A name already recorded needs no update, as its expiry is part of the name. An
            // expiry too big for 64 bits is not recorded, so that table is hidden but never
            // dropped from here.
            if (records.find(name) == records.end() && TempManagerParseUInt64(timestamp, expiry))
            {
                records[name] = expiry;
            }
        }
    }
    io_names.swap(kept);
}

// Takes the time from the status of a file in HDFS, not from the local clock. The lock is held
// through the requests, so threads asking together take turns.
korva_uint64 DravoTemporaryTableManager::GetHdfsTimestamp()
{
    Support::CriticalSectionGuard guard(m_timestampLock);
    if (!m_isFolderMade)
    {
        // Made by the driver with the folder permission, before a file's creation would make it
        // with the name node's default.
        m_fileManager.MakeFolder(m_settings.m_encodedHdfsTempTableDir);
        // Set only after the request succeeded, so a failed attempt is repeated on the next call.
        m_isFolderMade = true;
    }
    m_fileManager.CreateHDFSFile(m_settings.m_hdfsTimestampFilePath);
    // From here on the destructor has a file to delete, even if reading its status below raises.
    m_isTimestampFileMade = true;
    return TempManagerLatestUse(m_fileManager.GetHDFSFileStatus(m_settings.m_hdfsTimestampFilePath));
}

void DravoTemporaryTableManager::DropExpiredTempTables()
{
    try
    {
        if (!m_isDefaultSchemaListed)
        {
            try
            {
                IDravoZevoClient* client = m_connectionClient();
                std::vector<std::string> names;
                client->GetTableNames(names, m_settings.m_schema);
                // The filtered list itself is thrown away; the call is made for the expiry records
                // it leaves behind.
                FilterTempTables(m_settings.m_schema, names);
            }
            catch (...)
            {
                // Only the listing is given up; the recorded tables are still looked at.
            }
        }
        // Without a time nothing can be judged expired: if this raises, the outer handler ends the
        // step with no table dropped. The expiry lock is taken only afterwards, since
        // FilterTempTables takes it too.
        const korva_uint64 now = GetHdfsTimestamp();
        Support::CriticalSectionGuard guard(m_expiryLock);
        for (auto& [schema, records] : m_expiryRecords)
        {
            for (auto record = records.begin(); record != records.end();)
            {
                // A table is kept through its expiry time: with expiry 1000 it stays at 1000 and
                // goes at 1001.
                if (record->second >= now)
                {
                    ++record;
                    continue;
                }
                try
                {
                    DravoTable::DropTable(schema, record->first, *m_connectionClient());
                    // erase returns the next record, which is why the loop header does not
                    // advance. A table whose drop failed keeps its record and is stepped over, so
                    // one failure does not stop the others.
                    record = records.erase(record);
                }
                catch (...)
                {
                    ++record;
                }
            }
        }
    }
    catch (...)
    {
        // The clean-up never fails a disconnect; what is left stays for a later session.
    }
}

void DravoTemporaryTableManager::DeleteExpiredHdfsFiles()
{
    try
    {
        const korva_uint64 now = GetHdfsTimestamp();
        std::vector<HDFSFileStatus> statuses;
        m_fileManager.GetStatusOfFilesInDirectory(m_settings.m_encodedHdfsTempTableDir, statuses);
        for (const HDFSFileStatus& status : statuses)
        {
            try
            {
                DeleteExpiredHdfsFile(status, now);
            }
            catch (...)
            {
                // The next entry is still tried.
            }
        }
    }
    catch (...)
    {
        // The clean-up never fails a disconnect; what is left stays for a later session.
    }
}

// Deletes one listed entry if it is another session's and has expired; any other entry is left
// alone without an error.
void DravoTemporaryTableManager::DeleteExpiredHdfsFile(const HDFSFileStatus& in_status, korva_uint64 in_now)
{
    std::string sessionId;
    std::string timestamp;
    if (!ExtractTempTableGuidAndTimestamp(in_status.pathSuffix, sessionId, timestamp) || sessionId.empty() ||
        timestamp.empty() || sessionId == m_settings.m_sessionId)
    {
        return;
    }
    // Only an entry of exactly the form the driver gives its files is deleted, so no listed name
    // can reach outside the folder or a file the driver did not make.
    const std::vector<std::string> pieces = TempManagerSplit(in_status.pathSuffix);
    const korva_uint32 idLength = static_cast<korva_uint32>(m_settings.m_sessionId.size());
    bool expired = false;
    korva_uint64 expiry = 0;
    // A data file: the table's four pieces and a number. It carries its expiry in its name, and
    // one named with 5000 goes as soon as the time reaches 5000.
    if (pieces.size() == 5 && TempManagerIsTableShape(pieces, idLength) && TempManagerIsDigits(pieces[4]) &&
        TempManagerParseUInt64(timestamp, expiry))
    {
        expired = expiry <= in_now;
    }
    else if (pieces.size() == 3 && pieces[0] == TEMP_MANAGER_PREFIX_PIECE &&
             TempManagerIsLowerHex(pieces[1]) && pieces[2] == HDFS_TIMESTAMP_FILE_SUFFIX)
    {
        // A timestamp file has no expiry in its name, so its age decides: it goes once it has been
        // neither read nor written for the whole abandonment period.
        expired = TempManagerLatestUse(in_status) + DRAVO_ABANDONED_SESSION_MILLISECONDS <= in_now;
    }
    if (!expired)
    {
        return;
    }
    // The folder setting is already encoded, and the entry's name is joined to it as listed.
    std::string path = m_settings.m_encodedHdfsTempTableDir;
    DravoUtils::Concat(path, in_status.pathSuffix, HDFS_PATH_SEPARATOR[0]);
    m_fileManager.Delete(path);
}

// Remembers a table that no slot holds but that may exist in Zevo; the destructor tries to drop it
// and ignores a failure.
void DravoTemporaryTableManager::NoteMayHaveMade(const std::string& in_schema, const std::string& in_zevoName)
{
    Support::CriticalSectionGuard guard(m_registryLock);
    m_mayHaveMade.emplace_back(in_schema, in_zevoName);
    // Without this the destructor could return early and never reach the noted name.
    m_hasCreatedTable = true;
}

// Returns a copy made under the lock, so the caller can go through it while other threads add
// records.
std::map<std::string, std::map<std::string, korva_uint64>> DravoTemporaryTableManager::GetExpiryRecords()
{
    Support::CriticalSectionGuard guard(m_expiryLock);
    return m_expiryRecords;
}
} // namespace Dravo
} // namespace Korva
