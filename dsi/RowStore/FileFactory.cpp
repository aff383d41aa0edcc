/*
 * Chooses a new file's storage by the current memory strategy: budget-charged memory blocks, or a
 * swap file at the configured path.
 */
#include "dsi/RowStore/FileFactory.h"

#include "dsi/RowStore/MemoryFile.h"
#include "dsi/RowStore/MemoryManager.h"
#include "support/KorvaSettingReader.h"
#include "support/SwapFile.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
using namespace Support;

namespace
{
constexpr korva_uint32 MEMORY_FILE_BLOCK_SIZE = 16384;
}

IFile* FileFactory::Create(const korva_wstring& in_name, FileOpenMode in_mode)
{
    // Going through GetInstance matters: its first call loads the driver's strategy.
    if (MEMORY_STRATEGY_MEMORY_ONLY == MemoryManager::GetInstance()->GetMemoryStrategy())
    {
        return new MemoryFile(MEMORY_FILE_BLOCK_SIZE);
    }
    return new SwapFile(korva_wstring(KorvaSettingReader::GetSwapFilePath()));
}
} // namespace DSI
} // namespace Korva
