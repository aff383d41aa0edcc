/*
 * Keeps the diagnostic records of a handle and answers SQLGetDiagRecW and SQLGetDiagFieldW from
 * them. The posting methods settle a stored state, a reported SQLSTATE, a native error and a text,
 * and end in AddRecord, which appends to the current list. The two readers go through GetField,
 * which sorts the list if records were added since the last sort. ClearRecords moves the records
 * to a spare list that AddRecord draws on again. The lists, the locale and the flags are shared
 * under m_mutex, which must be re-entrant because locked methods call each other.
 */
#include "odbc/ODBCDiagnostics/DiagManager.h"

#include "odbc/Exceptions/DataWarningOrError.h"
#include "odbc/KorvaWStringHelper.h"
#include "odbc/ODBCDiagnostics/DiagRecord.h"
#include "odbc/ODBCDiagnostics/StateUtilities.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/IMessageSource.h"
#include "support/KorvaSettingReader.h"
#include "support/NumberConverter.h"

#include <sqlext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace Korva
{
namespace ODBC
{
using Support::CriticalSectionGuard;
using Support::DiagState;
using Support::ErrorException;
using Support::korva_wstring;
using Support::SQLState;

namespace
{
const korva_wstring INVALID_DIAG_IDENT_KEY("InvalidDiagIdent");
const korva_wstring NO_BINARY_DIAG_FIELDS_KEY("NoBinaryDiagFields");

// The longest text a record holds, in UTF-16 units, and what ends a text cut to it (plain dots: the
// application's ANSI code page may have no ellipsis character).
const korva_int32 MAX_RECORD_TEXT_LENGTH = 4096;
const char* const RECORD_TEXT_CUT_MARK = "...";

// This test and the next rely on the order of the DiagState values: warnings run from DIAG_01000
// to just before DIAG_07001, errors from there to just before DIAG_STATE_COUNT. A value inserted
// in the wrong stretch changes its class without a compile error.
bool IsErrorState(DiagState in_state)
{
    return (in_state >= Support::DIAG_07001) && (in_state < Support::DIAG_STATE_COUNT);
}

bool IsWarningState(DiagState in_state)
{
    return (in_state >= Support::DIAG_01000) && (in_state < Support::DIAG_07001);
}

// Fields that the application reads whatever record number it passes.
bool IsHeaderField(SQLSMALLINT in_identifier)
{
    // These fields skip the record number checks in SQLGetDiagFieldW, so they can be read while
    // there are no records. GetField must therefore return from its first switch for each of them.
    switch (in_identifier)
    {
    case SQL_DIAG_NUMBER:
    case SQL_DIAG_ROW_COUNT:
    case SQL_DIAG_DYNAMIC_FUNCTION:
    case SQL_DIAG_DYNAMIC_FUNCTION_CODE:
    case SQL_DIAG_CURSOR_ROW_COUNT:
        return true;
    default:
        return false;
    }
}

// T decides how many bytes land in the application's variable, so each call names the type that
// ODBC gives the field. A 32-bit count written as SQLLEN fills the whole variable and leaves no
// stale upper half. A null pointer writes nothing.
template <typename T> void WriteInteger(SQLPOINTER out_value, T in_value)
{
    if (nullptr != out_value)
    {
        *static_cast<T*>(out_value) = in_value;
    }
}

// Lengths are SQLINTEGER inside and leave through SQLSMALLINT pointers: 40000 becomes 32767 and
// does not wrap to a negative number.
SQLSMALLINT ClampToSmallInt(SQLINTEGER in_value)
{
    return static_cast<SQLSMALLINT>(std::clamp<SQLINTEGER>(in_value, SHRT_MIN, SHRT_MAX));
}

// Marks a string length that no field wrote.
constexpr SQLINTEGER NO_LENGTH = -1;
} // namespace

// The message source is kept as a plain pointer and not deleted by the destructor, so it has to
// outlive the manager. m_is2x starts true, so states are reported in their ODBC 2.x form until
// that changes.
DiagManager::DiagManager(Support::IMessageSource* in_msgSource, const korva_wstring& in_serverName,
                         const korva_wstring& in_connectionName)
    : m_serverName(in_serverName), m_connectionName(in_connectionName), m_msgSource(in_msgSource),
      m_truncationNativeError(-1), m_isTruncationTextLoaded(false), m_hasErrors(false), m_hasWarnings(false),
      m_isSorted(false), m_is2x(true)
{
    // SetLocale reads m_isTruncationTextLoaded, which is already false here, so the locale is
    // stored and no message is looked up.
    SetLocale(Support::KorvaSettingReader::GetDriverLocale());
}

// A record sits in exactly one of the two lists, since AddRecord and ClearRecords move it from one
// to the other. Deleting what both lists hold therefore frees each record once.
DiagManager::~DiagManager()
{
    ClearRecords();
    for (DiagRecord* record : m_spareRecords)
    {
        delete record;
    }
    for (DiagRecord* record : m_currentRecords)
    {
        delete record;
    }
}

// Returns a copy made under the lock, so a SetLocale on another thread cannot change the text in
// the caller's hands.
std::string DiagManager::GetLocale() const
{
    CriticalSectionGuard guard(m_mutex);
    return m_locale;
}

void DiagManager::SetLocale(const std::string& in_locale)
{
    CriticalSectionGuard guard(m_mutex);
    m_locale = in_locale;
    // Records that refer to the truncation text show it in the new locale; until one is posted
    // nothing is looked up, so a handle that posts nothing costs no message lookup.
    if (m_isTruncationTextLoaded)
    {
        LoadTruncationText();
    }
}

// Takes no lock itself; SetLocale and PostWarning hold it when they call. Without a message source
// the text is empty and the native error is -1, but the flag is still set, so later warnings do
// not try again.
void DiagManager::LoadTruncationText()
{
    korva_wstring text;
    korva_int32 nativeError = -1;
    if (nullptr != m_msgSource)
    {
        m_msgSource->LoadMessage(m_locale, TRUNCATION_WARNING_KEY, ODBC_COMPONENT_ID, text, nativeError);
    }
    // Assigned in place, because records posted without a copy refer to this member. It has to
    // stay the same object for as long as they exist.
    m_truncationText = text;
    m_truncationNativeError = nativeError;
    m_isTruncationTextLoaded = true;
}

// Maps the state to its 3.x code and, for a 2.x application, on to the older one. This happens
// when a record is posted, so a later change of m_is2x leaves codes already stored as they are.
SQLState DiagManager::GetReportedState(DiagState in_state) const
{
    const SQLState state = StateUtilities::GetODBC3xState(in_state);
    return m_is2x ? StateUtilities::ConvertODBC3xTo2xState(state) : state;
}

// Being a warning state is not required: DIAG_HY000 lies inside the table and is reported under
// its own code, while -1 or DIAG_STATE_COUNT gives the code of 01000.
SQLState DiagManager::GetWarningState(DiagState in_state) const
{
    // A state without a table row is still a warning: report the general warning.
    if ((in_state < 0) || (in_state >= Support::DIAG_STATE_COUNT))
    {
        return GetReportedState(Support::DIAG_01000);
    }
    return GetReportedState(in_state);
}

// The one place where records enter the current list. in_state is the stored state, in_sqlState
// the code the application sees. With in_copyText false the record refers to in_text, which must
// then outlive it. in_isError only picks the flag to set; matching it to the states is up to the
// caller.
void DiagManager::AddRecord(korva_int32 in_row, korva_int32 in_column, DiagState in_state,
                            const SQLState& in_sqlState, korva_int32 in_nativeError,
                            const korva_wstring& in_text, bool in_copyText, bool in_isError)
{
    // A server's message can be of any length. Some clients grow a buffer to the length a record
    // reports and fail near the largest that ODBC allows, so a record keeps the first part of a
    // long text and says it was cut; the whole text went to the log where the error was caught.
    if (in_text.GetLength() > MAX_RECORD_TEXT_LENGTH)
    {
        const korva_wstring mark(RECORD_TEXT_CUT_MARK);
        // 4096 less the 3 dots leaves 4093 units. If the last one kept, at index 4092, is the
        // first half of a surrogate pair, its second half would be cut off, so it is dropped as
        // well and the result is 4095 units long.
        korva_int32 kept = MAX_RECORD_TEXT_LENGTH - mark.GetLength();
        if (U16_IS_LEAD(in_text.GetConstBuffer()[kept - 1]))
        {
            --kept;
        }
        const korva_wstring capped = in_text.Substr(0, kept) + mark;
        // The capped text has at most 4096 units, so this call passes the length check and does
        // not recurse again. It asks for a copy because capped is gone when the block ends.
        AddRecord(in_row, in_column, in_state, in_sqlState, in_nativeError, capped, true, in_isError);
        return;
    }
    CriticalSectionGuard guard(m_mutex);
    // Room first, then the record filled, then made current: a failure on the way leaves the
    // current records as they were.
    m_currentRecords.reserve(m_currentRecords.size() + 1);
    // Owns a new record until the list does. With the room reserved above, push_back has nothing
    // to allocate, so the pointer given up by release() cannot be lost.
    std::unique_ptr<DiagRecord> fresh;
    DiagRecord* record = nullptr;
    if (m_spareRecords.empty())
    {
        fresh.reset(new DiagRecord());
        record = fresh.get();
    }
    else
    {
        // Only looked at here and popped once InitializeRecord has succeeded. If that throws, the
        // record is still in the spare list and still gets deleted by the destructor.
        record = m_spareRecords.back();
    }
    record->InitializeRecord(in_row, in_column, in_state, in_sqlState, in_nativeError, in_text, in_copyText);
    if (fresh)
    {
        m_currentRecords.push_back(fresh.release());
    }
    else
    {
        m_spareRecords.pop_back();
        m_currentRecords.push_back(record);
    }
    // The new record stands at the end for now. The next read of a record field sorts it into
    // place, so a record number can mean another record after a post.
    m_isSorted = false;
    if (in_isError)
    {
        m_hasErrors = true;
    }
    else
    {
        m_hasWarnings = true;
    }
}

// The lock is held from the state lookup to the post, so the text and the native error are fetched
// for the same locale. A state outside the error range is stored as HY000. A custom state replaces
// the reported code but not the stored state.
void DiagManager::AddError(ErrorException& in_exception)
{
    CriticalSectionGuard guard(m_mutex);
    const DiagState given = in_exception.GetStateKey();
    const DiagState stored = IsErrorState(given) ? given : Support::DIAG_HY000;
    const SQLState sqlState =
        in_exception.HasCustomState() ? in_exception.GetCustomState() : GetReportedState(stored);
    const korva_wstring text = in_exception.GetMessageText(m_msgSource, m_locale);
    const korva_int32 nativeError = in_exception.GetNativeErrorCode(m_msgSource, m_locale);
    AddRecord(in_exception.GetRowNumber(), in_exception.GetColumnNumber(), stored, sqlState, nativeError,
              text, true, true);
}

void DiagManager::PostPreformattedError(DiagState in_state, korva_int32 in_nativeErrorCode,
                                        const korva_wstring& in_text, korva_int32 in_row,
                                        korva_int32 in_column)
{
    CriticalSectionGuard guard(m_mutex);
    const DiagState stored = IsErrorState(in_state) ? in_state : Support::DIAG_HY000;
    AddRecord(in_row, in_column, stored, GetReportedState(stored), in_nativeErrorCode, in_text, true, true);
}

// The caller's SQLSTATE goes in as given, without the 2.x conversion. No DiagState comes with it,
// so HY000 is stored, and the subclass origin is later derived from that. No lock is needed before
// AddRecord takes its own, as no shared member is read here.
void DiagManager::PostPreformattedError(SQLState in_state, korva_int32 in_nativeErrorCode,
                                        const korva_wstring& in_text, korva_int32 in_row,
                                        korva_int32 in_column)
{
    AddRecord(in_row, in_column, Support::DIAG_HY000, in_state, in_nativeErrorCode, in_text, true, true);
}

void DiagManager::PostPreformattedWarning(DiagState in_state, korva_int32 in_nativeErrorCode,
                                          const korva_wstring& in_text, korva_int32 in_row,
                                          korva_int32 in_column)
{
    CriticalSectionGuard guard(m_mutex);
    const DiagState stored = IsWarningState(in_state) ? in_state : Support::DIAG_01000;
    // The two states can differ: DIAG_HY000 is stored as 01000, yet the record shows the code of
    // the state passed in. The last argument marks a warning, so m_hasErrors is not touched.
    AddRecord(in_row, in_column, stored, GetWarningState(in_state), in_nativeErrorCode, in_text, true, false);
}

void DiagManager::PostPreformattedWarning(SQLState in_state, korva_int32 in_nativeErrorCode,
                                          const korva_wstring& in_text, korva_int32 in_row,
                                          korva_int32 in_column)
{
    AddRecord(in_row, in_column, Support::DIAG_01000, in_state, in_nativeErrorCode, in_text, true, false);
}

// Common end of the warnings that name their message by a key. A null in_params selects the lookup
// without parameters, which is a different call from one with an empty list. Without a message
// source the warning is still recorded, with an empty text and native error -1.
void DiagManager::PostLoadedWarning(DiagState in_storedState, const SQLState& in_sqlState,
                                    korva_int32 in_componentId, const korva_wstring& in_key,
                                    const std::vector<korva_wstring>* in_params, korva_int32 in_row,
                                    korva_int32 in_column)
{
    CriticalSectionGuard guard(m_mutex);
    korva_wstring text;
    korva_int32 nativeError = -1;
    if (nullptr != m_msgSource)
    {
        if (nullptr == in_params)
        {
            m_msgSource->LoadMessage(m_locale, in_key, in_componentId, text, nativeError);
        }
        else
        {
            m_msgSource->LoadMessage(m_locale, in_key, in_componentId, *in_params, text, nativeError);
        }
    }
    AddRecord(in_row, in_column, in_storedState, in_sqlState, nativeError, text, true, false);
}

void DiagManager::PostWarning(DiagState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                              korva_int32 in_row, korva_int32 in_column)
{
    CriticalSectionGuard guard(m_mutex);
    const DiagState stored = IsWarningState(in_state) ? in_state : Support::DIAG_01000;
    PostLoadedWarning(stored, GetWarningState(in_state), in_componentId, in_key, nullptr, in_row, in_column);
}

void DiagManager::PostWarning(SQLState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                              korva_int32 in_row, korva_int32 in_column)
{
    PostLoadedWarning(Support::DIAG_01000, in_state, in_componentId, in_key, nullptr, in_row, in_column);
}

void DiagManager::PostWarning(DiagState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                              const std::vector<korva_wstring>& in_params, korva_int32 in_row,
                              korva_int32 in_column)
{
    CriticalSectionGuard guard(m_mutex);
    const DiagState stored = IsWarningState(in_state) ? in_state : Support::DIAG_01000;
    // KorvaWStringHelper::DoExtract posts with this component and key when it cuts a text.
    // in_params is not used on this path. The native error is handed over as a value, so only the
    // text follows a later change of locale.
    if ((ODBC_COMPONENT_ID == in_componentId) && (TRUNCATION_WARNING_KEY == in_key))
    {
        // The record refers to the preloaded text, so a later SetLocale changes what it shows.
        // 01004 reads the same in both forms: no 2.x conversion.
        const SQLState sqlState = ((in_state < 0) || (in_state >= Support::DIAG_STATE_COUNT))
                                      ? StateUtilities::GetODBC3xState(Support::DIAG_01000)
                                      : StateUtilities::GetODBC3xState(in_state);
        if (!m_isTruncationTextLoaded)
        {
            LoadTruncationText();
        }
        AddRecord(in_row, in_column, stored, sqlState, m_truncationNativeError, m_truncationText, false,
                  false);
        return;
    }
    PostLoadedWarning(stored, GetWarningState(in_state), in_componentId, in_key, &in_params, in_row,
                      in_column);
}

void DiagManager::PostWarning(SQLState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                              const std::vector<korva_wstring>& in_params, korva_int32 in_row,
                              korva_int32 in_column)
{
    PostLoadedWarning(Support::DIAG_01000, in_state, in_componentId, in_key, &in_params, in_row, in_column);
}

// GetMessageKeyOrText gives either a finished text or a key, so the preformatted test has to come
// first: a finished text passed on as a key would be looked up as a message. Row and column are
// posted as -1, whatever position the exception carries.
void DiagManager::PostWarning(ErrorException& in_exception, DiagState in_state)
{
    CriticalSectionGuard guard(m_mutex);
    if (in_exception.HasPreformattedMessage())
    {
        PostPreformattedWarning(in_state, in_exception.GetNativeErrorCode(m_msgSource, m_locale),
                                in_exception.GetMessageKeyOrText(), -1, -1);
        return;
    }
    PostWarning(in_state, in_exception.GetComponentId(), in_exception.GetMessageKeyOrText(),
                in_exception.GetMessageParams(), -1, -1);
}

void DiagManager::PostWarning(ErrorException& in_exception, SQLState in_state)
{
    CriticalSectionGuard guard(m_mutex);
    if (in_exception.HasPreformattedMessage())
    {
        PostPreformattedWarning(in_state, in_exception.GetNativeErrorCode(m_msgSource, m_locale),
                                in_exception.GetMessageKeyOrText(), -1, -1);
        return;
    }
    PostWarning(in_state, in_exception.GetComponentId(), in_exception.GetMessageKeyOrText(),
                in_exception.GetMessageParams(), -1, -1);
}

// Keeps the row and column, unlike the PostWarning overloads that take an exception. The test for
// parameters also decides how a truncation warning is handled: only the overload with a parameter
// list uses the preloaded text, the other one loads the message anew.
void DiagManager::PostDataWarningOrError(DataWarningOrError& in_exception)
{
    if (in_exception.IsError())
    {
        AddError(in_exception);
        return;
    }
    if (in_exception.HasMessageParams())
    {
        PostWarning(in_exception.GetStateKey(), in_exception.GetComponentId(),
                    in_exception.GetMessageKeyOrText(), in_exception.GetMessageParams(),
                    in_exception.GetRowNumber(), in_exception.GetColumnNumber());
    }
    else
    {
        PostWarning(in_exception.GetStateKey(), in_exception.GetComponentId(),
                    in_exception.GetMessageKeyOrText(), in_exception.GetRowNumber(),
                    in_exception.GetColumnNumber());
    }
}

bool DiagManager::HasRecordWithODBC3xState(const SQLState& in_state)
{
    CriticalSectionGuard guard(m_mutex);
    // Codes made from a DiagState were converted when they were posted, so the 3.x code asked for
    // goes through the same conversion before it is compared.
    const SQLState wanted = m_is2x ? StateUtilities::ConvertODBC3xTo2xState(in_state) : in_state;
    return std::any_of(m_currentRecords.begin(), m_currentRecords.end(),
                       [&wanted](const DiagRecord* in_record) { return in_record->GetSQLState() == wanted; });
}

korva_int16 DiagManager::GetNumberOfRecords()
{
    CriticalSectionGuard guard(m_mutex);
    // 40000 records are reported as 32767; a bare cast would make the count negative.
    return static_cast<korva_int16>(std::min<std::size_t>(m_currentRecords.size(), SHRT_MAX));
}

// Pairs the row number of each record with true if its code starts with 01, the warning class. The
// order is the one the list has at the moment, because nothing is sorted here.
std::vector<std::pair<korva_int32, bool>> DiagManager::GetRecordRows() const
{
    CriticalSectionGuard guard(m_mutex);
    std::vector<std::pair<korva_int32, bool>> rows;
    rows.reserve(m_currentRecords.size());
    for (const DiagRecord* record : m_currentRecords)
    {
        const char* state = record->GetSQLState().c_str();
        rows.emplace_back(record->GetRowNumber(), '0' == state[0] && '1' == state[1]);
    }
    return rows;
}

// Takes no lock; GetField holds it. The ranks of all records are brought up to date before the
// first comparison, so the order cannot shift under the sort. Records that compare equal keep the
// order they had.
void DiagManager::SortRecords()
{
    if (m_isSorted)
    {
        return;
    }
    if (m_currentRecords.size() >= 2)
    {
        for (DiagRecord* record : m_currentRecords)
        {
            record->UpdateRank();
        }
        std::stable_sort(m_currentRecords.begin(), m_currentRecords.end(), DiagRecord::RecordCompare);
    }
    m_isSorted = true;
}

void DiagManager::ClearRecords()
{
    CriticalSectionGuard guard(m_mutex);
    // AddRecord sets one of these flags for each record it adds, so with both false there is
    // nothing to move.
    if (!m_hasErrors && !m_hasWarnings)
    {
        return;
    }
    // Swapping hands over the whole list without allocating. If spares are left, the pointers are
    // appended first and the current list is cleared afterwards, so a failed insert leaves the
    // records current. The records themselves are kept for reuse and freed only in the destructor.
    if (m_spareRecords.empty())
    {
        m_spareRecords.swap(m_currentRecords);
    }
    else
    {
        m_spareRecords.insert(m_spareRecords.end(), m_currentRecords.begin(), m_currentRecords.end());
        m_currentRecords.clear();
    }
    m_header.Reset();
    m_hasErrors = false;
    m_hasWarnings = false;
}

void DiagManager::GetStringField(const korva_wstring& in_text, SQLINTEGER in_bufferLength,
                                 bool in_isLengthInBytes, SQLPOINTER out_value, bool& out_isTruncated,
                                 SQLINTEGER* out_stringLength)
{
    // ODBC uses negative lengths to mark binary fields (SQL_LEN_BINARY_ATTR), and the fields
    // served here are text. SQL_NTS is negative too and is refused here, before DoExtract could
    // let it through to the converter.
    if (in_bufferLength < 0)
    {
        throw ErrorException(Support::DIAG_HY000, ODBC_COMPONENT_ID, NO_BINARY_DIAG_FIELDS_KEY, -1, -1);
    }
    // The listener is null, so a cut text is reported through the flag alone and reading a
    // diagnostic does not post another one.
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(in_text, !in_isLengthInBytes, out_value,
                                                         in_bufferLength, out_stringLength, nullptr,
                                                         &out_isTruncated);
}

// Works in two steps. The first switch answers the header fields and rejects unknown identifiers,
// so the record number is not looked at for either. The second reads one record, after the number
// is checked and the list sorted.
void DiagManager::GetField(SQLSMALLINT in_recNumber, SQLSMALLINT in_diagIdentifier,
                           SQLINTEGER in_bufferLength, bool in_isLengthInBytes, SQLPOINTER out_value,
                           bool& out_isTruncated, SQLINTEGER* out_stringLength)
{
    // Cleared on each call, so a caller that reuses one flag for several fields learns about the
    // last field only. SQLGetDiagRecW relies on this and reads the message text last.
    out_isTruncated = false;
    switch (in_diagIdentifier)
    {
    case SQL_DIAG_NUMBER:
        WriteInteger<SQLINTEGER>(out_value, GetNumberOfRecords());
        return;
    // The two row counts are SQLLEN fields: pointer width on this host.
    case SQL_DIAG_ROW_COUNT:
        WriteInteger<SQLLEN>(out_value, m_header.m_rowCount);
        return;
    case SQL_DIAG_CURSOR_ROW_COUNT:
        WriteInteger<SQLLEN>(out_value, m_header.m_cursorRowCount);
        return;
    case SQL_DIAG_DYNAMIC_FUNCTION:
        // Without a buffer neither the text nor its length is written. The text fields of a record
        // differ: their length is stored for a null buffer too.
        if (nullptr != out_value)
        {
            GetStringField(korva_wstring(m_header.m_dynamicFunction), in_bufferLength, in_isLengthInBytes,
                           out_value, out_isTruncated, out_stringLength);
        }
        return;
    case SQL_DIAG_DYNAMIC_FUNCTION_CODE:
        WriteInteger<SQLINTEGER>(out_value, m_header.m_dynamicFunctionCode);
        return;
    // A field added to this list needs a case in the second switch as well; its default returns
    // with nothing written.
    case SQL_DIAG_SQLSTATE:
    case SQL_DIAG_NATIVE:
    case SQL_DIAG_MESSAGE_TEXT:
    case SQL_DIAG_CLASS_ORIGIN:
    case SQL_DIAG_SUBCLASS_ORIGIN:
    case SQL_DIAG_CONNECTION_NAME:
    case SQL_DIAG_SERVER_NAME:
    case SQL_DIAG_ROW_NUMBER:
    case SQL_DIAG_COLUMN_NUMBER:
        break;
    default:
    {
        std::vector<korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertInt16ToWString(in_diagIdentifier));
        throw ErrorException(Support::DIAG_HY000, ODBC_COMPONENT_ID, INVALID_DIAG_IDENT_KEY, params, -1, -1);
    }
    }

    CriticalSectionGuard guard(m_mutex);
    if ((in_recNumber <= 0) || (static_cast<std::size_t>(in_recNumber) > m_currentRecords.size()))
    {
        // The public readers check first; reaching here is the caller's fault.
        throw ErrorException(
            Support::DIAG_HY000, ODBC_COMPONENT_ID, INVALID_DIAG_IDENT_KEY,
            std::vector<korva_wstring>{Support::NumberConverter::ConvertInt16ToWString(in_recNumber)}, -1,
            -1);
    }
    // Sorting has to come before the index is used, under the same lock, or the number would pick
    // a record by posting order. Numbers count from 1, so record 1 is element 0.
    SortRecords();
    const DiagRecord& record = *m_currentRecords[static_cast<std::size_t>(in_recNumber - 1)];
    switch (in_diagIdentifier)
    {
    case SQL_DIAG_SQLSTATE:
        GetStringField(korva_wstring(record.GetSQLState().c_str()), in_bufferLength, in_isLengthInBytes,
                       out_value, out_isTruncated, out_stringLength);
        return;
    case SQL_DIAG_NATIVE:
        WriteInteger<SQLINTEGER>(out_value, record.GetNativeError());
        return;
    case SQL_DIAG_MESSAGE_TEXT:
        GetStringField(record.GetText(), in_bufferLength, in_isLengthInBytes, out_value, out_isTruncated,
                       out_stringLength);
        return;
    // The class origin follows the reported code, the subclass origin below the stored state. For
    // a record posted with a ready SQLSTATE, the subclass origin is thus that of HY000 or 01000.
    case SQL_DIAG_CLASS_ORIGIN:
        GetStringField(korva_wstring(StateUtilities::GetClassOrigin(record.GetSQLState())), in_bufferLength,
                       in_isLengthInBytes, out_value, out_isTruncated, out_stringLength);
        return;
    case SQL_DIAG_SUBCLASS_ORIGIN:
        GetStringField(korva_wstring(StateUtilities::GetSubclassOrigin(record.GetDiagState())),
                       in_bufferLength, in_isLengthInBytes, out_value, out_isTruncated, out_stringLength);
        return;
    case SQL_DIAG_CONNECTION_NAME:
        GetStringField(m_connectionName, in_bufferLength, in_isLengthInBytes, out_value, out_isTruncated,
                       out_stringLength);
        return;
    case SQL_DIAG_SERVER_NAME:
        GetStringField(m_serverName, in_bufferLength, in_isLengthInBytes, out_value, out_isTruncated,
                       out_stringLength);
        return;
    // An SQLLEN field: pointer width on this host.
    case SQL_DIAG_ROW_NUMBER:
        WriteInteger<SQLLEN>(out_value, record.GetRowNumber());
        return;
    case SQL_DIAG_COLUMN_NUMBER:
        WriteInteger<SQLINTEGER>(out_value, record.GetColumnNumber());
        return;
    default:
        return;
    }
}

SQLRETURN DiagManager::SQLGetDiagRecW(SQLSMALLINT in_recNumber, SQLWCHAR* out_sqlState,
                                      SQLINTEGER* out_nativeError, SQLWCHAR* out_messageText,
                                      SQLSMALLINT in_bufferLength, SQLSMALLINT* out_textLength)
{
    try
    {
        // Held across the calls to GetField, so the native error, the state and the text belong to
        // the same record even if another thread posts meanwhile.
        CriticalSectionGuard guard(m_mutex);
        // With two records, 1 and 2 are read, 3 gives SQL_NO_DATA, which ends an application's
        // reading loop, and 0 gives SQL_ERROR.
        if (in_recNumber <= 0)
        {
            return SQL_ERROR;
        }
        if (static_cast<std::size_t>(in_recNumber) > m_currentRecords.size())
        {
            return SQL_NO_DATA;
        }
        bool isTruncated = false;
        if (nullptr != out_nativeError)
        {
            GetField(in_recNumber, SQL_DIAG_NATIVE, 0, false, out_nativeError, isTruncated, nullptr);
        }
        if (nullptr != out_sqlState)
        {
            // Room for the five characters of the state and the terminator, counted in characters
            // since the bytes flag is false.
            GetField(in_recNumber, SQL_DIAG_SQLSTATE, SQL_SQLSTATE_SIZE + 1, false, out_sqlState, isTruncated,
                     nullptr);
        }
        if ((nullptr == out_messageText) && (nullptr == out_textLength))
        {
            return SQL_SUCCESS;
        }
        SQLINTEGER textLength = NO_LENGTH;
        // A null message buffer with a length pointer still gets the full length, so an
        // application can size its buffer first. Nothing is cut in that case and the result is
        // SQL_SUCCESS.
        GetField(in_recNumber, SQL_DIAG_MESSAGE_TEXT, in_bufferLength, false, out_messageText, isTruncated,
                 &textLength);
        if ((nullptr != out_textLength) && (NO_LENGTH != textLength))
        {
            *out_textLength = ClampToSmallInt(textLength);
        }
        return isTruncated ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    }
    catch (ErrorException&)
    {
        // The exception ends here because callers of this C-style interface see only a return
        // code. No record is posted about the failure.
        return SQL_ERROR;
    }
    catch (std::bad_alloc&)
    {
        return SQL_ERROR;
    }
}

// Lengths count bytes here, characters in SQLGetDiagRecW. With two-byte units a buffer of 12 bytes
// holds five characters and the terminator.
SQLRETURN DiagManager::SQLGetDiagFieldW(SQLSMALLINT in_recNumber, SQLSMALLINT in_diagIdentifier,
                                        SQLPOINTER out_value, SQLSMALLINT in_bufferLength,
                                        SQLSMALLINT* out_stringLength)
{
    try
    {
        CriticalSectionGuard guard(m_mutex);
        // The record number is judged before the identifier: an unknown identifier gives
        // SQL_NO_DATA past the last record, and SQL_ERROR through GetField's exception for a
        // record that exists.
        if (!IsHeaderField(in_diagIdentifier))
        {
            if (in_recNumber <= 0)
            {
                return SQL_ERROR;
            }
            if (static_cast<std::size_t>(in_recNumber) > m_currentRecords.size())
            {
                return SQL_NO_DATA;
            }
        }
        bool isTruncated = false;
        SQLINTEGER stringLength = NO_LENGTH;
        // The length is measured only if the application asked for it. It goes to a local variable
        // first because the application's variable has 16 bits.
        GetField(in_recNumber, in_diagIdentifier, in_bufferLength, true, out_value, isTruncated,
                 (nullptr == out_stringLength) ? nullptr : &stringLength);
        // Integer fields, and the dynamic function without a buffer, leave the length alone.
        if ((nullptr != out_stringLength) && (NO_LENGTH != stringLength))
        {
            *out_stringLength = ClampToSmallInt(stringLength);
        }
        return isTruncated ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    }
    catch (ErrorException&)
    {
        return SQL_ERROR;
    }
    catch (std::bad_alloc&)
    {
        return SQL_ERROR;
    }
}
} // namespace ODBC
} // namespace Korva
