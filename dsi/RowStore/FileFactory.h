// The file behind a long-data cache: in memory under the memory-only strategy, else on disk.
#ifndef KORVA_DSI_FILEFACTORY_H
#define KORVA_DSI_FILEFACTORY_H

#include "support/FileOpenMode.h"

namespace Korva
{
namespace Support
{
class IFile;
class korva_wstring;
} // namespace Support
namespace DSI
{
class FileFactory
{
public:
    // A MemoryFile of 16384-byte blocks or a SwapFile in the swap folder; the caller owns it.
    // The name and the mode are not used.
    static Support::IFile* Create(const Support::korva_wstring& in_name, Support::FileOpenMode in_mode);
};
} // namespace DSI
} // namespace Korva

#endif
