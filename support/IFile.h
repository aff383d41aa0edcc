// Abstract file: positioned byte transfers over one open stream.
#ifndef KORVA_SUPPORT_IFILE_H
#define KORVA_SUPPORT_IFILE_H

#include "support/FileOpenMode.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class korva_wstring;

class IFile
{
public:
    // Every int is a value of the enum (its own underlying type): Seek answers -1 for an unknown one.
    enum SeekDirection : int
    {
        SEEK_DIR_FORWARD = 1,  // from the current position onwards
        SEEK_DIR_BACKWARD = 2, // from the current position back
        SEEK_DIR_START = 3,    // from the start of the file
        SEEK_DIR_END = 4       // from the end of the file
    };

    virtual ~IFile() {}

    // True while a stream is held.
    virtual bool IsOpen() = 0;

    // Writes out buffered output.
    virtual void Flush() = 0;

    // The name given at construction.
    virtual const korva_wstring& GetName() const = 0;

    // Flushes, then returns the position in bytes from the start.
    virtual korva_int64 GetPosition() = 0;

    // Reads up to in_count bytes; returns the number read (0 at the end or on error).
    virtual korva_int64 Read(char* out_buffer, korva_int64 in_count) = 0;

    // Reopens the same name in in_mode; false when the system refuses.
    virtual bool ReOpen(FileOpenMode in_mode) = 0;

    // Moves the position; returns the new position or -1.
    virtual korva_int64 Seek(korva_int64 in_offset, SeekDirection in_direction) = 0;

    // Writes in_count bytes; returns the number written.
    virtual korva_int64 Write(const char* in_buffer, korva_int64 in_count) = 0;
};
} // namespace Support
} // namespace Korva

#endif
