// A file of bytes read and written at arbitrary positions.
#ifndef KORVA_SUPPORT_BINARYFILE_H
#define KORVA_SUPPORT_BINARYFILE_H

#include "support/IFile.h"
#include "support/korva_wstring.h"

#include <cstdio>

namespace Korva
{
namespace Support
{
class BinaryFile : public IFile
{
public:
    // Opens in_name (passed to the system in UTF-8) in in_mode and owns the stream.
    // Throws ProductException "InvalidFileName" for an empty name, "UnrecognizedOpenMode",
    // or "CannotOpenFile" with the name and the decimal errno.
    BinaryFile(const korva_wstring& in_name, FileOpenMode in_mode);

    // Wraps an open stream that stays the caller's: it is never closed here.
    BinaryFile(const korva_wstring& in_name, FILE* in_stream);

    // Closes the stream if it is owned.
    ~BinaryFile() override;

    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    bool IsOpen() override;
    void Flush() override;
    const korva_wstring& GetName() const override;
    korva_int64 GetPosition() override;
    korva_int64 Read(char* out_buffer, korva_int64 in_count) override;

    // After a failed reopen an owned stream stays open as it was.
    bool ReOpen(FileOpenMode in_mode) override;

    korva_int64 Seek(korva_int64 in_offset, SeekDirection in_direction) override;
    korva_int64 Write(const char* in_buffer, korva_int64 in_count) override;

    // Closes the stream when open.
    virtual void Close();

    // Closes, then removes the file by name; a failed removal is ignored.
    virtual void Delete();

protected:
    // Takes an already opened stream that the object owns.
    BinaryFile(const korva_wstring& in_name, FILE* in_stream, bool in_ownsStream);

    korva_wstring m_name;
    FILE* m_stream;
    bool m_ownsStream;
};
} // namespace Support
} // namespace Korva

#endif
