#include "support/SwapFile.h"

#include "support/ErrorException.h"
#include "support/FileUtils.h"
#include "support/NumberConverter.h"
#include "support/ProductException.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace Korva::Support;

namespace
{
// More names in use than this in a row means the folder is not usable for swap files.
const korva_uint16 MAX_NAMES_IN_USE = 100;

// "<folder>/swp<pid>_<counter>.tmp": the separator keeps process 12 counter 34 apart from
// process 123 counter 4.
std::string FormatSwapPath(const std::string& in_folder, unsigned int in_counter)
{
    char tail[64];
    snprintf(tail, sizeof(tail), "/swp%d_%u.tmp", static_cast<int>(getpid()), in_counter);
    return in_folder + tail;
}

ErrorException NameGenerationError()
{
    return ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, korva_wstring("CannotGenerateTempFileName"), -1,
                          -1);
}
} // namespace

korva_wstring Korva::Support::GetSwapName(korva_wstring in_folder)
{
    std::string folder = in_folder.GetAsPlatformString();
    unsigned int counter = static_cast<unsigned int>(rand());
    korva_uint16 inUse = 0;
    for (;;)
    {
        ++counter;
        std::string path = FormatSwapPath(folder, counter);
        FILE* probe = fopen64(path.c_str(), "rt");
        if (nullptr == probe)
        {
            return korva_wstring(path);
        }
        fclose(probe);
        if (++inUse > MAX_NAMES_IN_USE)
        {
            throw NameGenerationError();
        }
    }
}

SwapFile::SwapFile(const korva_wstring& in_folder) : BinaryFile(korva_wstring(), nullptr, true)
{
    Create(in_folder);
}

SwapFile::SwapFile() : BinaryFile(korva_wstring(), nullptr, true)
{
    Create(korva_wstring("."));
}

SwapFile::~SwapFile()
{
    if (0 != m_name.GetLength())
    {
        Delete();
    }
}

void SwapFile::Create(const korva_wstring& in_folder)
{
    // The file is made by the system call that picks the name (exclusive, no link
    // followed, owner only), so no other process or planted link can claim it between a
    // check and the open.
    std::string folder = in_folder.GetAsPlatformString();
    unsigned int counter = static_cast<unsigned int>(rand());
    korva_uint16 inUse = 0;
    for (;;)
    {
        ++counter;
        std::string path = FormatSwapPath(folder, counter);
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (0 <= fd)
        {
            char mode[4];
            FileUtils::GetModeString(OPENMODE_READWRITE_NEW, mode);
            FILE* stream = fdopen(fd, mode);
            if (nullptr == stream)
            {
                int error = errno;
                close(fd);
                unlink(path.c_str());
                std::vector<korva_wstring> params;
                params.push_back(korva_wstring(path));
                params.push_back(NumberConverter::ConvertInt32ToWString(error));
                throw ProductException(korva_wstring("CannotOpenFile"), params);
            }
            m_name = korva_wstring(path);
            m_stream = stream;
            return;
        }

        int error = errno;
        if (EINTR == error)
        {
            --counter;
            continue;
        }
        if ((EEXIST != error) && (ELOOP != error))
        {
            std::vector<korva_wstring> params;
            params.push_back(korva_wstring(path));
            params.push_back(NumberConverter::ConvertInt32ToWString(error));
            throw ProductException(korva_wstring("CannotOpenFile"), params);
        }
        if (++inUse > MAX_NAMES_IN_USE)
        {
            throw NameGenerationError();
        }
    }
}

void SwapFile::Clear()
{
    Seek(0, SEEK_DIR_START);

    // Through the descriptor that was created exclusively, not the name, which another
    // process could have pointed elsewhere.
    if ((nullptr != m_stream) && (0 == ftruncate64(fileno(m_stream), 0)))
    {
        return;
    }
    if (!ReOpen(OPENMODE_READWRITE_NEW))
    {
        throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, korva_wstring("CannotClearFile"), -1, -1);
    }
}
