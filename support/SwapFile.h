// A scratch file with a generated unique name; it exists on disk as long as the object.
#ifndef KORVA_SUPPORT_SWAPFILE_H
#define KORVA_SUPPORT_SWAPFILE_H

#include "support/BinaryFile.h"

namespace Korva
{
namespace Support
{
class SwapFile : public BinaryFile
{
public:
    // Creates a new empty file, readable and writable by the owner only, under a free
    // name in in_folder. Throws ErrorException "CannotGenerateTempFileName" when more than
    // 100 candidate names are taken, ProductException "CannotOpenFile" when the system
    // refuses the folder.
    explicit SwapFile(const korva_wstring& in_folder);

    // The same in the current folder.
    SwapFile();

    // Closes and removes the file.
    ~SwapFile() override;

    // Empties the file. Throws ErrorException "CannotClearFile".
    virtual void Clear();

private:
    void Create(const korva_wstring& in_folder);
};

// A path in in_folder under which no file could be opened at the time of the call.
// Throws ErrorException "CannotGenerateTempFileName" when more than 100 candidates exist.
korva_wstring GetSwapName(korva_wstring in_folder);
} // namespace Support
} // namespace Korva

#endif
