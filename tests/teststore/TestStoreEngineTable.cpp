/*
 * Presents a table kept in the script as a table the SQL engine can read and write. Cells are
 * optional UTF-8 strings, with an empty optional for NULL, so reads convert text into the type the
 * engine asks for and writes convert values back to text. Only the name and the columns live in
 * the object; rows are looked up in the script at each call. A row change starts with AppendRow or
 * OnStartRowUpdate, collects cells in m_pending through WriteData, and reaches the script only in
 * OnFinishRowUpdate. Each step of a write is also logged for the test to compare.
 */
#include "TestStoreEngineTable.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Diagnostics/DSIException.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/WideStringConverter.h"

#include <sql.h>
#include <strings.h>

#include <cstring>
#include <memory>

namespace Korva
{
namespace TestStore
{
using Support::korva_wstring;

namespace
{
// The length given to the VARCHAR values that conversions pass through, and to the buffer for a
// binary cell.
const korva_uint32 TEXT_ROOM = 65536;

std::unique_ptr<Support::SqlTypeMetadata> NewTypeMetadata(korva_int16 in_sqlType, bool in_isUnsigned = false)
{
    return std::unique_ptr<Support::SqlTypeMetadata>(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED));
}

// One line of the script's log of the engine's writes.
void LogEngineCall(const std::string& in_call)
{
    GetScript().m_engineCalls.push_back(in_call);
}

// The metadata is passed as a raw pointer. Callers here either declare its owner before the value,
// so that the value is destroyed first, or pass metadata that a column holds.
Support::AutoPtr<Support::SqlData> NewValue(Support::SqlTypeMetadata* in_metadata)
{
    return Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(in_metadata);
}

bool IsTextual(const Support::SqlTypeMetadata* in_type)
{
    return in_type->IsCharacterType() || in_type->IsWideCharacterType();
}

// The bytes of UTF-8 text in the encoding of in_type.
std::string EncodeText(const std::string& in_text, const Support::SqlTypeMetadata* in_type)
{
    Support::WideStringConverter converter;
    const korva_wstring text(reinterpret_cast<const unsigned char*>(in_text.data()),
                             static_cast<korva_int32>(in_text.size()), Support::ENC_UTF8);
    // The length is measured in the target encoding before the buffer is made, because it can
    // differ from the UTF-8 size: "ab" is 2 bytes in UTF-8 but 4 in UTF-16LE. The result may
    // contain zero bytes, so use its size and never treat it as a C string.
    const korva_int32 length = converter.GetLengthAsEncoding(text, in_type->GetEncoding());
    std::string bytes(static_cast<size_t>(length), '\0');
    bool truncated = false;
    if (length > 0)
    {
        converter.ConvertFromWString(text, bytes.data(), length, in_type->GetEncoding(), truncated);
    }
    return bytes;
}

// The reverse of EncodeText. The length is in bytes, not characters.
korva_wstring DecodeText(const void* in_bytes, korva_uint32 in_length,
                         const Support::SqlTypeMetadata* in_type)
{
    korva_wstring text;
    Support::WideStringConverter converter;
    converter.ConvertToWString(in_bytes, static_cast<korva_int32>(in_length), in_type->GetEncoding(), text);
    return text;
}

[[noreturn]] void ThrowBadCell(const std::string& in_what)
{
    throw DSI::DSIException(true, korva_wstring("test store: " + in_what), 0, -1, -1);
}

// Converts between values; anything but a clean conversion or a dropped fraction is an error
// of the test's data.
void ConvertValue(Support::SqlData& in_source, Support::SqlData& io_target)
{
    Support::AutoPtr<Support::ISqlToSqlConverter> converter(
        Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToSqlConverter(
            in_source, io_target, nullptr));
    std::unique_ptr<Support::ConversionResult> result(converter->Convert(in_source, io_target));
    // A converter that returns no result object counts as a clean conversion. Otherwise the one
    // accepted code is the one compared here, and any other stops the test with the converter's
    // message key.
    if (result && (Support::TypeConversionResult(9) != result->GetConversionResult()))
    {
        ThrowBadCell("conversion failed: " + result->GetMessageKey().GetAsUTF8());
    }
}

// A text cell into a value of the target's type.
void TextToValue(const std::string& in_text, Support::SqlData& io_target)
{
    std::unique_ptr<Support::SqlTypeMetadata> type(NewTypeMetadata(SQL_VARCHAR));
    type->SetLengthOrIntervalPrecision(TEXT_ROOM);
    Support::AutoPtr<Support::SqlData> source(NewValue(type.get()));
    const std::string bytes = EncodeText(in_text, type.get());
    source->SetLength(static_cast<korva_uint32>(bytes.size()));
    // Empty text has nothing to copy, but it still goes through the conversion as a value of
    // length 0 that is not NULL.
    if (!bytes.empty())
    {
        std::memcpy(source->GetBuffer(), bytes.data(), bytes.size());
    }
    source->SetNull(false);
    io_target.SetNull(false);
    ConvertValue(*source, io_target);
}

// A value as the text a cell holds.
std::string ValueToText(Support::SqlData& in_value)
{
    std::unique_ptr<Support::SqlTypeMetadata> type(NewTypeMetadata(SQL_VARCHAR));
    type->SetLengthOrIntervalPrecision(TEXT_ROOM);
    Support::AutoPtr<Support::SqlData> target(NewValue(type.get()));
    // Offers the full room before the conversion; the length read afterwards is the one used to
    // decode the text.
    target->SetLength(TEXT_ROOM);
    ConvertValue(in_value, *target);
    std::string text = DecodeText(target->GetBuffer(), target->GetLength(), type.get()).GetAsUTF8();
    // Conversions into SQL text count the terminating zero in the length.
    while (!text.empty() && ('\0' == text.back()))
    {
        text.pop_back();
    }
    return text;
}

// Returns a reference into the script itself, so callers change the stored rows directly. Names
// match without regard to case, and the first match wins. An unknown name raises the engine's own
// "table or view not found" error, as a missing table would in SQL.
EngineTable& FindScriptTable(const std::string& in_name)
{
    for (auto& entry : GetScript().m_engineTables)
    {
        if (0 == strcasecmp(entry.first.c_str(), in_name.c_str()))
        {
            return entry.second;
        }
    }
    throw SQLEngine::SESqlErrorException(SQLEngine::SESqlError(SQLEngine::SE_ERR_TABLE_OR_VIEW_NOT_FOUND),
                                         {korva_wstring(in_name)});
}
} // namespace

// Copies the column definitions but no rows. Columns are added in script order, and that position
// is the index used for the cells of a row.
TestStoreEngineTable::TestStoreEngineTable(const std::string& in_name, const EngineTable& in_table)
    : m_name(in_name)
{
    for (const EngineColumn& column : in_table.m_columns)
    {
        m_columns.AddColumn(MakeColumn(in_name, column));
    }
}

TestStoreEngineTable::~TestStoreEngineTable() {}

DSI::IColumn* TestStoreEngineTable::MakeColumn(const std::string& in_table, const EngineColumn& in_column)
{
    std::unique_ptr<Support::SqlTypeMetadata> type(
        NewTypeMetadata(static_cast<korva_int16>(in_column.m_sqlType), in_column.m_isUnsigned));
    // Zero means "not given" for length, scale and precision: the value that the metadata factory
    // chose for the type is then left alone.
    if (0 != in_column.m_length)
    {
        type->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_column.m_length));
    }
    if (0 != in_column.m_scale)
    {
        type->SetScale(static_cast<korva_int16>(in_column.m_scale));
    }
    if (0 != in_column.m_precision)
    {
        type->SetPrecision(static_cast<korva_int16>(in_column.m_precision));
    }
    std::unique_ptr<DSI::DSIColumnMetadata> description(new DSI::DSIColumnMetadata());
    description->m_name = korva_wstring(in_column.m_name);
    description->m_label = description->m_name;
    description->m_tableName = korva_wstring(in_table);
    description->m_nullable = DSI::DSI_NULLABLE;
    description->m_unnamed = false;
    description->m_updatable = DSI::DSI_WRITE;
    // Only character and binary columns get a column length, taken from the type after the
    // scripted length was applied.
    if (IsTextual(type.get()) || type->IsBinaryType())
    {
        description->m_columnLength = type->GetLengthOrIntervalPrecision();
    }
    DSI::IColumn* made = new DSI::DSIResultSetColumn(type.get(), description.get());
    // The column owns both objects from here on. Releasing them only after the constructor has
    // returned means that an exception in it still frees them through the unique_ptrs.
    type.release();
    description.release();
    return made;
}

void TestStoreEngineTable::GetTableName(korva_wstring& out_name)
{
    out_name = korva_wstring(m_name);
}

korva_uint32 TestStoreEngineTable::GetRowCount()
{
    // Counts the rows now in the script, so an appended row shows up only after OnFinishRowUpdate.
    return static_cast<korva_uint32>(FindScriptTable(m_name).m_rows.size());
}

bool TestStoreEngineTable::MoveToNextRow()
{
    // Tests the current position and does not move it. With 3 rows, positions 0 to 2 give true and
    // 3 gives false. A negative position becomes a huge size_t and gives false too. The count is
    // read afresh, so rows added or deleted during a scan are taken into account.
    return static_cast<size_t>(GetCurrentRow()) < FindScriptTable(m_name).m_rows.size();
}

// Text and binary cells can be fetched in pieces, using the offset and the maximum size. Other
// types are converted whole, ignore both arguments and return false.
bool TestStoreEngineTable::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data,
                                        korva_int32 in_offset, korva_int32 in_maxSize)
{
    const EngineTable& table = FindScriptTable(m_name);
    const korva_int32 row = GetCurrentRow();
    if ((row < 0) || (static_cast<size_t>(row) >= table.m_rows.size()))
    {
        ThrowBadCell("no current row in " + m_name);
    }
    // The row was checked above; at() checks the column and throws std::out_of_range if the row
    // has fewer cells than the table has columns.
    const std::optional<std::string>& cell = table.m_rows[row].at(in_column);
    if (!cell)
    {
        io_data->SetNull(true);
        return false;
    }
    Support::SqlTypeMetadata* type = io_data->GetMetadata();
    if (IsTextual(type))
    {
        // The whole cell is encoded again for each piece, in the encoding of the requested type,
        // so the offset applies to the encoded bytes and not to the stored UTF-8.
        const std::string bytes = EncodeText(*cell, type);
        return DSI::DSITypeUtilities::OutputVarCharStringData(
            bytes.data(), static_cast<korva_uint32>(bytes.size()), io_data, in_offset, in_maxSize);
    }
    if (type->IsBinaryType())
    {
        // The cell is first converted to bytes using the column's own type, since its text is not
        // the binary data itself. Those bytes are then handed out in pieces like text.
        Support::AutoPtr<Support::SqlData> value(NewValue(m_columns.GetColumn(in_column)->GetMetadata()));
        value->SetLength(TEXT_ROOM);
        TextToValue(*cell, *value);
        return DSI::DSITypeUtilities::OutputVarCharStringData(
            static_cast<const char*>(value->GetBuffer()), value->GetLength(), io_data, in_offset, in_maxSize);
    }
    TextToValue(*cell, *io_data);
    return false;
}

void TestStoreEngineTable::AppendRow()
{
    LogEngineCall("append");
    // The new row starts with NULL in each column, so a column that the engine never writes ends
    // up NULL.
    m_pending.assign(m_columns.GetColumnCount(), std::nullopt);
    m_isPending = true;
    m_isPendingNew = true;
}

void TestStoreEngineTable::OnStartRowUpdate()
{
    LogEngineCall("update");
    // Starts from a copy of the stored row, so columns that are not written keep their values.
    // at() throws if there is no current row.
    m_pending = FindScriptTable(m_name).m_rows.at(GetCurrentRow());
    m_isPending = true;
    m_isPendingNew = false;
}

bool TestStoreEngineTable::WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                                     bool in_isDefault)
{
    // The write comes before the log entry, so a write that throws is not logged, and the entry
    // shows the whole cell after the write. Writing "ab" and then "cd" at offset 2 to column C
    // logs "write C ab" and "write C +2 abcd".
    const bool truncated = WriteCell(in_column, in_data, in_offset, in_isDefault);
    korva_wstring name;
    m_columns.GetColumn(in_column)->GetName(name);
    std::string call = "write " + name.GetAsUTF8() + " ";
    if (0 != in_offset)
    {
        call += "+" + std::to_string(in_offset) + " ";
    }
    const std::optional<std::string>& cell = m_pending.at(in_column);
    LogEngineCall(call + (in_isDefault ? std::string("DEFAULT") : cell.value_or("NULL")));
    return truncated;
}

bool TestStoreEngineTable::WriteCell(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                                     bool in_isDefault)
{
    // Needs AppendRow or OnStartRowUpdate first; finishing or cancelling the row closes it for
    // writing again.
    if (!m_isPending)
    {
        ThrowBadCell("a write outside a row update of " + m_name);
    }
    std::optional<std::string>& cell = m_pending.at(in_column);
    // A default, a missing value and a NULL value all store NULL. This holds at a nonzero offset
    // too, where it discards the pieces already written.
    if (in_isDefault || (nullptr == in_data) || in_data->IsNull())
    {
        cell.reset();
        return false;
    }
    Support::SqlTypeMetadata* columnType = m_columns.GetColumn(in_column)->GetMetadata();
    const korva_uint32 limit = columnType->GetLengthOrIntervalPrecision();
    if (IsTextual(in_data->GetMetadata()))
    {
        korva_wstring text = DecodeText(in_data->GetBuffer(), in_data->GetLength(), in_data->GetMetadata());
        // A nonzero offset means "append to what the cell holds". Its exact value is not used as a
        // position, so pieces must arrive in order. Offset 0 starts the cell again.
        if (0 != in_offset)
        {
            text = korva_wstring(reinterpret_cast<const unsigned char*>(cell.value_or("").data()),
                                 static_cast<korva_int32>(cell.value_or("").size()), Support::ENC_UTF8) +
                   text;
        }
        // The limit applies to the joined text, not to the single piece. With a limit of 5, a cell
        // "abcd" followed by "ef" becomes "abcde" and the call returns true. Columns that are not
        // textual are not cut.
        const bool truncated = IsTextual(columnType) && (static_cast<korva_uint32>(text.GetLength()) > limit);
        if (truncated)
        {
            text = text.Substr(0, static_cast<korva_int32>(limit));
        }
        cell = text.GetAsUTF8();
        return truncated;
    }
    cell = ((0 != in_offset) ? cell.value_or("") : std::string()) + ValueToText(*in_data);
    return false;
}

void TestStoreEngineTable::OnFinishRowUpdate()
{
    LogEngineCall("finish");
    EngineTable& table = FindScriptTable(m_name);
    // A new row goes to the end of the table, and an updated one replaces the row at the current
    // position. The position must therefore not change between the start and the finish of an
    // update.
    if (m_isPendingNew)
    {
        table.m_rows.push_back(m_pending);
    }
    else
    {
        table.m_rows.at(GetCurrentRow()) = m_pending;
    }
    m_isPending = false;
}

void TestStoreEngineTable::OnCancelRowUpdate()
{
    LogEngineCall("cancel");
    // Dropping the buffer is enough to undo the change, because nothing was written to the script
    // before the finish.
    m_pending.clear();
    m_isPending = false;
}

void TestStoreEngineTable::DeleteRow()
{
    LogEngineCall("delete");
    EngineTable& table = FindScriptTable(m_name);
    // Needs a valid current row, since erase does not check its iterator. With rows A, B, C and
    // the position at 1, B goes, C moves to index 1 and the position becomes 0, so C is not
    // skipped.
    table.m_rows.erase(table.m_rows.begin() + GetCurrentRow());
    // The next move reaches the row that took the deleted one's place.
    SetCurrentRow(GetCurrentRow() - 1);
}
} // namespace TestStore
} // namespace Korva
