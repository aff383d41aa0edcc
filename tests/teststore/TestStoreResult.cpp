#include "TestStoreResult.h"
#include "TestStoreScript.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/IntervalFieldAlgebra.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Korva
{
namespace TestStore
{
namespace
{
constexpr int UNTYPED_LENGTH = 128;

// Copies the part of a text that starts at in_offset and holds at most in_maxSize bytes (-1: no
// limit); true while more of it remains.
bool ServeText(const char* in_text, std::size_t in_length, Support::SqlData* io_data, korva_int32 in_offset,
               korva_int32 in_maxSize)
{
    const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(in_offset), in_length);
    std::size_t count = in_length - start;
    if ((in_maxSize >= 0) && (static_cast<std::size_t>(in_maxSize) < count))
    {
        count = static_cast<std::size_t>(in_maxSize);
    }
    io_data->SetLength(static_cast<korva_uint32>(count));
    if (count > 0)
    {
        std::memcpy(io_data->GetBuffer(), in_text + start, count);
    }
    return start + count < in_length;
}

bool IsInterval(int in_sqlType)
{
    return (in_sqlType >= SQL_INTERVAL_YEAR) && (in_sqlType <= SQL_INTERVAL_MINUTE_TO_SECOND);
}

// An interval cell: its text read as a value of the column's type at the column's precisions.
bool ServeInterval(const std::string& in_text, Support::SqlData* io_data)
{
    const Support::SqlTypeMetadata* metadata = io_data->GetMetadata();
    const Support::IntervalLayout layout = Support::IntervalLayoutOf(metadata->GetTDWType());
    Support::IntervalParts parts;
    const std::unique_ptr<Support::ConversionResult> failure(Support::IntervalFieldAlgebra::ParseText(
        in_text.data(), static_cast<korva_uint32>(in_text.size()), layout,
        metadata->GetLengthOrIntervalPrecision(), metadata->GetPrecision(), Support::DROPPED_AS_OVERFLOW,
        parts));
    if (failure)
    {
        throw std::invalid_argument("not a value of the interval column: " + in_text);
    }
    Support::IntervalFieldAlgebra::WriteValue(parts, layout, io_data->GetBuffer());
    return false;
}

template <typename T> bool ServeFixed(T in_value, Support::SqlData* io_data)
{
    std::memcpy(io_data->GetBuffer(), &in_value, sizeof(T));
    return false;
}
} // namespace

TestStoreResult::TestStoreResult(const std::vector<std::string>& in_columns,
                                 const std::vector<std::vector<std::string>>& in_rows)
    : m_rows(in_rows), m_generatedRowCount(0), m_current(0)
{
    for (const std::string& name : in_columns)
    {
        AddColumn(ScriptedColumn{name, SQL_VARCHAR, UNTYPED_LENGTH});
    }
}

TestStoreResult::TestStoreResult(const std::vector<ScriptedColumn>& in_columns,
                                 const std::vector<std::vector<std::string>>& in_rows,
                                 const std::optional<std::string>& in_nullCell,
                                 std::uint64_t in_generatedRowCount)
    : m_rows(in_rows), m_nullCell(in_nullCell), m_generatedRowCount(in_generatedRowCount), m_current(0),
      m_isDirect(GetScript().m_serveDirect && (0 == in_generatedRowCount))
{
    for (const ScriptedColumn& column : in_columns)
    {
        AddColumn(column);
    }
}

TestStoreResult::~TestStoreResult()
{
    ++GetScript().m_metadataResultsDeleted;
}

void TestStoreResult::AddColumn(const ScriptedColumn& in_column)
{
    const bool sized = (SQL_VARCHAR == in_column.m_sqlType) || (SQL_VARBINARY == in_column.m_sqlType);
    if (!sized && (SQL_INTEGER != in_column.m_sqlType) && (SQL_DOUBLE != in_column.m_sqlType) &&
        !IsInterval(in_column.m_sqlType))
    {
        throw std::invalid_argument(
            "the test store serves VARCHAR, VARBINARY, INTEGER, DOUBLE and interval columns");
    }
    Support::SqlTypeMetadata* metadata =
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            static_cast<korva_int16>(in_column.m_sqlType), false, Support::TDW_BUFFER_OWNED);
    DSI::DSIColumnMetadata* column = new DSI::DSIColumnMetadata();
    column->m_name = Support::korva_wstring(in_column.m_name);
    column->m_label = Support::korva_wstring(in_column.m_name);
    column->m_unnamed = false;
    if (sized)
    {
        if (SQL_VARCHAR == in_column.m_sqlType)
        {
            metadata->SetEncoding(Support::ENC_UTF8);
        }
        metadata->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_column.m_length));
        column->m_columnLength = static_cast<korva_uint32>(in_column.m_length);
    }
    if (IsInterval(in_column.m_sqlType) && (0 != in_column.m_length))
    {
        metadata->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_column.m_length));
    }
    m_columns.AddColumn(new DSI::DSIResultSetColumn(metadata, column));
    m_columnTypes.push_back(in_column);
}

DSI::DSIDirectResult TestStoreResult::RetrieveDirect(korva_uint16 in_column, DSI::DSIDirectForm in_form,
                                                     korva_int16, void* out_buffer,
                                                     korva_int64 in_bufferLength, korva_int64& out_length)
{
    if (!m_isDirect || (0 == m_current))
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    const std::string& cell = m_rows.at(m_current - 1).at(in_column);
    const int sqlType = m_columnTypes.at(in_column).m_sqlType;
    if (m_nullCell && (cell == *m_nullCell))
    {
        ++GetScript().m_directValues;
        return DSI::DSI_DIRECT_NULL;
    }
    if ((SQL_INTEGER == sqlType) && (DSI::DSI_DIRECT_INT32 == in_form))
    {
        const korva_int32 value = static_cast<korva_int32>(std::stol(cell));
        std::memcpy(out_buffer, &value, sizeof(value));
        out_length = sizeof(value);
    }
    else if ((SQL_VARCHAR == sqlType) && (DSI::DSI_DIRECT_TEXT == in_form) &&
             (static_cast<korva_int64>(cell.size()) < in_bufferLength))
    {
        std::memcpy(out_buffer, cell.c_str(), cell.size() + 1);
        out_length = static_cast<korva_int64>(cell.size());
    }
    else
    {
        return DSI::DSI_DIRECT_NOT_SERVED;
    }
    ++GetScript().m_directValues;
    return DSI::DSI_DIRECT_WRITTEN;
}

bool TestStoreResult::MoveToNextRow()
{
    if (GetScript().m_duringMove)
    {
        GetScript().m_duringMove();
    }
    const std::uint64_t count = (m_generatedRowCount > 0) ? m_generatedRowCount : m_rows.size();
    if (m_current >= count)
    {
        return false;
    }
    ++m_current;
    return true;
}

bool TestStoreResult::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                                   korva_int32 in_maxSize)
{
    const ScriptedColumn& column = m_columnTypes.at(in_column);
    if (m_generatedRowCount > 0)
    {
        switch (column.m_sqlType)
        {
        case SQL_INTEGER:
            return ServeFixed<korva_int32>(GeneratedInteger(m_current), io_data);
        case SQL_DOUBLE:
            return ServeFixed<double>(GeneratedDouble(m_current), io_data);
        default:
        {
            // Generated texts hold at most 50 characters.
            char text[64];
            const std::size_t length =
                GeneratedText(m_current, static_cast<std::size_t>(column.m_length), text);
            return ServeText(text, length, io_data, in_offset, in_maxSize);
        }
        }
    }
    const std::string& cell = m_rows.at(m_current - 1).at(in_column);
    if (m_nullCell && (cell == *m_nullCell))
    {
        io_data->SetNull(true);
        return false;
    }
    switch (column.m_sqlType)
    {
    case SQL_INTEGER:
        return ServeFixed<korva_int32>(static_cast<korva_int32>(std::stol(cell)), io_data);
    case SQL_DOUBLE:
        return ServeFixed<double>(std::stod(cell), io_data);
    default:
        if (IsInterval(column.m_sqlType))
        {
            return ServeInterval(cell, io_data);
        }
        return ServeText(cell.data(), cell.size(), io_data, in_offset, in_maxSize);
    }
}
} // namespace TestStore
} // namespace Korva
