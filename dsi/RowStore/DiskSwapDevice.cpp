/*
 * Moves row blocks between memory and a swap file, giving each table block a fixed slot found by
 * its index. Writes may fill only part of a slot, and reads allow for that at the end of the
 * table.
 */
#include "dsi/RowStore/DiskSwapDevice.h"

#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "dsi/RowStore/SwapManager.h"
#include "support/KorvaSettingReader.h"
#include "support/SwapFile.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
using namespace Support;

// Owner and layout are kept as references and must outlive the device.
DiskSwapDevice::DiskSwapDevice(const SwapManager& in_owner, const RowBlockProperties& in_layout)
    : m_owner(in_owner), m_layout(in_layout),
      m_file(new SwapFile(korva_wstring(KorvaSettingReader::GetSwapFilePath())))
{
}

// Defined here because unique_ptr needs the complete SwapFile type to delete it.
DiskSwapDevice::~DiskSwapDevice() {}

void DiskSwapDevice::FlushBlock(RowBlock* in_block)
{
    const korva_int64 position = static_cast<korva_int64>(in_block->GetBlockIndex() * m_layout.m_blockSize);
    if (position != m_file->Seek(position, IFile::SEEK_DIR_START))
    {
        ThrowRowStoreError("SwapSeekError");
    }
    // Only the offset table and the rows in use are written: a 64-byte table and 3 rows of 100
    // bytes make 364 bytes.
    const korva_int64 bytes =
        static_cast<korva_int64>(m_layout.m_offsetTableSize + in_block->GetRowCount() * m_layout.m_rowSize);
    if (bytes != m_file->Write(in_block->GetBytes(), bytes))
    {
        ThrowRowStoreError("SwapWriteError");
    }
}

void DiskSwapDevice::ReadBlock(korva_uint64 in_blockIndex, RowBlock* io_block)
{
    const korva_int64 position = static_cast<korva_int64>(in_blockIndex * m_layout.m_blockSize);
    if (position != m_file->Seek(position, IFile::SEEK_DIR_START))
    {
        ThrowRowStoreError("SwapSeekError");
    }
    const korva_int64 bytes =
        m_file->Read(io_block->GetBuffer(), static_cast<korva_int64>(m_layout.m_blockSize));
    // With 5 blocks, indexes 0 to 3 must read in full; only block 4 may come back short, and
    // Update then receives the actual byte count.
    if ((in_blockIndex + 1 < m_owner.GetBlockCount()) &&
        (bytes < static_cast<korva_int64>(m_layout.m_blockSize)))
    {
        ThrowRowStoreError("SwapReadError");
    }
    if (!io_block->Update(in_blockIndex, bytes))
    {
        ThrowRowStoreError("SwapReadError");
    }
}

void DiskSwapDevice::Reset()
{
    m_file->Clear();
}
} // namespace DSI
} // namespace Korva
