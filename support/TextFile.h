// A file read and written by lines, with an advisory whole-file lock between processes.
#ifndef KORVA_SUPPORT_TEXTFILE_H
#define KORVA_SUPPORT_TEXTFILE_H

#include "support/IFile.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace Korva
{
namespace Support
{
class TextFile : public IFile
{
public:
    // Opens in_name (in the application ANSI encoding) in in_mode and owns the stream;
    // modes 2 to 6 lock exclusively, mode 1 shared. Throws ProductException
    // "UnrecognizedOpenMode" or "CannotOpenFile" with the name and the decimal errno.
    TextFile(const korva_wstring& in_name, FileOpenMode in_mode);

    // Wraps an open stream that stays the caller's unless in_ownsStream; its lock is shared.
    TextFile(const korva_wstring& in_name, FILE* in_stream, bool in_ownsStream = false);

    // Unlocks if locked, then closes an owned stream.
    ~TextFile() override;

    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool IsOpen() override;
    void Flush() override;
    const korva_wstring& GetName() const override;
    korva_int64 GetPosition() override;
    korva_int64 Read(char* out_buffer, korva_int64 in_count) override;

    // Reopens the name (in UTF-8); the lock fields stay as they were.
    bool ReOpen(FileOpenMode in_mode) override;

    korva_int64 Seek(korva_int64 in_offset, SeekDirection in_direction) override;
    korva_int64 Write(const char* in_buffer, korva_int64 in_count) override;

    // Reads the next line without its newline (a carriage return stays); false when no
    // line is left.
    bool ReadLine(std::string& out_line);

    // As ReadLine, but stops after in_maxLength bytes of a longer line; the rest of it is read
    // as the next line.
    bool ReadLine(std::string& out_line, std::size_t in_maxLength);

    // Write text as it is.
    void WriteString(const char* in_text, unsigned int in_length);
    void WriteString(const char* in_text);
    void WriteString(const std::string& in_text);
    // In the multibyte form of the process's character-type locale.
    void WriteString(const korva_wstring& in_text);

    // The same, each followed by one newline byte.
    void WriteLine(const char* in_text, unsigned int in_length);
    void WriteLine(const char* in_text);
    void WriteLine(const std::string& in_text);
    void WriteLine(const korva_wstring& in_text);
    void WriteLine();

    // Closes the stream when open.
    void Close();

    // Waits for an advisory lock over the whole file, however far it grows.
    void LockFile();

    // Releases the lock.
    void UnlockFile();

    // Cuts the file to length 0; the position is left as it is.
    void Truncate();

    // Cuts the file at the current position.
    void TruncateAtCurrent();

    // The size of the file at the name, as the file system reports it; 0 when it cannot
    // be examined.
    korva_uint32 GetSize();

private:
    bool SetLock(short in_type);

    FILE* m_stream;
    korva_wstring m_name;
    bool m_ownsStream;
    bool m_isLocked;
    bool m_isWriteLock;
};
} // namespace Support
} // namespace Korva

#endif
