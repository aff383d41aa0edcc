/*
 * Moves through a result rowset by rowset, writes the bound columns into the application's buffers
 * and serves SQLGetData on single-row rowsets. FetchRowset renews the bindings when the ARD has
 * changed, then FetchRow and FetchColumn take each column straight from the result or, failing
 * that, through a converter. Fetching and SQLGetData share the converter slots, so a fetch checks
 * that a converter still points at its bound target before using it. The state of the last
 * SQLGetData call decides whether the next one starts a value, continues it or reports no data.
 */
#include "odbc/Statement/ForwardOnlyCursor.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/AppLength.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Exceptions/DataWarningOrError.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace ODBC
{
namespace
{
// The rows-fetched count at the application's address, which need not be aligned (a client's
// packed structure): written whole, not through a misaligned pointer.
void WriteRowsFetched(SQLULEN* out_rowsFetched, SQLULEN in_count)
{
    std::memcpy(out_rowsFetched, &in_count, sizeof(in_count));
}
} // namespace

using Support::ErrorException;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::SqlCData;

namespace
{
ErrorException CursorError(Support::DiagState in_state, const wchar_t* in_key, korva_int32 in_row,
                           korva_int32 in_column)
{
    return ErrorException(in_state, ODBC_COMPONENT_ID, korva_wstring(in_key), in_row, in_column);
}

bool IsCharOrBinaryCType(korva_int16 in_cType)
{
    // SQL_C_DEFAULT passes because both callers have already found a character or binary column;
    // ResolveCType turns it into a real C type afterwards.
    return (SQL_C_DEFAULT == in_cType) ||
           Support::SingletonWrapperT<Support::SqlCDataTypeUtilities>::s_instance->IsCharacterOrBinaryType(
               in_cType);
}

// The form in which a column's values go straight into a buffer of the C type: only the natural
// pairs, where the value needs no conversion that could warn, cut or fail (an unsigned column's
// integers could overflow the signed types). out_fractionDigits is what a timestamp form keeps of
// the fraction: the C type's own precision, as SQLGetData's target of that type has it, or the
// column's, with which its text is written.
DSI::DSIDirectForm DirectFormOf(const Cursor::ColumnTypeInfo& in_column, korva_int16 in_cType,
                                korva_int16& out_fractionDigits)
{
    out_fractionDigits = 0;
    switch (in_column.m_sqlType)
    {
    case SQL_BIGINT:
        // A signed BIGINT read as SQL_C_SBIGINT is direct; the same column read as SQL_C_SLONG, or
        // an unsigned one, gets no direct form and goes through a converter.
        return (!in_column.m_isUnsigned && (SQL_C_SBIGINT == in_cType)) ? DSI::DSI_DIRECT_INT64
                                                                        : DSI::DSI_DIRECT_NONE;
    case SQL_INTEGER:
        return (!in_column.m_isUnsigned && ((SQL_C_SLONG == in_cType) || (SQL_C_LONG == in_cType)))
                   ? DSI::DSI_DIRECT_INT32
                   : DSI::DSI_DIRECT_NONE;
    case SQL_SMALLINT:
        return (!in_column.m_isUnsigned && ((SQL_C_SSHORT == in_cType) || (SQL_C_SHORT == in_cType)))
                   ? DSI::DSI_DIRECT_INT16
                   : DSI::DSI_DIRECT_NONE;
    case SQL_TINYINT:
        return (!in_column.m_isUnsigned && ((SQL_C_STINYINT == in_cType) || (SQL_C_TINYINT == in_cType)))
                   ? DSI::DSI_DIRECT_INT8
                   : DSI::DSI_DIRECT_NONE;
    case SQL_DOUBLE:
    case SQL_FLOAT:
        return (SQL_C_DOUBLE == in_cType) ? DSI::DSI_DIRECT_DOUBLE : DSI::DSI_DIRECT_NONE;
    case SQL_BIT:
        return (SQL_C_BIT == in_cType) ? DSI::DSI_DIRECT_BIT : DSI::DSI_DIRECT_NONE;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return (SQL_C_CHAR == in_cType) ? DSI::DSI_DIRECT_DECIMAL_TEXT : DSI::DSI_DIRECT_NONE;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        // As the copying strategy would copy it, when it fits whole.
        return ((SQL_C_CHAR == in_cType) && in_column.m_isAppCharText) ? DSI::DSI_DIRECT_TEXT
                                                                       : DSI::DSI_DIRECT_NONE;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        if ((SQL_C_TYPE_TIMESTAMP == in_cType) || (SQL_C_TIMESTAMP == in_cType))
        {
            out_fractionDigits = SqlCData(in_cType).GetMetadata()->GetPrecision();
            return DSI::DSI_DIRECT_TIMESTAMP;
        }
        if (SQL_C_CHAR == in_cType)
        {
            out_fractionDigits = in_column.m_precision;
            return DSI::DSI_DIRECT_TIMESTAMP_TEXT;
        }
        return DSI::DSI_DIRECT_NONE;
    // Types not listed, such as SQL_REAL or the wide-character types, take a converter whatever
    // the C type.
    default:
        return DSI::DSI_DIRECT_NONE;
    }
}
} // namespace

// The tables have one slot more than there are columns, so a column number from 1 is its own
// index. The C type 0 in a new direct target makes the first SQLGetData on a column choose its
// form; a call that really passes 0 finds no direct form and takes the full road.
ForwardOnlyCursor::ForwardOnlyCursor(DSI::IResult* in_result, DiagManager* in_diagManager,
                                     bool in_hasVariableBookmarks, bool in_isRestrictedGetData)
    : Cursor(in_result, in_diagManager, in_hasVariableBookmarks, in_isRestrictedGetData), m_ard(nullptr),
      m_bindOffset(0), m_currentRow(1), m_lastRowsetSize(0), m_lastGetDataColumn(0),
      m_isLastGetDataSucceeded(true), m_isGetDataActive(false), m_isLastGetDataDirect(false)
{
    m_result->SetCursorType(DSI::DSI_FORWARD_ONLY);
    m_multipartConverters.resize(m_columnCount + 1);
    m_fixedWidthConverters.resize(m_columnCount + 1);
    m_directTargets.assign(m_columnCount + 1, DirectTarget{0, 0, DSI::DSI_DIRECT_NONE});
    m_boundDirectTargets.assign(m_columnCount + 1, DirectTarget{0, 0, DSI::DSI_DIRECT_NONE});
    m_boundRecords.assign(m_columnCount + 1, nullptr);
    m_boundTargets.assign(m_columnCount + 1, nullptr);
}

// Members are destroyed before the base, so the converters, which were made with the result, are
// gone when Cursor's destructor closes it.
ForwardOnlyCursor::~ForwardOnlyCursor() {}

korva_int16 ForwardOnlyCursor::ResolveCType(korva_uint16 in_column, korva_int16 in_cType) const
{
    if (SQL_C_DEFAULT != in_cType)
    {
        return in_cType;
    }
    return DescriptorHelper::GetDefaultCType(
        m_result->GetSelectColumns()->GetColumn(static_cast<korva_uint16>(in_column - 1))->GetMetadata());
}

// Renews everything derived from the bindings: the bound records and targets, the converters and
// the direct forms. The ARD's modified flag is cleared last, so an illegal conversion thrown on
// the way leaves it set and the next fetch starts the rebuild again.
void ForwardOnlyCursor::RebuildBoundColumns(AppDescriptor* in_ard)
{
    CheckBoundColumns(in_ard, m_boundRecords, m_boundTargets);
    // Counted wider than the numbers: the highest number there is must end the loop.
    for (korva_uint32 next = 1; next <= m_columnCount; ++next)
    {
        const korva_uint16 i = static_cast<korva_uint16>(next);
        if (m_multipartConverters[i])
        {
            m_multipartConverters[i]->Clear();
        }
        else if (m_fixedWidthConverters[i])
        {
            m_fixedWidthConverters[i]->Clear();
        }
        m_boundDirectTargets[i] = DirectTarget{0, 0, DSI::DSI_DIRECT_NONE};
        if (nullptr != m_boundTargets[i])
        {
            // The converter is set up even where a direct form will be chosen, because a NULL or a
            // cut value still falls back to it.
            SetUpBoundConverter(i);
            const Support::SqlCTypeMetadata* metadata = m_boundTargets[i]->GetMetadata();
            DirectTarget& direct = m_boundDirectTargets[i];
            ChooseDirectTarget(direct, i, metadata->GetSqlCType());
            if (DSI::DSI_DIRECT_TIMESTAMP == direct.m_form)
            {
                // The converter keeps the fraction digits of the bound record.
                direct.m_fractionDigits = metadata->GetPrecision();
            }
        }
    }
    in_ard->SetModifiedBoundColumns(false);
}

// Picks the multipart converter when both the column and the C type are character or binary,
// otherwise the fixed-width one. The other kind is dropped at the end, and FetchColumn relies on
// this: after a call here it tells the kind by which slot is filled.
void ForwardOnlyCursor::SetUpBoundConverter(korva_uint16 in_column)
{
    SqlCData* target = m_boundTargets[in_column];
    const korva_int16 cType = target->GetMetadata()->GetSqlCType();
    if (m_columnTypes[in_column - 1].m_isCharOrBinary && IsCharOrBinaryCType(cType))
    {
        std::unique_ptr<OutputDataMultipartConverter>& converter = m_multipartConverters[in_column];
        if (!converter)
        {
            // The last argument has the length counted whole, as for the zero-length probe in
            // GetDataFirstPart.
            converter.reset(OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(
                                m_diagManager, in_column, m_result, true)
                                .Detach());
        }
        const korva_int16 resolved = ResolveCType(in_column, cType);
        // A strategy serves one C type. Rebinding from SQL_C_CHAR to SQL_C_BINARY replaces the
        // strategy but keeps the converter; a new buffer of the same type changes only the target.
        if ((nullptr == converter->GetStrategy()) || (converter->GetStrategy()->GetCType() != resolved))
        {
            converter->InitializeStrategy(resolved);
        }
        converter->GetStrategy()->SetTarget(target);
        m_fixedWidthConverters[in_column].reset();
        return;
    }
    std::unique_ptr<OutputDataFixedWidthConverter>& converter = m_fixedWidthConverters[in_column];
    if (!converter)
    {
        converter.reset(OutputDataFixedWidthConverter::MakeNewResultSetFixedWidthConverter(
                            m_diagManager, in_column, m_result)
                            .Detach());
    }
    converter->SetTarget(target);
    m_multipartConverters[in_column].reset();
}

// Row errors do not stop the rowset: they are posted, counted and turned into the return code at
// the end. An unsupported orientation, a binding that cannot be converted or a failing move is
// thrown instead and leaves the position as it was.
SQLRETURN ForwardOnlyCursor::FetchRowset(SQLSMALLINT in_orientation, SQLLEN, SQLULEN in_rowsetSize,
                                         AppDescriptor* in_ard, SQLUSMALLINT* out_rowStatus,
                                         SQLULEN* out_rowsFetched)
{
    m_ard = in_ard;
    if (SQL_FETCH_NEXT != in_orientation)
    {
        throw CursorError(Support::DIAG_HY106, L"FetchTypeNotSupported", -1, -1);
    }
    // Kept because the loop may set AFTER_END, and the code after it still has to know whether
    // this was the first fetch.
    const Position startPosition = m_position;
    if (AFTER_END == m_position)
    {
        if (nullptr != out_rowsFetched)
        {
            WriteRowsFetched(out_rowsFetched, 0);
        }
        return SQL_NO_DATA;
    }
    if (in_ard->IsModifiedBoundColumns())
    {
        RebuildBoundColumns(in_ard);
    }
    else if ((1 == in_rowsetSize) &&
             (m_retrievableColumns.size() != static_cast<std::size_t>(m_columnCount) + 1))
    {
        // A larger rowset emptied the table; a single-row rowset makes SQLGetData usable again.
        BuildRetrievableColumns(m_boundTargets);
    }
    // The remembered size starts at 0, so the first fetch of a non-empty rowset tells the result
    // its size; later fetches do so only on a change.
    if (in_rowsetSize != m_lastRowsetSize)
    {
        m_result->SetFetchRowsetSize(static_cast<korva_uint32>(in_rowsetSize));
    }
    // Read straight from the header: this runs once per fetched rowset, often one row. The offset is
    // the cursor's own: an explicit ARD may serve several statements at once.
    SQLLEN* bindOffsetPtr = in_ard->GetHeader().GetBindOffsetPtr();
    // The offset is read through the pointer on each fetch, so the application can change it
    // between fetches without binding again.
    m_bindOffset = (nullptr == bindOffsetPtr) ? 0 : *bindOffsetPtr;
    const korva_uint32 bindType = in_ard->GetHeader().GetBindType();

    SQLULEN errorRows = 0;
    SQLULEN missingRows = 0;
    bool hasInfo = false;
    for (SQLULEN row = 1; row <= in_rowsetSize; ++row)
    {
        // The limit is tested before the move, so the result is not advanced past it; 0 means no
        // limit. With a limit of 5 and rowsets of 3, the second fetch moves to rows 4 and 5 and
        // stops at its third row.
        const bool isPastMaxRows = (0 != m_maxRows) && (m_rowsMoved >= m_maxRows);
        if (isPastMaxRows || !m_result->Move(DSI::DSI_DIR_NEXT, 0))
        {
            // Set for a short last rowset too, so the next call answers SQL_NO_DATA without asking
            // the result again.
            m_position = AFTER_END;
            if (1 == row)
            {
                if (nullptr != out_rowsFetched)
                {
                    WriteRowsFetched(out_rowsFetched, 0);
                }
                return SQL_NO_DATA;
            }
            // If a rowset of 10 ends at row 4, 10 - 4 + 1 = 7 rows are missing, the statuses of
            // rows 4 to 10 become SQL_ROW_NOROW and 3 rows are reported as fetched.
            missingRows = in_rowsetSize - row + 1;
            if (nullptr != out_rowStatus)
            {
                for (SQLULEN rest = row; rest <= in_rowsetSize; ++rest)
                {
                    out_rowStatus[rest - 1] = SQL_ROW_NOROW;
                }
            }
            break;
        }
        ++m_rowsMoved;
        // A conversion posts its warning (01S07, 01004) without failing the column: the row's
        // status tells it by the records the row added.
        const korva_int16 recordsBefore =
            (nullptr != out_rowStatus) ? m_diagManager->GetNumberOfRecords() : 0;
        // Starts as an error, so a throw from the row check leaves the row counted as failed.
        SQLUSMALLINT status = SQL_ROW_ERROR;
        try
        {
            m_result->CheckCurrentRow();
            status = FetchRow(row, bindType);
        }
        catch (ErrorException& e)
        {
            // The row as a whole is unreadable: it alone fails, once, and the rowset goes on.
            e.SetRowNumber(static_cast<korva_int32>(row));
            m_diagManager->AddError(e);
        }
        if ((SQL_ROW_SUCCESS == status) && (nullptr != out_rowStatus) &&
            (m_diagManager->GetNumberOfRecords() > recordsBefore))
        {
            status = SQL_ROW_SUCCESS_WITH_INFO;
        }
        if (SQL_ROW_ERROR == status)
        {
            ++errorRows;
        }
        else if (SQL_ROW_SUCCESS_WITH_INFO == status)
        {
            hasInfo = true;
        }
        else if (SQL_ROW_SUCCESS != status)
        {
            throw ODBCInternalException(korva_wstring(L"InvalidRowStatus"));
        }
        if (nullptr != out_rowStatus)
        {
            out_rowStatus[row - 1] = status;
        }
    }
    // A new rowset forgets the SQLGetData progress: the column read last can be read from its
    // start, and the ascending order of the restricted rule begins again.
    m_isGetDataActive = false;
    m_lastGetDataColumn = 0;
    if (1 != in_rowsetSize)
    {
        m_retrievableColumns.clear();
    }
    if (nullptr != out_rowsFetched)
    {
        // Rows that failed are included in this count; only rows beyond the end are taken off.
        WriteRowsFetched(out_rowsFetched, in_rowsetSize - missingRows);
    }
    if (BEFORE_FIRST_ROWSET == startPosition)
    {
        m_currentRow = 1;
        if (AFTER_END != m_position)
        {
            m_position = ON_ROWSET;
        }
    }
    else
    {
        // Advances by the size of the previous rowset, so it must run before m_lastRowsetSize is
        // overwritten. Rowsets of 10, 5 and 5 rows start at rows 1, 11 and 16.
        m_currentRow += static_cast<SQLLEN>(m_lastRowsetSize);
    }
    m_lastRowsetSize = in_rowsetSize;
    if (0 == errorRows)
    {
        return hasInfo ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    }
    // The call fails only if no row that exists was readable. In a rowset of 3 with one row
    // missing, two failed rows give 2 + 1 = 3 and SQL_ERROR, while one failed row gives 1 + 1 = 2
    // and SQL_SUCCESS_WITH_INFO.
    return (errorRows + missingRows == in_rowsetSize) ? SQL_ERROR : SQL_SUCCESS_WITH_INFO;
}

// Converts every bound column even after one has failed, so the others still get their values.
// Each problem is stamped with its row and column here before it is posted. An error decides the
// row's status, and a later warning does not lower it again.
SQLUSMALLINT ForwardOnlyCursor::FetchRow(SQLULEN in_row, korva_uint32 in_bindType)
{
    SQLUSMALLINT status = SQL_ROW_SUCCESS;
    for (korva_uint32 next = 1; next <= m_highestBoundColumn; ++next)
    {
        const korva_uint16 i = static_cast<korva_uint16>(next);
        if (nullptr == m_boundRecords[i])
        {
            continue;
        }
        try
        {
            FetchColumn(i, in_row, in_bindType);
        }
        catch (DataWarningOrError& e)
        {
            e.SetColumnNumber(i);
            e.SetRowNumber(static_cast<korva_int32>(in_row));
            m_diagManager->PostDataWarningOrError(e);
            if (e.IsError())
            {
                status = SQL_ROW_ERROR;
            }
            else if (SQL_ROW_ERROR != status)
            {
                status = SQL_ROW_SUCCESS_WITH_INFO;
            }
        }
        catch (ErrorException& e)
        {
            e.SetColumnNumber(i);
            e.SetRowNumber(static_cast<korva_int32>(in_row));
            m_diagManager->AddError(e);
            status = SQL_ROW_ERROR;
        }
    }
    return status;
}

void ForwardOnlyCursor::FetchColumn(korva_uint16 in_column, SQLULEN in_row, korva_uint32 in_bindType)
{
    AppDescriptorRecord* record = m_boundRecords[in_column];
    SqlCData* target = m_boundTargets[in_column];
    const SQLLEN rowIndex = static_cast<SQLLEN>(in_row - 1);
    const SQLLEN bindOffset = m_bindOffset;
    SQLLEN dataOffset = 0;
    SQLLEN lengthOffset = 0;
    if (SQL_BIND_BY_COLUMN != in_bindType)
    {
        // Row-wise binding: the bind type is the byte size of one row structure, and data and
        // lengths move by the same step. With a size of 24, row 3 lies 48 bytes on, plus the bind
        // offset.
        dataOffset = static_cast<SQLLEN>(in_bindType) * rowIndex + bindOffset;
        lengthOffset = dataOffset;
    }
    else
    {
        const Support::SqlCTypeMetadata* metadata = target->GetMetadata();
        const SQLLEN elementSize =
            metadata->IsFixedLength() ? metadata->GetOctetLength() : metadata->GetBufferLength();
        // Column-wise binding: data moves by the element's size. For a 20-byte character buffer,
        // row 3 starts at byte 40, while its length, with an 8-byte SQLLEN, is at byte 16.
        dataOffset = elementSize * rowIndex + bindOffset;
        // Length and indicator arrays hold one SQLLEN per row.
        lengthOffset = static_cast<SQLLEN>(sizeof(SQLLEN)) * rowIndex + bindOffset;
    }
    // Has to come before either road, since FetchColumnDirect reads the row's offset back from the
    // target.
    target->SetOffset(dataOffset);
    SQLLEN* length = AppLengthAt(record->GetOctetLengthPtr(), lengthOffset);
    SQLLEN* indicator = AppLengthAt(record->GetIndicatorPtr(), lengthOffset);
    const korva_int32 row = static_cast<korva_int32>(in_row);
    if ((DSI::DSI_DIRECT_NONE != m_boundDirectTargets[in_column].m_form) &&
        FetchColumnDirect(in_column, target, length, indicator))
    {
        return;
    }

    // SQLGetData may have used or dropped this column's converter since the last rebuild; a
    // converter still pointed at the bound target is as the rebuild left it.
    OutputDataMultipartConverter* multipart = m_multipartConverters[in_column].get();
    OutputDataFixedWidthConverter* fixed = m_fixedWidthConverters[in_column].get();
    bool isMultipart = (nullptr != multipart) && (nullptr != multipart->GetStrategy()) &&
                       (multipart->GetStrategy()->GetTarget() == target);
    const bool isFixed = !isMultipart && (nullptr != fixed) && fixed->HasConverter() &&
                         (fixed->GetTarget() == target) &&
                         (fixed->GetCType() == target->GetMetadata()->GetSqlCType());
    if (!isMultipart && !isFixed)
    {
        // Only one kind of converter is left after this, so both pointers are read again; the old
        // ones may refer to a converter that was just destroyed.
        SetUpBoundConverter(in_column);
        multipart = m_multipartConverters[in_column].get();
        fixed = m_fixedWidthConverters[in_column].get();
        isMultipart = (nullptr != multipart);
    }
    if (!isMultipart)
    {
        fixed->ConvertFixedWidthType(length, indicator, row);
        return;
    }
    // Each row begins a new value; without the reset the converter would carry its progress over
    // from the row before.
    multipart->ResetForNewValue();
    multipart->SetRow(row);
    if (multipart->GetStrategy()->Convert(length, indicator))
    {
        // The cut value has been converted by now; the throw only carries the warning up to
        // FetchRow, which adds the row and column.
        throw multipart->MakeTruncationWarning();
    }
}

// Returns true only if the result wrote the value whole. On false FetchColumn goes on to the
// converter, which writes buffer, length and indicator itself, so nothing is written to the length
// or indicator before success is known.
bool ForwardOnlyCursor::FetchColumnDirect(korva_uint16 in_column, SqlCData* io_target, SQLLEN* out_length,
                                          SQLLEN* out_indicator)
{
    if (nullptr == io_target->GetBuffer())
    {
        return false;
    }
    const DirectTarget& direct = m_boundDirectTargets[in_column];
    const Support::SqlCTypeMetadata* metadata = io_target->GetMetadata();
    void* buffer = static_cast<char*>(io_target->GetBuffer()) + io_target->GetOffset();
    const korva_int64 bufferLength =
        metadata->IsFixedLength() ? metadata->GetOctetLength() : metadata->GetBufferLength();
    korva_int64 written = 0;
    // A NULL, a cut, a warning or a value of another kind is the converter's to write, with the
    // same lengths, indicator and diagnostics as ever.
    if (DSI::DSI_DIRECT_WRITTEN != m_result->RetrieveDirect(static_cast<korva_uint16>(in_column - 1),
                                                            direct.m_form, direct.m_fractionDigits, buffer,
                                                            bufferLength, written))
    {
        return false;
    }
    // As the copying converter of a character column writes them: the indicator 0, then the
    // length; the fixed-width converter writes the length alone.
    if ((nullptr != out_indicator) && m_columnTypes[in_column - 1].m_isCharOrBinary)
    {
        WriteAppLength(out_indicator, 0);
    }
    // The length comes after the indicator because SQLBindCol points both at the same address: in
    // the other order the 0 would replace the length.
    if (nullptr != out_length)
    {
        WriteAppLength(out_length, static_cast<SQLLEN>(written));
    }
    return true;
}

SQLLEN ForwardOnlyCursor::GetCurrentRow()
{
    if (ON_ROWSET != m_position)
    {
        throw CursorError(Support::DIAG_24000, L"InvalidCursorPos", -1, -1);
    }
    return m_currentRow;
}

// DirectGetData::Try tests the same conditions and steps aside wherever this method would throw,
// so a refusal added here needs its test there as well. Before the first fetch the rowset size is
// 0 and passes the first check; the position check at the end then refuses the call.
void ForwardOnlyCursor::CheckForGetDataErrors(SQLUSMALLINT in_column)
{
    if (m_lastRowsetSize > 1)
    {
        throw CursorError(Support::DIAG_HY109, L"InvalidCursorPos", 0, in_column);
    }
    if (in_column > m_columnCount)
    {
        throw CursorError(Support::DIAG_07009, L"InvalidColNumInResultSet", 0, in_column);
    }
    if (0 == in_column)
    {
        if (m_hasVariableBookmarks)
        {
            throw ODBCInternalException(korva_wstring(L"BookmarkColumnNotSupported"));
        }
        throw CursorError(Support::DIAG_07009, L"BookmarkColumnNotSupported", -1, -1);
    }
    // The size is tested first because a rowset of several rows leaves this table empty.
    if ((in_column >= m_retrievableColumns.size()) || (0 == m_retrievableColumns[in_column]))
    {
        throw CursorError(Support::DIAG_07009, L"InvalidColNumInResultSet", 0, in_column);
    }
    // An equal column number passes, since it may ask for the next piece: after column 4, column 3
    // is refused while 4 and 5 are allowed.
    if (m_isRestrictedGetData && (in_column < m_lastGetDataColumn))
    {
        // Affects a later call for the column read last: once its data is used up, it gets 07009
        // instead of the no-data answer.
        m_isLastGetDataSucceeded = false;
        throw CursorError(Support::DIAG_07009, L"NotAllowedToGetSpecifiedColumn", 0, in_column);
    }
    if (ON_ROWSET != m_position)
    {
        throw CursorError(Support::DIAG_24000, L"InvalidCursorPos", -1, -1);
    }
}

// Reads a value, or its next piece if the same column is asked for again on this row. A
// zero-length buffer with no multipart converter yet is a probe: it reports a length but is not
// counted as read, so the next call still gets the value from its start.
void ForwardOnlyCursor::GetData(SQLUSMALLINT in_column, SqlCData* io_target, SQLLEN* out_lengthOrIndicator)
{
    CheckForGetDataErrors(in_column);
    const korva_int16 cType = io_target->GetMetadata()->GetSqlCType();
    bool isProbe = false;
    if ((0 == io_target->GetMetadata()->GetBufferLength()) && !m_multipartConverters[in_column])
    {
        CheckForIllegalConversion(m_columnTypes[in_column - 1].m_sqlType, cType, in_column);
        if (nullptr != out_lengthOrIndicator)
        {
            // Stands as the answer unless the conversion below writes a length of its own.
            WriteAppLength(out_lengthOrIndicator, SQL_NO_TOTAL);
        }
        isProbe = true;
    }
    if (m_isGetDataActive && (in_column == m_lastGetDataColumn))
    {
        // A value written directly was written whole; a converter the column kept is another
        // row's.
        OutputDataMultipartConverter* converter =
            m_isLastGetDataDirect ? nullptr : m_multipartConverters[in_column].get();
        if ((nullptr == converter) || (nullptr == converter->GetStrategy()) ||
            !converter->GetStrategy()->HasMoreData())
        {
            // Nothing is left of this value, so a repeated call ends in SQL_NO_DATA, the usual end
            // of an application's piecewise loop.
            if (m_isLastGetDataSucceeded)
            {
                throw NoDataException(korva_wstring(L"NoMoreDataToFetch"));
            }
            throw CursorError(Support::DIAG_07009, L"NotAllowedToGetSpecifiedColumn", 0, in_column);
        }
        // The pieces of one value must share a C type: a value begun as SQL_C_CHAR cannot go on as
        // SQL_C_BINARY.
        if (ResolveCType(in_column, cType) != converter->GetStrategy()->GetCType())
        {
            throw CursorError(Support::DIAG_HY000, L"ChangeTypesInMultipartSQLGetDataNotSupported", 0,
                              in_column);
        }
        // Each piece may go into a different buffer, so the strategy is pointed at this call's
        // target first.
        converter->GetStrategy()->SetTarget(io_target);
        converter->ConvertVarLengthType(out_lengthOrIndicator, out_lengthOrIndicator, 1);
    }
    else
    {
        GetDataFirstPart(in_column, io_target, out_lengthOrIndicator);
    }
    if (isProbe)
    {
        // The probe's converter was made to count the length and has started on the value;
        // dropping it lets the real read begin afresh.
        m_multipartConverters[in_column].reset();
        return;
    }
    // Reached only if nothing was thrown, so a failed first part leaves the previously read column
    // recorded as the last one.
    m_isLastGetDataSucceeded = true;
    m_lastGetDataColumn = in_column;
    m_isGetDataActive = true;
    m_isLastGetDataDirect = false;
}

// Stores the C type along with the form, even when there is no direct form, so DirectGetData::Try
// asks again only when the C type for the column changes.
void ForwardOnlyCursor::ChooseDirectTarget(DirectTarget& io_target, SQLUSMALLINT in_column,
                                           SQLSMALLINT in_cType)
{
    io_target.m_form = m_result->HasDirectRetrieval()
                           ? DirectFormOf(m_columnTypes[in_column - 1], in_cType, io_target.m_fractionDigits)
                           : DSI::DSI_DIRECT_NONE;
    io_target.m_cType = in_cType;
}

void ForwardOnlyCursor::GetDataFirstPart(SQLUSMALLINT in_column, SqlCData* io_target,
                                         SQLLEN* out_lengthOrIndicator)
{
    const korva_int16 cType = io_target->GetMetadata()->GetSqlCType();
    if (m_columnTypes[in_column - 1].m_isCharOrBinary && IsCharOrBinaryCType(cType))
    {
        std::unique_ptr<OutputDataMultipartConverter>& converter = m_multipartConverters[in_column];
        // After a failure the next call starts the value again.
        ScopeGuard undo([&converter]() { converter.reset(); });
        if (!converter)
        {
            CheckForIllegalConversion(m_columnTypes[in_column - 1].m_sqlType, cType, in_column);
            // A zero-length buffer asks for the length to allocate: it is counted whole.
            const bool isProbe = (0 == io_target->GetMetadata()->GetBufferLength());
            converter.reset(OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(
                                m_diagManager, in_column, m_result, isProbe)
                                .Detach());
        }
        else
        {
            // The converter is left from an earlier read of this column, so its progress is
            // dropped before the new value starts.
            converter->ResetForNewValue();
        }
        const korva_int16 resolved = ResolveCType(in_column, cType);
        if ((nullptr == converter->GetStrategy()) || (converter->GetStrategy()->GetCType() != resolved))
        {
            converter->InitializeStrategy(resolved);
        }
        converter->GetStrategy()->SetTarget(io_target);
        converter->ConvertVarLengthType(out_lengthOrIndicator, out_lengthOrIndicator, 1);
        undo.Dismiss();
        return;
    }
    std::unique_ptr<OutputDataFixedWidthConverter>& converter = m_fixedWidthConverters[in_column];
    if (!converter)
    {
        CheckForIllegalConversion(m_columnTypes[in_column - 1].m_sqlType, cType, in_column);
        // Put into the slot only once its target is set; if something throws before that, the slot
        // stays empty and the next call makes a new converter.
        std::unique_ptr<OutputDataFixedWidthConverter> made(
            OutputDataFixedWidthConverter::MakeNewResultSetFixedWidthConverter(m_diagManager, in_column,
                                                                               m_result)
                .Detach());
        made->SetTarget(io_target);
        converter = std::move(made);
    }
    else
    {
        converter->SetTarget(io_target);
    }
    converter->ConvertFixedWidthType(out_lengthOrIndicator, out_lengthOrIndicator, 1);
}
} // namespace ODBC
} // namespace Korva
