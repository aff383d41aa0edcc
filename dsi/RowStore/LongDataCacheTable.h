// Whole long values of a temporary table whose source cannot be read again: one row per main
// row, one 8-byte record (length, file position) per long column and per text or binary column
// whose values may exceed their cells, the bytes in a cache file (made at the first value).
#ifndef KORVA_DSI_LONGDATACACHETABLE_H
#define KORVA_DSI_LONGDATACACHETABLE_H

#include "dsi/Data/IBookmarkable.h"
#include "dsi/RowStore/LongDataCacheInfo.h"
#include "dsi/RowStore/TemporaryTable.h"

namespace Korva
{
namespace Support
{
class IFile;
class SqlTypeMetadata;
} // namespace Support
namespace DSI
{
class LongDataCacheTable : public TemporaryTable, public IBookmarkable
{
public:
    // A new description of the cache columns for the main table's long-data columns and its text
    // and binary columns (see TemporaryTableInfo::GetLongDataFlag); the caller owns it.
    static LongDataCacheInfo* Prepare(IColumns* in_columns);

    // Takes over both descriptions and the assistant; the info is built over the cache info's columns.
    LongDataCacheTable(Support::AutoPtr<LongDataCacheInfo> in_cacheInfo,
                       Support::AutoPtr<TemporaryTableInfo> in_info, korva_uint8 in_bytesPerWideChar,
                       korva_uint32 in_blockSize, ISwapAssistant* in_assistant);

    // Deletes the cache file (a swap file is removed from disk).
    ~LongDataCacheTable() override;

    // Copies the whole source value of in_sourceColumn into the cache and its record into the
    // current row's cache column for in_column; in_buffer carries the pieces.
    bool WriteAllData(korva_uint16 in_column, korva_uint16 in_sourceColumn, Support::SqlData* in_buffer);

    // Copies in_value whole into the cache and its record into the current row's cache column for
    // in_column (a value longer than its cell, the caller has it whole).
    void WriteValue(korva_uint16 in_column, Support::SqlData* in_value);

    // Whether any value has been cached (the cache file exists).
    bool HasCachedValues() const { return !m_cacheFile.IsNull(); }

    // Whether the cursor row has a value cached for main-table column in_column.
    bool HasCachedValue(korva_uint16 in_column);

    // A piece of the cached value of main-table column in_column in the cursor row.
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_value, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;

    // The next piece of the source value; true while more remains.
    virtual bool RetrieveSourceDataToCache(korva_uint16 in_sourceColumn, Support::SqlData* io_value,
                                           korva_int32 in_offset, korva_int32 in_maxSize) = 0;

    // 4: a 32-bit row number.
    korva_uint16 GetBookmarkSize() override;

    // The row last appended with the cursor moved.
    void GetBookmark(unsigned char* out_bookmark) override;

    bool GotoBookmark(const unsigned char* in_bookmark) override;

    // The driver's retrieve-data chunk size, or 1048576 when it is not positive or not set.
    static korva_int32 GetRetrieveSize();

    korva_int32 GetCacheRetrieveSize() const { return m_retrieveSize; }

private:
    // The cache column of a main-table column, or "InvalidArgument".
    korva_uint16 MapColumn(korva_uint16 in_column) const;

    // The cache file, made at the first call.
    Support::IFile* GetCacheFile();

    // Writes the record of in_length bytes from in_start into the current row's cache column.
    bool WriteRecord(korva_uint16 in_cacheColumn, korva_uint64 in_length, korva_int64 in_start);

    Support::AutoPtr<LongDataCacheInfo> m_cacheInfo;
    Support::AutoPtr<Support::SqlTypeMetadata> m_recordType;
    Support::AutoPtr<Support::SqlData> m_recordValue;
    Support::AutoPtr<Support::IFile> m_cacheFile;
    korva_int32 m_retrieveSize;
};
} // namespace DSI
} // namespace Korva

#endif
