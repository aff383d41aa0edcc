/*
 * Reads and writes text through a buffered C stream, while locking and truncation act on the file
 * descriptor beneath it. Opening, positioning and block transfers are delegated to FileUtils;
 * lines are read byte by byte here. A null m_stream means closed, and the line, lock, flush and
 * truncate methods test for it before touching the stream.
 */
#include "support/TextFile.h"

#include <limits>

#include "support/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Korva::Support;

TextFile::TextFile(const korva_wstring& in_name, FileOpenMode in_mode)
    : m_stream(nullptr), m_name(in_name), m_ownsStream(true), m_isLocked(false),
      m_isWriteLock(OPENMODE_READONLY != in_mode)
{
    m_stream = FileUtils::OpenStream(m_name.GetAsPlatformString(), in_mode, m_name);
}

TextFile::TextFile(const korva_wstring& in_name, FILE* in_stream, bool in_ownsStream)
    : m_stream(in_stream), m_name(in_name), m_ownsStream(in_ownsStream), m_isLocked(false),
      m_isWriteLock(false)
{
}

TextFile::~TextFile()
{
    // Unlocking needs the descriptor, so it comes before the close. A borrowed stream stays open
    // afterwards and would otherwise keep the lock.
    if (m_isLocked)
    {
        UnlockFile();
    }
    if (m_ownsStream)
    {
        Close();
    }
}

bool TextFile::IsOpen()
{
    return nullptr != m_stream;
}

void TextFile::Flush()
{
    if (nullptr != m_stream)
    {
        fflush(m_stream);
    }
}

const korva_wstring& TextFile::GetName() const
{
    return m_name;
}

korva_int64 TextFile::GetPosition()
{
    Flush();
    return FileUtils::TellStream(m_stream);
}

korva_int64 TextFile::Read(char* out_buffer, korva_int64 in_count)
{
    return FileUtils::ReadStream(m_stream, out_buffer, in_count);
}

bool TextFile::ReOpen(FileOpenMode in_mode)
{
    return FileUtils::ReOpenStream(m_name.GetAsUTF8(), in_mode, m_ownsStream, m_stream);
}

korva_int64 TextFile::Seek(korva_int64 in_offset, SeekDirection in_direction)
{
    korva_int64 current = 0;
    // Only relative moves need the present position; other directions pass 0 and skip the flush
    // inside GetPosition.
    if ((SEEK_DIR_FORWARD == in_direction) || (SEEK_DIR_BACKWARD == in_direction))
    {
        current = GetPosition();
    }
    return FileUtils::SeekStream(m_stream, current, in_offset, in_direction);
}

korva_int64 TextFile::Write(const char* in_buffer, korva_int64 in_count)
{
    return FileUtils::WriteStream(m_stream, in_buffer, in_count);
}

bool TextFile::ReadLine(std::string& out_line)
{
    return ReadLine(out_line, std::numeric_limits<std::size_t>::max());
}

bool TextFile::ReadLine(std::string& out_line, std::size_t in_maxLength)
{
    out_line.clear();
    if (nullptr == m_stream)
    {
        return false;
    }
    int byte = getc(m_stream);
    // End of file before the first byte is the only end reported as false, so an empty line still
    // counts: "a\n\nb" gives "a", "", "b", then false.
    if (EOF == byte)
    {
        return false;
    }
    while ((EOF != byte) && ('\n' != byte))
    {
        out_line.push_back(static_cast<char>(byte));
        // Tested after the byte is stored: with a limit of 3, "abcde" gives "abc", then "de". A
        // limit of 0 still takes one byte.
        if (out_line.size() >= in_maxLength)
        {
            break;
        }
        byte = getc(m_stream);
    }
    return true;
}

void TextFile::WriteString(const char* in_text, unsigned int in_length)
{
    Write(in_text, in_length);
}

void TextFile::WriteString(const char* in_text)
{
    if (nullptr != in_text)
    {
        Write(in_text, static_cast<korva_int64>(strlen(in_text)));
    }
}

void TextFile::WriteString(const std::string& in_text)
{
    Write(in_text.data(), static_cast<korva_int64>(in_text.size()));
}

void TextFile::WriteString(const korva_wstring& in_text)
{
    // This overload bypasses Write, so it checks the stream itself. The %ls conversion stops at
    // the first null character.
    if (nullptr != m_stream)
    {
        std::wstring wide = in_text.GetAsPlatformWString();
        fprintf(m_stream, "%ls", wide.c_str());
    }
}

void TextFile::WriteLine(const char* in_text, unsigned int in_length)
{
    WriteString(in_text, in_length);
    WriteLine();
}

// Null text still produces the newline.
void TextFile::WriteLine(const char* in_text)
{
    WriteString(in_text);
    WriteLine();
}

void TextFile::WriteLine(const std::string& in_text)
{
    WriteString(in_text);
    WriteLine();
}

void TextFile::WriteLine(const korva_wstring& in_text)
{
    WriteString(in_text);
    WriteLine();
}

void TextFile::WriteLine()
{
    Write("\n", 1);
}

// Ownership is not consulted, so a borrowed stream is closed too. Clearing the pointer keeps the
// destructor from closing it twice.
void TextFile::Close()
{
    if (nullptr != m_stream)
    {
        fclose(m_stream);
        m_stream = nullptr;
    }
}

bool TextFile::SetLock(short in_type)
{
    if (nullptr == m_stream)
    {
        return false;
    }
    struct flock region;
    memset(&region, 0, sizeof(region));
    region.l_type = in_type;
    region.l_whence = SEEK_SET;
    region.l_start = 0;
    region.l_len = 0; // to the end, however far the file grows
    // F_SETLKW sleeps until the lock is granted; a signal can interrupt the wait, which is then
    // resumed.
    while (0 != fcntl(fileno(m_stream), F_SETLKW, &region))
    {
        if (EINTR != errno)
        {
            return false;
        }
    }
    return true;
}

void TextFile::LockFile()
{
    // The system grants a write lock only on a descriptor open for writing, hence the shared lock
    // for read-only files.
    SetLock(m_isWriteLock ? F_WRLCK : F_RDLCK);
    m_isLocked = true;
}

void TextFile::UnlockFile()
{
    SetLock(F_UNLCK);
    m_isLocked = false;
}

// Seek to the start before writing again: outside append mode, a write at position 100 would leave
// 100 zero bytes before it.
void TextFile::Truncate()
{
    if (nullptr != m_stream)
    {
        (void)ftruncate64(fileno(m_stream), 0);
    }
}

void TextFile::TruncateAtCurrent()
{
    // GetPosition flushes first, so buffered bytes reach the file before the cut instead of being
    // written after it.
    korva_int64 position = GetPosition();
    if ((nullptr != m_stream) && (0 <= position))
    {
        (void)ftruncate64(fileno(m_stream), position);
    }
}

korva_uint32 TextFile::GetSize()
{
    // Looks up the name, not the stream, so it works after Close but misses bytes not yet flushed.
    struct stat64 status;
    if (0 != stat64(m_name.GetAsPlatformString().c_str(), &status))
    {
        return 0;
    }
    return static_cast<korva_uint32>(status.st_size);
}
