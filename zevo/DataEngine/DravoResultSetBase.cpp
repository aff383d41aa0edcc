#include "zevo/DataEngine/DravoResultSetBase.h"

#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "zevo/DataEngine/DravoFetchThread.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/ZevoClient/Rows/DravoRetrievalCell.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Rows/DravoServerTimestamp.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <cstring>
#include <cxxabi.h>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoResultSetBase";

DSI::DSIResultSetColumns& EmptySelectColumns()
{
    static DSI::DSIResultSetColumns s_emptySelectColumns;
    return s_emptySelectColumns;
}

// A bound buffer may lie anywhere in a packed row-wise structure: values are copied in, never
// stored through a pointer that needs the type's alignment.
template <typename T> void StoreUnaligned(void* out_buffer, T in_value)
{
    std::memcpy(out_buffer, &in_value, sizeof(in_value));
}

[[noreturn]] void ThrowIllegalOperation()
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                  Support::korva_wstring("DravoIllegalOperation"), -1, -1);
}
} // namespace

DravoResultSetBase::DravoResultSetBase(DravoStatement& in_statement, DravoSettings& in_settings,
                                       DSI::DSIResultSetColumns* in_columns,
                                       Support::AutoPtr<IDravoZevoClient> in_ownClient)
    : m_ownClient(std::move(in_ownClient)), m_selectColumns(in_columns), m_statement(in_statement),
      m_client(m_ownClient.IsNull() ? in_statement.GetClient() : m_ownClient.Get()),
      m_rowReader(m_client->GetRowReader()), m_settings(in_settings), m_log(in_statement.GetLog()),
      m_warningListener(in_statement.GetWarningListener()), m_isKeyValueRows(false), m_fetchThread(nullptr),
      m_isColumnInfoInitialized(false), m_isRowParsingRequired(m_rowReader.IsRowParsingRequired()),
      m_isRestartPending(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoResultSetBase");
}

DravoResultSetBase::~DravoResultSetBase()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoResultSetBase");
    ForgetRows();
}

void DravoResultSetBase::ForgetRows()
{
    ForgetDirectCells();
    m_isRestartPending = false;
    m_currentRowContext.m_currentBuffer = nullptr;
    m_currentRowContext.m_currentRow = 0;
    if (m_fetchThread == nullptr)
    {
        return;
    }
    // A block the worker still waits for is not wanted: its wait ends now, or the join would
    // last as long as the server takes, without a bound when the statement has no time-out.
    m_client->EndOwnWaits();
    m_fetchThread->Stop();
    try
    {
        m_fetchThread->Join();
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // A thread that cannot be waited for is still deleted; its destructor joins once more.
    }
    delete m_fetchThread;
    m_fetchThread = nullptr;
}

bool DravoResultSetBase::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data,
                                      korva_int32 in_offset, korva_int32 in_maxSize)
{
    CheckCurrentRow();
    return m_rowReader.RetrieveData(GetCurrentRow(), static_cast<korva_int16>(in_column), io_data, in_offset,
                                    in_maxSize, m_currentRowContext);
}

namespace
{
// The most digits a decimal register holds: longer text takes the converting road.
constexpr korva_uint32 MOST_PASSED_DECIMAL_DIGITS = 38;

// An integer of one of the integer kinds, for a target of in_bytes bytes that holds it whole.
bool FitsIntegerTarget(DravoCellKind in_kind, int in_bytes)
{
    switch (in_kind)
    {
    case DravoCellKind::BYTE:
        return true;
    case DravoCellKind::I16:
        return in_bytes >= 2;
    case DravoCellKind::I32:
        return in_bytes >= 4;
    case DravoCellKind::I64:
        return in_bytes >= 8;
    case DravoCellKind::NONE:
    case DravoCellKind::BOOLEAN:
    case DravoCellKind::DOUBLE:
    case DravoCellKind::STRING:
        return false;
    }
    return false;
}

// IsPrintedDecimalText, inline where each fetched decimal is checked.
[[gnu::always_inline]] inline bool IsPrintedDecimal(const char* in_text, korva_uint32 in_length,
                                                    korva_int32 in_maxScale, korva_int32 in_maxIntegerDigits)
{
    const auto isDigit = [](char in_char)
    { return static_cast<korva_uint32>(static_cast<unsigned char>(in_char)) - '0' <= 9; };
    korva_uint32 i = 0;
    const bool isNegative = (i < in_length) && ('-' == in_text[i]);
    if (isNegative)
    {
        ++i;
    }
    const korva_uint32 integerStart = i;
    while ((i < in_length) && isDigit(in_text[i]))
    {
        ++i;
    }
    const korva_uint32 integerDigits = i - integerStart;
    if ((0 == integerDigits) || (static_cast<korva_int64>(integerDigits) > in_maxIntegerDigits))
    {
        return false;
    }
    // A leading zero is the whole integer part, and then stands alone: the driver prints a value
    // below 1 without the 0 before the point, and zero of any scale or sign as 0.
    const bool isLeadingZero = ('0' == in_text[integerStart]);
    if (i == in_length)
    {
        return (0 <= in_maxScale) && (integerDigits <= MOST_PASSED_DECIMAL_DIGITS) &&
               (!isLeadingZero || ((1 == integerDigits) && !isNegative));
    }
    if (isLeadingZero || ('.' != in_text[i]))
    {
        return false;
    }
    ++i;
    const korva_uint32 fractionStart = i;
    while ((i < in_length) && isDigit(in_text[i]))
    {
        ++i;
    }
    const korva_uint32 fractionDigits = i - fractionStart;
    // A digit before the point is not 0, so the value is not zero.
    return (i == in_length) && (0 != fractionDigits) &&
           (static_cast<korva_int64>(fractionDigits) <= in_maxScale) &&
           (integerDigits + fractionDigits <= MOST_PASSED_DECIMAL_DIGITS);
}
} // namespace

bool DravoResultSetBase::IsPrintedDecimalText(const char* in_text, korva_uint32 in_length,
                                              korva_int32 in_maxScale, korva_int32 in_maxIntegerDigits)
{
    return IsPrintedDecimal(in_text, in_length, in_maxScale, in_maxIntegerDigits);
}

const char* DravoResultSetBase::TextOf(const DravoCompactCell& in_cell) const
{
    return m_currentRowContext.m_currentBuffer->m_block.GetText(in_cell);
}

bool DravoResultSetBase::IsColumnOfType(korva_uint16 in_column, Support::TDWType in_type) const
{
    return (in_column < m_currentRowContext.m_columnTypes.size()) &&
           (m_currentRowContext.m_columnTypes[in_column] == in_type);
}

namespace
{
// in_length bytes, at least one word and at most two, by two moves that may overlap and stay
// within both ends.
template <typename Word> void CopyByTwoWords(char* out_text, const char* in_text, korva_uint32 in_length)
{
    Word head = 0;
    Word tail = 0;
    std::memcpy(&head, in_text, sizeof(head));
    std::memcpy(&tail, in_text + in_length - sizeof(tail), sizeof(tail));
    std::memcpy(out_text, &head, sizeof(head));
    std::memcpy(out_text + in_length - sizeof(tail), &tail, sizeof(tail));
}

// A fetched text is mostly short: up to 16 bytes it is copied without a library call.
[[gnu::always_inline]] inline void CopyText(void* out_buffer, const char* in_text, korva_uint32 in_length)
{
    char* out = static_cast<char*>(out_buffer);
    if ((in_length >= 8) && (in_length <= 16))
    {
        CopyByTwoWords<korva_uint64>(out, in_text, in_length);
    }
    else if ((in_length >= 4) && (in_length < 8))
    {
        CopyByTwoWords<korva_uint32>(out, in_text, in_length);
    }
    else
    {
        std::memcpy(out, in_text, in_length);
    }
}

// The text and its NUL, which the caller found to fit, as the copying converter would write them.
[[gnu::always_inline]] inline DSI::DSIDirectResult
WriteWholeText(const char* in_text, korva_uint32 in_textLength, void* out_buffer, korva_int64& out_length)
{
    if (0 != in_textLength)
    {
        CopyText(out_buffer, in_text, in_textLength);
    }
    static_cast<char*>(out_buffer)[in_textLength] = '\0';
    out_length = in_textLength;
    return DSI::DSI_DIRECT_WRITTEN;
}

// The text and its NUL when both fit.
[[gnu::noinline]] DSI::DSIDirectResult RetrieveWholeText(const char* in_text, korva_uint32 in_textLength,
                                                         void* out_buffer, korva_int64 in_bufferLength,
                                                         korva_int64& out_length)
{
    if (static_cast<korva_int64>(in_textLength) >= in_bufferLength)
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    return WriteWholeText(in_text, in_textLength, out_buffer, out_length);
}

// A timestamp in the form the server writes, into the structure or as the driver's text. Another
// form of text, fields out of range and a fraction the target would cut take the converting road
// (22007, 01S07, 01004).
[[gnu::noinline]] DSI::DSIDirectResult RetrieveTimestamp(const char* in_text, korva_uint32 in_textLength,
                                                         DSI::DSIDirectForm in_form,
                                                         korva_int16 in_fractionDigits, void* out_buffer,
                                                         korva_int64 in_bufferLength, korva_int64& out_length)
{
    Support::TDWTimestamp value;
    const korva_int16 digits = Support::DatetimeConversion::ClampPrecision(in_fractionDigits);
    // "yyyy-mm-dd hh:mm:ss", then the point and the fraction. No more fraction digits sent than the
    // target keeps: none can be cut.
    constexpr korva_uint32 DATE_AND_TIME = 19;
    if (!ReadDravoServerTimestamp(in_text, in_textLength, value) || !Support::TDWTimestamp::Validate(value) ||
        ((in_textLength > DATE_AND_TIME + 1 + static_cast<korva_uint32>(digits)) &&
         Support::DatetimeConversion::HasDigitsBeyond(value.Fraction, digits)))
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    if (DSI::DSI_DIRECT_TIMESTAMP == in_form)
    {
        std::memcpy(out_buffer, &value, sizeof(value));
        out_length = static_cast<korva_int64>(sizeof(value));
        return DSI::DSI_DIRECT_WRITTEN;
    }
    // The driver writes the date and time as the server does, then the fraction, when it is not
    // zero, with the column's digits; the text and its NUL must fit.
    const korva_uint32 length =
        DATE_AND_TIME + ((0 != value.Fraction) ? 1 + static_cast<korva_uint32>(digits) : 0);
    if (static_cast<korva_int64>(length) >= in_bufferLength)
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    char* out = static_cast<char*>(out_buffer);
    std::memcpy(out, in_text, DATE_AND_TIME);
    if (0 != value.Fraction)
    {
        out[DATE_AND_TIME] = '.';
        const korva_uint32 sent = in_textLength - (DATE_AND_TIME + 1);
        for (korva_uint32 k = 0; k < static_cast<korva_uint32>(digits); ++k)
        {
            out[DATE_AND_TIME + 1 + k] = (k < sent) ? in_text[DATE_AND_TIME + 1 + k] : '0';
        }
    }
    out[length] = '\0';
    out_length = length;
    return DSI::DSI_DIRECT_WRITTEN;
}
} // namespace

DSI::DSIDirectResult DravoResultSetBase::RetrieveDecimalText(korva_uint16 in_column, const char* in_text,
                                                             korva_uint32 in_textLength, void* out_buffer,
                                                             korva_int64 in_bufferLength,
                                                             korva_int64& out_length) const
{
    korva_int16 precision = DRAVO_DECIMAL_PRECISION;
    korva_int16 scale = static_cast<korva_int16>(m_settings.m_decimalColumnScale);
    m_currentRowContext.GetDecimalShape(static_cast<korva_int16>(in_column), precision, scale);
    // The text and its NUL must fit, and the value its column: a cut number or one beyond the
    // column takes the converting road (01004, 01S07, 22003).
    if ((static_cast<korva_int64>(in_textLength) >= in_bufferLength) ||
        !IsPrintedDecimal(in_text, in_textLength, scale, precision - scale))
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    return WriteWholeText(in_text, in_textLength, out_buffer, out_length);
}

DSI::DSIDirectResult DravoResultSetBase::RetrieveDirect(korva_uint16 in_column, DSI::DSIDirectForm in_form,
                                                        korva_int16 in_fractionDigits, void* out_buffer,
                                                        korva_int64 in_bufferLength, korva_int64& out_length)
{
    // No cells where the row is not served so (or there is no row).
    if (in_column >= m_directCellCount)
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    const DravoCompactCell& cell = m_directCells[in_column];
    // Only an unset value is NULL, whatever member the server chose.
    if (!cell.m_hasValue)
    {
        return DSI::DSI_DIRECT_NULL;
    }
    switch (in_form)
    {
    case DSI::DSI_DIRECT_INT8:
        if (!FitsIntegerTarget(cell.m_kind, 1))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        *static_cast<korva_int8*>(out_buffer) = static_cast<korva_int8>(cell.m_integer);
        out_length = 1;
        return DSI::DSI_DIRECT_WRITTEN;
    case DSI::DSI_DIRECT_INT16:
        if (!FitsIntegerTarget(cell.m_kind, 2))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        StoreUnaligned(out_buffer, static_cast<korva_int16>(cell.m_integer));
        out_length = 2;
        return DSI::DSI_DIRECT_WRITTEN;
    case DSI::DSI_DIRECT_INT32:
        if (!FitsIntegerTarget(cell.m_kind, 4))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        StoreUnaligned(out_buffer, static_cast<korva_int32>(cell.m_integer));
        out_length = 4;
        return DSI::DSI_DIRECT_WRITTEN;
    case DSI::DSI_DIRECT_INT64:
        if (!FitsIntegerTarget(cell.m_kind, 8))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        StoreUnaligned(out_buffer, cell.m_integer);
        out_length = 8;
        return DSI::DSI_DIRECT_WRITTEN;
    case DSI::DSI_DIRECT_DOUBLE:
        if (DravoCellKind::DOUBLE != cell.m_kind)
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        StoreUnaligned(out_buffer, cell.m_double);
        out_length = static_cast<korva_int64>(sizeof(double));
        return DSI::DSI_DIRECT_WRITTEN;
    case DSI::DSI_DIRECT_BIT:
        if (DravoCellKind::BOOLEAN != cell.m_kind)
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        *static_cast<korva_uint8*>(out_buffer) = (0 != cell.m_integer) ? 1 : 0;
        out_length = 1;
        return DSI::DSI_DIRECT_WRITTEN;
    case DSI::DSI_DIRECT_DECIMAL_TEXT:
        if ((DravoCellKind::STRING != cell.m_kind) || !IsColumnOfType(in_column, Support::TDW_SQL_DECIMAL))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        return RetrieveDecimalText(in_column, TextOf(cell), cell.m_textLength, out_buffer, in_bufferLength,
                                   out_length);
    case DSI::DSI_DIRECT_TEXT:
        // Another member's text is made by the converting road.
        if ((DravoCellKind::STRING != cell.m_kind) || !IsColumnOfType(in_column, Support::TDW_SQL_VARCHAR))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        // An empty text has no bytes in the block.
        return RetrieveWholeText((0 != cell.m_textLength) ? TextOf(cell) : nullptr, cell.m_textLength,
                                 out_buffer, in_bufferLength, out_length);
    case DSI::DSI_DIRECT_TIMESTAMP:
    case DSI::DSI_DIRECT_TIMESTAMP_TEXT:
        // Another member's timestamp takes the converting road.
        if ((DravoCellKind::STRING != cell.m_kind) ||
            !IsColumnOfType(in_column, Support::TDW_SQL_TYPE_TIMESTAMP))
        {
            return DSI::DSI_DIRECT_NOT_SERVED;
        }
        return RetrieveTimestamp(TextOf(cell), cell.m_textLength, in_form, in_fractionDigits, out_buffer,
                                 in_bufferLength, out_length);
    case DSI::DSI_DIRECT_FLOAT:
    case DSI::DSI_DIRECT_NONE:
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    return DSI::DSI_DIRECT_NOT_SERVED;
}

bool DravoResultSetBase::HasRowCount()
{
    return false;
}

korva_uint32 DravoResultSetBase::GetRowCount()
{
    return DSI::DSI_UNKNOWN_ROW_COUNT;
}

DSI::IColumns* DravoResultSetBase::GetSelectColumns()
{
    m_log->LogFunctionEntrance(NS, CLS, "GetSelectColumns");
    if (m_selectColumns != nullptr)
    {
        return m_selectColumns;
    }
    if (!m_settings.m_fastSqlPrepare && MayExecuteBeforeExecution())
    {
        // Only sent: the execution waits for the run, under the time-out in force then.
        m_client->StartAtMostOnce();
        InitializeColumnInfo();
        if (m_selectColumns != nullptr)
        {
            return m_selectColumns;
        }
    }
    return &EmptySelectColumns();
}

void DravoResultSetBase::GetCatalogName(Support::korva_wstring&)
{
    ThrowIllegalOperation();
}

void DravoResultSetBase::GetSchemaName(Support::korva_wstring&)
{
    ThrowIllegalOperation();
}

void DravoResultSetBase::GetTableName(Support::korva_wstring&)
{
    ThrowIllegalOperation();
}

bool DravoResultSetBase::IsOffsetSupported()
{
    return false;
}

void DravoResultSetBase::ExecuteQueryAtMostOnce()
{
    m_log->LogFunctionEntrance(NS, CLS, "ExecuteQueryAtMostOnce");
    m_client->ExecuteAtMostOnce();
    InitializeColumnInfo();
}

bool DravoResultSetBase::GetData(korva_uint16, Support::SqlData*, korva_int32, korva_int32)
{
    return false;
}

void DravoResultSetBase::InitializeColumnInfo()
{
    if (m_isColumnInfoInitialized || !InitializeSelectColumns())
    {
        return;
    }
    const korva_uint16 count = m_selectColumns->GetColumnCount();
    m_currentRowContext.m_columnCount = count;
    m_currentRowContext.m_columnStarts.resize(count, nullptr);
    m_currentRowContext.m_columnLengths.resize(count, 0);
    for (korva_uint16 i = 0; i < count; ++i)
    {
        const Support::SqlTypeMetadata* type = m_selectColumns->GetColumn(i)->GetMetadata();
        m_currentRowContext.m_columnTypes.push_back(type->GetTDWType());
        m_currentRowContext.m_columnPrecisions.push_back(type->GetPrecision());
        m_currentRowContext.m_columnScales.push_back(type->GetScale());
    }
    m_isColumnInfoInitialized = true;
}

void DravoResultSetBase::DoCloseCursor()
{
    m_log->LogFunctionEntrance(NS, CLS, "DoCloseCursor");
    ForgetDirectCells();
    m_currentRowContext.m_currentBuffer = nullptr;
    m_isRestartPending = (m_fetchThread != nullptr);
}

void DravoResultSetBase::MoveToBeforeFirstRow()
{
    m_log->LogFunctionEntrance(NS, CLS, "MoveToBeforeFirstRow");
    if (m_fetchThread != nullptr)
    {
        m_isRestartPending = true;
    }
}

bool DravoResultSetBase::NextBuffer()
{
    // A failed block's rows are stale; later moves find no buffer and report the end.
    Support::ScopeGuard undo([this]() { m_currentRowContext.m_currentBuffer = nullptr; });
    const bool isBuffer = m_fetchThread->GetNextBuffer(m_currentRowContext.m_currentBuffer);
    undo.Dismiss();
    return isBuffer;
}

void DravoResultSetBase::FindDirectCells()
{
    const DravoRowSetBuffer* buffer = m_currentRowContext.m_currentBuffer;
    const std::size_t row = static_cast<std::size_t>(m_currentRowContext.m_currentRow);
    if ((nullptr == buffer) || !buffer->m_isCompact || (row >= buffer->m_block.GetRowCount()))
    {
        ForgetDirectCells();
        return;
    }
    m_directCells = buffer->m_block.GetRow(row, m_directCellCount);
}

void DravoResultSetBase::CheckCurrentRow()
{
    if (m_rowError)
    {
        throw Support::ErrorException(*m_rowError);
    }
}

bool DravoResultSetBase::MoveToNextRow()
{
    DravoResultSetCurrentRowContext& context = m_currentRowContext;
    // The cells of the row left are stale from here, whatever the move does.
    ForgetDirectCells();
    m_rowError.reset();
    if (m_fetchThread == nullptr)
    {
        m_fetchThread = new DravoFetchThread(m_client, m_log, m_settings.m_rowsFetchedPerBlock);
        m_fetchThread->Start();
        context.m_currentRow = 0;
        if (!NextBuffer())
        {
            return false;
        }
    }
    else
    {
        // A closed cursor has no buffer to go on from, and its query never runs again.
        if (context.m_currentBuffer == nullptr)
        {
            return false;
        }
        ++context.m_currentRow;
        if (context.m_currentRow >= context.m_currentBuffer->m_numRows)
        {
            if (!NextBuffer())
            {
                return false;
            }
            context.m_currentRow = 0;
        }
    }
    if (AreRowsParsed())
    {
        try
        {
            m_rowReader.ParseCurrentRow(context, m_isKeyValueRows);
        }
        catch (const Support::ErrorException& e)
        {
            // Only this row is broken: the block's other rows were read whole.
            m_rowError = std::make_unique<Support::ErrorException>(e);
        }
    }
    else
    {
        FindDirectCells();
    }
    return true;
}
} // namespace Dravo
} // namespace Korva
