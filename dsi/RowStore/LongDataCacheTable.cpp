/*
 * Keeps long values as raw bytes, appended one after another to a single cache file, with a
 * (length, position) record in the row's cache cell. Prepare picks the cache columns; WriteAllData
 * and WriteValue append bytes at the file's current position and then store the record through the
 * base class; RetrieveData reads the record back to locate a piece. The writers take the file
 * position as the next free place, so a reader has to put it back. Reads and writes share
 * m_recordValue, so its null flag is cleared before each use.
 */
#include "dsi/RowStore/LongDataCacheTable.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Driver/DSIDriverPropertyKey.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/RowStore/FileFactory.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/IFile.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <cstring>
#include <sqlext.h>

namespace Korva
{
namespace DSI
{
using namespace Support;

namespace
{
const char* const SOURCE_NAME = "TemporaryTable/LongDataCacheTable";
constexpr korva_uint32 RECORD_SIZE = 8;
constexpr korva_int32 DEFAULT_RETRIEVE_SIZE = 1048576;

[[noreturn]] void Fail(korva_int32 in_line)
{
    ThrowRowStoreInvalidArgument(SOURCE_NAME, in_line);
}
} // namespace

LongDataCacheInfo* LongDataCacheTable::Prepare(IColumns* in_columns)
{
    // The AutoPtr frees the half-built description if a later column call throws.
    AutoPtr<LongDataCacheInfo> info(new LongDataCacheInfo());
    SqlTypeMetadataFactory* types = SingletonWrapperT<SqlTypeMetadataFactory>::s_instance;
    const korva_uint16 count = in_columns->GetColumnCount();
    for (korva_uint16 column = 0; column < count; ++column)
    {
        IColumn* source = in_columns->GetColumn(column);
        SqlTypeMetadata* sourceType = source->GetMetadata();
        const korva_uint8 flag = TemporaryTableInfo::GetLongDataFlag(*sourceType);
        if (LONG_DATA_NONE == flag)
        {
            continue;
        }
        // Taken before the insertion below, so it is the zero-based index of the column that
        // AddColumn appends in this same pass. With long data in main columns 1 and 3, the map
        // becomes 1 to 0 and 3 to 1. Each map entry needs its AddColumn, or later numbers would
        // shift.
        const korva_uint16 cacheColumn = static_cast<korva_uint16>(info->m_columnMap.size());
        info->m_columnMap[column] = cacheColumn;

        AutoPtr<DSIColumnMetadata> description(new DSIColumnMetadata());
        source->GetCatalogName(description->m_catalogName);
        source->GetSchemaName(description->m_schemaName);
        source->GetTableName(description->m_tableName);
        source->GetName(description->m_name);
        source->GetLabel(description->m_label);
        description->m_unnamed = source->IsUnnamed();
        description->m_columnLength = source->GetColumnSize();
        description->m_nullable = source->IsNullable();

        AutoPtr<SqlTypeMetadata> type;
        if (LONG_DATA_BEYOND_CELL == flag)
        {
            // The cell holds the record only: the column's own size may be smaller.
            type = types->CreateNewSqlTypeMetadata(SQL_BINARY, false, TDW_BUFFER_OWNED);
            type->SetLengthOrIntervalPrecision(RECORD_SIZE);
            description->m_columnLength = RECORD_SIZE;
        }
        else
        {
            type = types->CreateNewSqlTypeMetadata(sourceType->GetSqlType(), sourceType->IsUnsigned(),
                                                   TDW_BUFFER_OWNED);
            type->SetPrecision(sourceType->GetPrecision());
            type->SetScale(sourceType->GetScale());
            type->SetLengthOrIntervalPrecision(sourceType->GetLengthOrIntervalPrecision());
        }
        SqlTypeMetadata* typePtr = type.Detach();
        info->m_columns.AddColumn(new DSIResultSetColumn(typePtr, description.Detach()));
    }
    return info.Detach();
}

LongDataCacheTable::LongDataCacheTable(AutoPtr<LongDataCacheInfo> in_cacheInfo,
                                       AutoPtr<TemporaryTableInfo> in_info, korva_uint8 in_bytesPerWideChar,
                                       korva_uint32 in_blockSize, ISwapAssistant* in_assistant)
    : TemporaryTable(in_info, s_maxCachedLOBSize, in_bytesPerWideChar, in_blockSize, in_assistant),
      m_cacheInfo(in_cacheInfo), m_retrieveSize(GetRetrieveSize())
{
    m_recordType.Attach(SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        SQL_BINARY, false, TDW_BUFFER_OWNED));
    m_recordType->SetLengthOrIntervalPrecision(RECORD_SIZE);
    m_recordValue = SingletonWrapperT<SqlDataFactory>::s_instance->CreateNewSqlData(m_recordType.Get());
    m_recordValue->SetLength(RECORD_SIZE);
    m_recordValue->SetNull(false);
}

LongDataCacheTable::~LongDataCacheTable() {}

korva_int32 LongDataCacheTable::GetRetrieveSize()
{
    IDriver* driver = DSIDriverSingleton::GetDSIDriver();
    if (nullptr == driver)
    {
        return DEFAULT_RETRIEVE_SIZE;
    }
    try
    {
        AttributeData* value = driver->GetProperty(DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE);
        // WriteAllData uses this as the size limit of every piece, so zero and negative settings
        // are refused.
        if ((nullptr != value) && (0 < value->GetInt32Value()))
        {
            return value->GetInt32Value();
        }
    }
    catch (const ErrorException&)
    {
    }
    // Reached without a driver, without a usable value, or when GetProperty raised an
    // ErrorException.
    return DEFAULT_RETRIEVE_SIZE;
}

korva_uint16 LongDataCacheTable::MapColumn(korva_uint16 in_column) const
{
    // Uses find because operator[] would add an unmapped column and silently map it to cache
    // column 0.
    auto found = m_cacheInfo->m_columnMap.find(in_column);
    if (m_cacheInfo->m_columnMap.end() == found)
    {
        Fail(__LINE__);
    }
    return found->second;
}

// HasCachedValues takes the file's existence as proof of a cached value, so call this only with a
// value to store or bytes to read.
IFile* LongDataCacheTable::GetCacheFile()
{
    // Most tables whose text fits their cells never need the file.
    if (m_cacheFile.IsNull())
    {
        m_cacheFile.Attach(FileFactory::Create(korva_wstring(), OPENMODE_READWRITE_NEW));
    }
    return m_cacheFile.Get();
}

bool LongDataCacheTable::WriteRecord(korva_uint16 in_cacheColumn, korva_uint64 in_length,
                                     korva_int64 in_start)
{
    // The cast turns a negative position into a huge number, so this one comparison rejects it
    // too: -1 becomes 2^64 - 1. The largest accepted length or position is 4294967295.
    if ((in_length > 0xFFFFFFFFull) || (static_cast<korva_uint64>(in_start) > 0xFFFFFFFFull))
    {
        // Records hold 32-bit lengths and positions.
        Fail(__LINE__);
    }
    // RetrieveData unpacks the same order: length first, then position.
    const korva_uint32 record[2] = {static_cast<korva_uint32>(in_length),
                                    static_cast<korva_uint32>(in_start)};
    m_recordValue->SetNull(false);
    m_recordValue->SetLength(RECORD_SIZE);
    std::memcpy(m_recordValue->GetBuffer(), record, RECORD_SIZE);
    return TemporaryTable::WriteData(in_cacheColumn, m_recordValue.Get(), 0);
}

// Copies piece by piece, so that a long value need not be in memory whole. With a retrieve size of
// 1048576, a 2500000-byte value may come as 1048576, 1048576 and 402848 bytes; the record then
// holds 2500000 and the position before the first piece. The offset stays 0 because each call to
// the source delivers the next piece.
bool LongDataCacheTable::WriteAllData(korva_uint16 in_column, korva_uint16 in_sourceColumn,
                                      SqlData* in_buffer)
{
    const korva_uint16 cacheColumn = MapColumn(in_column);
    IFile* file = GetCacheFile();
    const korva_int64 start = file->GetPosition();
    if (start != file->Seek(start, IFile::SEEK_DIR_START))
    {
        Fail(__LINE__);
    }
    korva_uint64 total = 0;
    bool more = true;
    while (more)
    {
        in_buffer->SetNull(false);
        more = RetrieveSourceDataToCache(in_sourceColumn, in_buffer, 0, m_retrieveSize);
        if (in_buffer->IsNull())
        {
            break;
        }
        const korva_int64 length = in_buffer->GetLength();
        // An empty piece skips the write, since MemoryFile::Write raises on a null buffer even for
        // a count of 0. A short write counts as a failure.
        if ((0 != length) &&
            (length != file->Write(static_cast<const char*>(in_buffer->GetBuffer()), length)))
        {
            Fail(__LINE__);
        }
        total += static_cast<korva_uint64>(length);
    }
    return WriteRecord(cacheColumn, total, start);
}

void LongDataCacheTable::WriteValue(korva_uint16 in_column, SqlData* in_value)
{
    const korva_uint16 cacheColumn = MapColumn(in_column);
    IFile* file = GetCacheFile();
    const korva_int64 start = file->GetPosition();
    if (start != file->Seek(start, IFile::SEEK_DIR_START))
    {
        Fail(__LINE__);
    }
    const korva_int64 length = in_value->GetLength();
    if ((0 != length) && (length != file->Write(static_cast<const char*>(in_value->GetBuffer()), length)))
    {
        Fail(__LINE__);
    }
    // Stored after the bytes, so a failed write leaves no record pointing at incomplete data.
    WriteRecord(cacheColumn, static_cast<korva_uint64>(length), start);
}

// A null record means nothing was cached for this row and column. An empty value differs: its
// record is present with length 0.
bool LongDataCacheTable::HasCachedValue(korva_uint16 in_column)
{
    m_recordValue->SetNull(false);
    TemporaryTable::RetrieveData(MapColumn(in_column), m_recordValue.Get(), 0, -1);
    return !m_recordValue->IsNull();
}

// For a record of length 100 at position 5000, offset 60 and size 30 read 30 bytes from 5060 and
// return true, as 10 bytes remain. Offset 90 with the same size reads the last 10 and returns
// false.
bool LongDataCacheTable::RetrieveData(korva_uint16 in_column, SqlData* io_value, korva_int32 in_offset,
                                      korva_int32 in_maxSize)
{
    const korva_uint16 cacheColumn = MapColumn(in_column);
    m_recordValue->SetNull(false);
    // The qualified call is needed: a plain RetrieveData would come back to this override and map
    // the column a second time.
    TemporaryTable::RetrieveData(cacheColumn, m_recordValue.Get(), 0, -1);
    if (m_recordValue->IsNull())
    {
        io_value->SetNull(true);
        return false;
    }
    korva_uint32 record[2];
    std::memcpy(record, m_recordValue->GetBuffer(), RECORD_SIZE);
    const korva_uint32 length = record[0];
    const korva_uint32 start = record[1];
    if (in_offset < 0)
    {
        Fail(__LINE__);
    }
    const korva_uint32 offset = static_cast<korva_uint32>(in_offset);

    // An offset past the value's end gets an empty piece.
    korva_uint32 piece = (offset < length) ? (length - offset) : 0;
    bool more = false;
    // A negative size (-1) asks for the whole rest.
    if ((0 <= in_maxSize) && (static_cast<korva_uint32>(in_maxSize) < piece))
    {
        piece = static_cast<korva_uint32>(in_maxSize);
        more = true;
    }
    io_value->SetNull(false);
    io_value->SetLength(piece);
    // MemoryFile::Read raises on a count of 0, so an empty piece leaves the file alone. A size of
    // 0 with bytes remaining still returns true.
    if (0 != piece)
    {
        IFile* file = GetCacheFile();
        // The next value is appended at this position; without the seek back below it would
        // overwrite cached bytes.
        const korva_int64 saved = file->GetPosition();
        // Widened before the addition, as a start near 4294967295 plus an offset would wrap in 32
        // bits.
        const korva_int64 position = static_cast<korva_int64>(start) + offset;
        if (position != file->Seek(position, IFile::SEEK_DIR_START))
        {
            Fail(__LINE__);
        }
        if (static_cast<korva_int64>(piece) != file->Read(static_cast<char*>(io_value->GetBuffer()), piece))
        {
            Fail(__LINE__);
        }
        if (saved != file->Seek(saved, IFile::SEEK_DIR_START))
        {
            Fail(__LINE__);
        }
    }
    return more;
}

korva_uint16 LongDataCacheTable::GetBookmarkSize()
{
    return 4;
}

void LongDataCacheTable::GetBookmark(unsigned char* out_bookmark)
{
    // Must match GotoBookmark, which hands the number unchanged to an absolute Move: an
    // m_cursorRow of 5 is stored as 4. It is copied as bytes because the caller's buffer may not
    // be aligned for an integer.
    const korva_int32 row = static_cast<korva_int32>(m_cursorRow) - 1;
    std::memcpy(out_bookmark, &row, sizeof(row));
}

bool LongDataCacheTable::GotoBookmark(const unsigned char* in_bookmark)
{
    korva_int32 row = 0;
    std::memcpy(&row, in_bookmark, sizeof(row));
    return Move(DSI_DIR_ABSOLUTE, row);
}
} // namespace DSI
} // namespace Korva
