// Helpers shared by the file classes.
#ifndef KORVA_SUPPORT_FILEUTILS_H
#define KORVA_SUPPORT_FILEUTILS_H

#include "support/FileOpenMode.h"
#include "support/IFile.h"

#include <cstdio>
#include <string>

namespace Korva
{
namespace Support
{
class FileUtils
{
public:
    // Writes the C library mode text of in_mode, zero-terminated, into out_mode (at least
    // 4 bytes). Throws ProductException "UnrecognizedOpenMode" for an unknown mode.
    static void GetModeString(FileOpenMode in_mode, char* out_mode);

    // Opens in_path (bytes as the system takes them) in in_mode. Throws ProductException
    // "CannotOpenFile" with in_name and the decimal errno when the system refuses.
    static FILE* OpenStream(const std::string& in_path, FileOpenMode in_mode, const korva_wstring& in_name);

    // Reopens in_path in in_mode in place of io_stream; false when the system refuses. An
    // owned stream is replaced only once the new one is open, so a failure leaves it open;
    // a caller's stream is reopened in place (the same stream object stays the caller's).
    static bool ReOpenStream(const std::string& in_path, FileOpenMode in_mode, bool in_ownsStream,
                             FILE*& io_stream);

    // Moves in_stream as the file classes' Seek does, from in_current for the relative
    // directions; returns the new position or -1.
    static korva_int64 SeekStream(FILE* in_stream, korva_int64 in_current, korva_int64 in_offset,
                                  IFile::SeekDirection in_direction);

    // The stream's position after flushing, or -1.
    static korva_int64 TellStream(FILE* in_stream);

    // Byte transfers that tolerate a closed stream.
    static korva_int64 ReadStream(FILE* in_stream, char* out_buffer, korva_int64 in_count);
    static korva_int64 WriteStream(FILE* in_stream, const char* in_buffer, korva_int64 in_count);
};
} // namespace Support
} // namespace Korva

#endif
