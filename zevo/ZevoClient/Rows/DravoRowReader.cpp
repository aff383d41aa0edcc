#include "zevo/ZevoClient/Rows/DravoRowReader.h"

#include "TCLIService_types.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/korva_wstring.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Rows/DravoColumnReaders.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRetrievalCell.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
// How a server's text and a missing key-value piece spell SQL NULL.
const char* const ROW_NULL_MARKER = "NULL";

bool IsNullMarker(const char* in_field, korva_uint32 in_length)
{
    return in_length == 4 && std::memcmp(in_field, ROW_NULL_MARKER, 4) == 0;
}

void ParseTextRow(DravoResultSetCurrentRowContext& io_context, bool in_isKeyValueRow)
{
    const std::string& row = io_context.m_currentBuffer->m_rows[static_cast<size_t>(io_context.m_currentRow)];
    const char delimiter = in_isKeyValueRow ? '=' : '\t';
    const korva_uint32 count = io_context.m_columnCount;
    io_context.m_columnStarts.resize(count);
    io_context.m_columnLengths.resize(count);
    // The values a row carries: its columns, then the sort keys the driver's own text appended,
    // which are not read.
    const korva_uint32 values = in_isKeyValueRow ? count : count + io_context.m_trailingValues;
    korva_uint32 fields = 0;
    // A key-value row splits at its first "=" only: a setting's value may hold more of them.
    const korva_uint32 splits = (in_isKeyValueRow && count > 0) ? count - 1 : values;
    size_t start = 0;
    size_t position = 0;
    for (; position < row.size() && fields < splits; ++position)
    {
        if (row[position] == delimiter)
        {
            if (fields < count)
            {
                io_context.m_columnStarts[fields] = row.data() + start;
                io_context.m_columnLengths[fields] = static_cast<korva_uint32>(position - start);
            }
            ++fields;
            start = position + 1;
        }
    }
    // The text after the last delimiter is a field too, empty or not.
    if (fields < values)
    {
        if (fields < count)
        {
            io_context.m_columnStarts[fields] = row.data() + start;
            io_context.m_columnLengths[fields] = static_cast<korva_uint32>(row.size() - start);
        }
        ++fields;
    }
    else if (!in_isKeyValueRow && values > 0)
    {
        // As many delimiters as values: the text after the last is one value more, and which of
        // them belong to which column cannot be told. A text value holding a tab is the usual
        // cause, as tabs are what separates the values. A "set -v" value may hold the delimiter.
        const size_t sent = values + 1 +
                            static_cast<size_t>(std::count(
                                row.begin() + static_cast<std::ptrdiff_t>(position), row.end(), delimiter));
        ThrowDravoError("DravoRowValueCount",
                        {korva_wstring(std::to_string(sent)), korva_wstring(std::to_string(values))});
    }
    // The server writes every value, NULL as its text: a row with fewer is broken, and reading
    // its missing values as NULL would report data the server never sent. A "set -v" line
    // without a value keeps its key.
    if (fields < values && !in_isKeyValueRow)
    {
        ThrowDravoError("DravoRowValueCount",
                        {korva_wstring(std::to_string(fields)), korva_wstring(std::to_string(values))});
    }
    for (; fields < count; ++fields)
    {
        io_context.m_columnStarts[fields] = ROW_NULL_MARKER;
        io_context.m_columnLengths[fields] = 4;
    }
}

bool RetrieveText(korva_int32 in_row, korva_int16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                  korva_int32 in_maxSize, DravoResultSetCurrentRowContext& io_context,
                  Support::IWarningListener& in_listener, korva_int16 in_decimalScale)
{
    const size_t column = static_cast<size_t>(in_column);
    const char* field = io_context.m_columnStarts[column];
    const korva_uint32 length = io_context.m_columnLengths[column];
    // The rows are text: a value that is the text NULL cannot be told apart from SQL NULL.
    if (IsNullMarker(field, length))
    {
        io_data->SetNull(true);
        return false;
    }
    const DravoColumnReader& reader = HeldDravoColumnReader(io_context, column, &ChooseDravoTextColumnReader);
    DravoRetrievalCell cell;
    cell.m_kind = DravoCellKind::STRING;
    cell.m_hasValue = true;
    cell.m_text = field;
    cell.m_textLength = length;
    DravoCellRead read{cell,   *io_data,  in_offset,   in_maxSize,     io_context,
                       in_row, in_column, in_listener, in_decimalScale};
    return reader.m_read(read);
}

// The values of the current typed row, for splitting a key-value row in place.
std::vector<CLI::TColumnValue>& KeyValueRow(DravoResultSetCurrentRowContext& io_context)
{
    DravoRowSetBuffer& buffer = *io_context.m_currentBuffer;
    if (!buffer.m_isCompact)
    {
        return buffer.m_fetchResultsResp.results.rows[io_context.m_currentRow].colVals;
    }
    // A compact row cannot grow a value: the row is split in a copy of its own.
    std::vector<CLI::TColumnValue>& values = io_context.m_keyValueRow;
    values.clear();
    size_t count = 0;
    const DravoCompactCell* cells =
        buffer.m_block.GetRow(static_cast<size_t>(io_context.m_currentRow), count);
    for (size_t i = 0; i < count; ++i)
    {
        const DravoRetrievalCell cell = DravoRetrievalCell::Of(buffer.m_block, cells[i]);
        values.emplace_back();
        CLI::TStringValue& text = values.back().stringVal;
        values.back().__isset.stringVal = true;
        if (cell.m_kind == DravoCellKind::STRING)
        {
            text.__isset.value = cell.m_hasValue;
            text.value.assign(cell.m_text, cell.m_textLength);
        }
        else
        {
            text.__isset.value = cell.ToText(text.value);
        }
    }
    io_context.m_keyValueBuffer = &buffer;
    io_context.m_keyValueRowNumber = io_context.m_currentRow;
    return values;
}

void ParseTypedKeyValueRow(DravoResultSetCurrentRowContext& io_context)
{
    std::vector<CLI::TColumnValue>& values = KeyValueRow(io_context);
    // A server's row without any value reads as an empty key without a value.
    if (values.empty())
    {
        values.emplace_back();
    }
    values.emplace_back();
    CLI::TColumnValue& key = values[values.size() - 2];
    CLI::TColumnValue& value = values.back();

    const std::string text = key.stringVal.value;
    const korva_uint32 count = io_context.m_columnCount;
    io_context.m_columnStarts.assign(count, ROW_NULL_MARKER);
    io_context.m_columnLengths.assign(count, 4);
    // Split at the first "=" only: a setting's value may hold more of them, and is kept whole.
    std::vector<std::string> pieces;
    size_t pieceStart = 0;
    for (size_t position = 0; position < text.size() && pieces.size() + 1 < count; ++position)
    {
        if (text[position] == '=')
        {
            pieces.push_back(text.substr(pieceStart, position - pieceStart));
            pieceStart = position + 1;
        }
    }
    if (pieces.size() < count)
    {
        pieces.push_back(text.substr(std::min(pieceStart, text.size())));
    }

    // The pieces are kept in the values themselves, which the starts then point into.
    auto setPiece = [&](CLI::TColumnValue& io_value, size_t in_index)
    {
        io_value.__isset.stringVal = true;
        if (in_index >= pieces.size())
        {
            io_value.stringVal.__isset.value = false;
            io_value.stringVal.value.clear();
            return;
        }
        io_value.stringVal.value = pieces[in_index];
        io_value.stringVal.__isset.value = true;
        if (in_index < count)
        {
            io_context.m_columnStarts[in_index] = io_value.stringVal.value.data();
            io_context.m_columnLengths[in_index] = static_cast<korva_uint32>(io_value.stringVal.value.size());
        }
    };
    setPiece(value, 1);
    setPiece(key, 0);
}

bool RetrieveTyped(korva_int32 in_row, korva_int16 in_column, Support::SqlData* io_data,
                   korva_int32 in_offset, korva_int32 in_maxSize, DravoResultSetCurrentRowContext& io_context,
                   Support::IWarningListener& in_listener, korva_int16 in_decimalScale)
{
    const DravoRowSetBuffer& buffer = *io_context.m_currentBuffer;
    const CLI::TColumnValue* values = nullptr;
    const DravoCompactCell* cells = nullptr;
    size_t count = 0;
    if (!buffer.m_isCompact)
    {
        const std::vector<CLI::TColumnValue>& row =
            buffer.m_fetchResultsResp.results.rows[io_context.m_currentRow].colVals;
        values = row.data();
        count = row.size();
    }
    else if (io_context.m_keyValueBuffer == &buffer &&
             io_context.m_keyValueRowNumber == io_context.m_currentRow)
    {
        values = io_context.m_keyValueRow.data();
        count = io_context.m_keyValueRow.size();
    }
    else
    {
        cells = buffer.m_block.GetRow(static_cast<size_t>(io_context.m_currentRow), count);
    }
    // A server may send a row with fewer values than its result has columns; the missing value is
    // an error, never a read past the row.
    if (in_column < 0 || static_cast<size_t>(in_column) >= count)
    {
        ThrowDravoError("DravoRowValueCount", {korva_wstring(std::to_string(count)),
                                               korva_wstring(std::to_string(io_context.m_columnCount))});
    }
    DravoRetrievalCell cell = (cells != nullptr) ? DravoRetrievalCell::Of(buffer.m_block, cells[in_column])
                                                 : DravoRetrievalCell::Of(values[in_column]);
    const DravoColumnReader& reader =
        HeldDravoColumnReader(io_context, static_cast<size_t>(in_column), &ChooseDravoColumnReader);
    DravoCellRead read{cell,   *io_data,  in_offset,   in_maxSize,     io_context,
                       in_row, in_column, in_listener, in_decimalScale};
    return reader.m_read(read);
}
} // namespace

DravoRowReader::DravoRowReader(bool in_isTextRows, const DravoSettings& in_settings,
                               Support::IWarningListener& in_listener)
    : m_isTextRows(in_isTextRows), m_retrieve(in_isTextRows ? &RetrieveText : &RetrieveTyped),
      m_decimalColumnScale(in_settings.m_decimalColumnScale), m_listener(in_listener)
{
}

void DravoRowReader::AddKeyValueRow(const std::string& in_key, const std::string& in_value,
                                    DravoRowSetBuffer& io_buffer) const
{
    if (m_isTextRows)
    {
        io_buffer.m_rows.push_back(in_key + "=" + in_value);
        return;
    }
    CLI::TRow row;
    CLI::TColumnValue value;
    value.stringVal.value = in_key + "=" + in_value;
    value.stringVal.__isset.value = true;
    value.__isset.stringVal = true;
    row.colVals.push_back(value);
    io_buffer.m_fetchResultsResp.results.rows.push_back(row);
}

void DravoRowReader::ParseCurrentRow(DravoResultSetCurrentRowContext& io_context, bool in_isKeyValueRow) const
{
    if (m_isTextRows)
    {
        ParseTextRow(io_context, in_isKeyValueRow);
    }
    else if (in_isKeyValueRow)
    {
        ParseTypedKeyValueRow(io_context);
    }
}

} // namespace Dravo
} // namespace Korva
