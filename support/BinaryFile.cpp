/*
 * Reads, writes and seeks on one stdio stream by way of FileUtils, and keeps the file's name for
 * opening, reopening and removal. A null stream pointer is the one sign of a closed file. The
 * ownership flag decides whether the destructor closes the stream.
 */
#include "support/BinaryFile.h"

#include "support/FileUtils.h"
#include "support/ProductException.h"

#include <cstdio>

using namespace Korva::Support;

BinaryFile::BinaryFile(const korva_wstring& in_name, FileOpenMode in_mode)
    : m_name(in_name), m_stream(nullptr), m_ownsStream(true)
{
    if (0 == m_name.GetLength())
    {
        throw ProductException(korva_wstring("InvalidFileName"));
    }
    m_stream = FileUtils::OpenStream(m_name.GetAsUTF8(), in_mode, m_name);
}

BinaryFile::BinaryFile(const korva_wstring& in_name, FILE* in_stream)
    : m_name(in_name), m_stream(in_stream), m_ownsStream(false)
{
}

BinaryFile::BinaryFile(const korva_wstring& in_name, FILE* in_stream, bool in_ownsStream)
    : m_name(in_name), m_stream(in_stream), m_ownsStream(in_ownsStream)
{
}

BinaryFile::~BinaryFile()
{
    if (m_ownsStream)
    {
        // Virtual dispatch stops at this class during destruction; the qualified call makes plain
        // that no derived Close runs.
        BinaryFile::Close();
    }
}

bool BinaryFile::IsOpen()
{
    return nullptr != m_stream;
}

void BinaryFile::Flush()
{
    if (nullptr != m_stream)
    {
        fflush(m_stream);
    }
}

const korva_wstring& BinaryFile::GetName() const
{
    return m_name;
}

korva_int64 BinaryFile::GetPosition()
{
    Flush();
    return FileUtils::TellStream(m_stream);
}

korva_int64 BinaryFile::Read(char* out_buffer, korva_int64 in_count)
{
    return FileUtils::ReadStream(m_stream, out_buffer, in_count);
}

bool BinaryFile::ReOpen(FileOpenMode in_mode)
{
    return FileUtils::ReOpenStream(m_name.GetAsUTF8(), in_mode, m_ownsStream, m_stream);
}

korva_int64 BinaryFile::Seek(korva_int64 in_offset, SeekDirection in_direction)
{
    korva_int64 current = 0;
    // Only moves relative to the current position need it; other directions avoid the flush inside
    // GetPosition.
    if ((SEEK_DIR_FORWARD == in_direction) || (SEEK_DIR_BACKWARD == in_direction))
    {
        current = GetPosition();
    }
    return FileUtils::SeekStream(m_stream, current, in_offset, in_direction);
}

korva_int64 BinaryFile::Write(const char* in_buffer, korva_int64 in_count)
{
    return FileUtils::WriteStream(m_stream, in_buffer, in_count);
}

void BinaryFile::Close()
{
    if (IsOpen())
    {
        fclose(m_stream);
        // Clearing the pointer lets the destructor follow an explicit Close without a second
        // fclose.
        m_stream = nullptr;
    }
}

void BinaryFile::Delete()
{
    Close();
    std::remove(m_name.GetAsPlatformString().c_str());
}
