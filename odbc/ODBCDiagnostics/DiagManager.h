// The diagnostics area of one ODBC handle: the records of the current call, their order, the
// header, and the answers to SQLGetDiagRecW and SQLGetDiagFieldW. It is also the handle's
// warning listener, so every layer below posts to it while a call runs.
#ifndef KORVA_ODBC_DIAGMANAGER_H
#define KORVA_ODBC_DIAGMANAGER_H

#include "odbc/ODBCDiagnostics/DiagHeader.h"
#include "support/CriticalSection.h"
#include "support/IWarningListener.h"

#include <atomic>
#include <sql.h>

#include <string>
#include <utility>
#include <vector>

namespace Korva
{
namespace Support
{
class IMessageSource;
}

namespace ODBC
{
class DataWarningOrError;
class DiagRecord;

class DiagManager : public Support::IWarningListener
{
public:
    // Takes the driver locale (DriverLocale, "en-US" when empty). The message source is not owned.
    DiagManager(Support::IMessageSource* in_msgSource, const Support::korva_wstring& in_serverName,
                const Support::korva_wstring& in_connectionName);

    ~DiagManager() override;

    DiagManager(const DiagManager&) = delete;
    DiagManager& operator=(const DiagManager&) = delete;

    std::string GetLocale() const override;

    // Error posts accept DiagStates 15..106; anything else is posted as the general error HY000.
    void PostPreformattedError(Support::DiagState in_state, korva_int32 in_nativeErrorCode,
                               const Support::korva_wstring& in_text, korva_int32 in_row,
                               korva_int32 in_column) override;

    void PostPreformattedError(Support::SQLState in_state, korva_int32 in_nativeErrorCode,
                               const Support::korva_wstring& in_text, korva_int32 in_row,
                               korva_int32 in_column) override;

    // Warning posts keep a class 01 DiagState (0..14) and store 0 for any other; the SQLSTATE
    // is that of the given state, 01000 when the state has no row.
    void PostPreformattedWarning(Support::DiagState in_state, korva_int32 in_nativeErrorCode,
                                 const Support::korva_wstring& in_text, korva_int32 in_row,
                                 korva_int32 in_column) override;

    void PostPreformattedWarning(Support::SQLState in_state, korva_int32 in_nativeErrorCode,
                                 const Support::korva_wstring& in_text, korva_int32 in_row,
                                 korva_int32 in_column) override;

    void PostWarning(Support::DiagState in_state, korva_int32 in_componentId,
                     const Support::korva_wstring& in_key, korva_int32 in_row,
                     korva_int32 in_column) override;

    void PostWarning(Support::SQLState in_state, korva_int32 in_componentId,
                     const Support::korva_wstring& in_key, korva_int32 in_row,
                     korva_int32 in_column) override;

    void PostWarning(Support::DiagState in_state, korva_int32 in_componentId,
                     const Support::korva_wstring& in_key,
                     const std::vector<Support::korva_wstring>& in_params, korva_int32 in_row,
                     korva_int32 in_column) override;

    void PostWarning(Support::SQLState in_state, korva_int32 in_componentId,
                     const Support::korva_wstring& in_key,
                     const std::vector<Support::korva_wstring>& in_params, korva_int32 in_row,
                     korva_int32 in_column) override;

    // Row and column of the exception are not used: the warning has none.
    void PostWarning(Support::ErrorException& in_exception, Support::DiagState in_state) override;

    void PostWarning(Support::ErrorException& in_exception, Support::SQLState in_state) override;

    // Also reloads the truncation text in the new locale, once it has been loaded.
    void SetLocale(const std::string& in_locale) override;

    // Records an escaped exception as an error.
    void AddError(Support::ErrorException& in_exception);

    // An error goes to AddError, a warning to the warning posts.
    void PostDataWarningOrError(DataWarningOrError& in_exception);

    // Whether a current record reports the SQLSTATE (given in 3.x form).
    bool HasRecordWithODBC3xState(const Support::SQLState& in_state);

    korva_int16 GetNumberOfRecords();

    // The row number of every current record, each with whether the record is a warning (its
    // SQLSTATE of class 01), in no particular order.
    std::vector<std::pair<korva_int32, bool>> GetRecordRows() const;

    // SQLGetDiagRecW of this handle: lengths in characters.
    SQLRETURN SQLGetDiagRecW(SQLSMALLINT in_recNumber, SQLWCHAR* out_sqlState, SQLINTEGER* out_nativeError,
                             SQLWCHAR* out_messageText, SQLSMALLINT in_bufferLength,
                             SQLSMALLINT* out_textLength);

    // SQLGetDiagFieldW of this handle: lengths in bytes.
    SQLRETURN SQLGetDiagFieldW(SQLSMALLINT in_recNumber, SQLSMALLINT in_diagIdentifier, SQLPOINTER out_value,
                               SQLSMALLINT in_bufferLength, SQLSMALLINT* out_stringLength);

    // The shared field reader. String lengths count bytes or characters as in_isLengthInBytes says;
    // the lengths are 32 bits wide whatever the caller's API uses.
    void GetField(SQLSMALLINT in_recNumber, SQLSMALLINT in_diagIdentifier, SQLINTEGER in_bufferLength,
                  bool in_isLengthInBytes, SQLPOINTER out_value, bool& out_isTruncated,
                  SQLINTEGER* out_stringLength);

    // Writes one text field; a negative buffer length is refused ("NoBinaryDiagFields").
    static void GetStringField(const Support::korva_wstring& in_text, SQLINTEGER in_bufferLength,
                               bool in_isLengthInBytes, SQLPOINTER out_value, bool& out_isTruncated,
                               SQLINTEGER* out_stringLength);

    bool Is2x() const { return m_is2x; }

    // Affects only the records posted afterwards.
    void SetIs2x(bool in_is2x) { m_is2x = in_is2x; }

    // Run at the start of every ODBC call on the handle: the records go to the spare pool.
    void ClearRecords();

    // Whether the call posted warnings (SQL_SUCCESS_WITH_INFO).
    bool HasWarningRecords() const { return m_hasWarnings; }

    // Whether the call posted errors.
    bool HasErrorRecords() const { return m_hasErrors; }

private:
    // Takes a spare or new record, fills it and makes it current. On failure nothing changes.
    void AddRecord(korva_int32 in_row, korva_int32 in_column, Support::DiagState in_state,
                   const Support::SQLState& in_sqlState, korva_int32 in_nativeError,
                   const Support::korva_wstring& in_text, bool in_copyText, bool in_isError);

    // The table row of a state, in 2.x form in ODBC 2 mode.
    Support::SQLState GetReportedState(Support::DiagState in_state) const;

    // The SQLSTATE of a warning posted by state: 01000 when the state has no row.
    Support::SQLState GetWarningState(Support::DiagState in_state) const;

    void PostLoadedWarning(Support::DiagState in_storedState, const Support::SQLState& in_sqlState,
                           korva_int32 in_componentId, const Support::korva_wstring& in_key,
                           const std::vector<Support::korva_wstring>* in_params, korva_int32 in_row,
                           korva_int32 in_column);

    // Sorts the current records after a post; the caller holds the mutex.
    void SortRecords();

    // Looks the truncation warning's text up in the current locale; the caller holds the mutex.
    void LoadTruncationText();

    DiagHeader m_header;
    Support::korva_wstring m_serverName;
    Support::korva_wstring m_connectionName;
    Support::korva_wstring m_truncationText;
    std::string m_locale;
    mutable Support::CriticalSection m_mutex;
    std::vector<DiagRecord*> m_spareRecords;
    std::vector<DiagRecord*> m_currentRecords;
    Support::IMessageSource* m_msgSource;
    korva_int32 m_truncationNativeError;
    // The truncation text is looked up at the first truncation posted, not with every handle.
    bool m_isTruncationTextLoaded;
    // Read without the lock: a refused SQLDisconnect on another thread clears the records of a
    // connection whose call is running.
    std::atomic<bool> m_hasErrors;
    std::atomic<bool> m_hasWarnings;
    bool m_isSorted;
    bool m_is2x;
};
} // namespace ODBC
} // namespace Korva

#endif
