/*
 * Wraps the 64-bit C stream calls so that the file classes share one treatment of modes, failures
 * and missing streams. OpenStream and ReOpenStream first turn the mode into text through
 * GetModeString, so an unknown mode throws before a file is touched. The remaining helpers work on
 * a stream the caller holds and report trouble by return value: -1 for positions, a short or zero
 * count for transfers.
 */
#include "support/FileUtils.h"

#include "support/NumberConverter.h"
#include "support/ProductException.h"
#include "support/korva_wstring.h"

#include <cerrno>
#include <cstring>
#include <vector>

using namespace Korva::Support;

void FileUtils::GetModeString(FileOpenMode in_mode, char* out_mode)
{
    // Every mode carries the text-mode letter, binary files included.
    const char* text = nullptr;
    switch (in_mode)
    {
    case OPENMODE_READONLY:
        text = "rt";
        break;
    case OPENMODE_WRITEONLY:
        text = "wt";
        break;
    case OPENMODE_APPEND:
        text = "at";
        break;
    case OPENMODE_READWRITE_EXISTING:
        text = "r+t";
        break;
    case OPENMODE_READWRITE_NEW:
        text = "w+t";
        break;
    case OPENMODE_READAPPEND:
        text = "a+t";
        break;
    }
    if (nullptr == text)
    {
        throw ProductException(korva_wstring("UnrecognizedOpenMode"));
    }
    // The longest texts, such as "r+t", take three characters and the terminator, which exactly
    // fills the 4-byte buffers of the callers below.
    std::strcpy(out_mode, text);
}

FILE* FileUtils::OpenStream(const std::string& in_path, FileOpenMode in_mode, const korva_wstring& in_name)
{
    char mode[4];
    GetModeString(in_mode, mode);
    FILE* stream = fopen64(in_path.c_str(), mode);
    if (nullptr == stream)
    {
        // errno is saved at once, since the string and vector work that follows may overwrite it.
        int error = errno;
        std::vector<korva_wstring> params;
        params.push_back(in_name);
        params.push_back(NumberConverter::ConvertInt32ToWString(error));
        throw ProductException(korva_wstring("CannotOpenFile"), params);
    }
    return stream;
}

bool FileUtils::ReOpenStream(const std::string& in_path, FileOpenMode in_mode, bool in_ownsStream,
                             FILE*& io_stream)
{
    char mode[4];
    GetModeString(in_mode, mode);
    // A stream that is not owned keeps its FILE object, so other holders of the pointer see the
    // new file. With no stream to reuse, even this case goes on to open a new one below.
    if (!in_ownsStream && (nullptr != io_stream))
    {
        FILE* reopened = freopen64(in_path.c_str(), mode, io_stream);
        if (nullptr == reopened)
        {
            // The system has closed the caller's stream already.
            io_stream = nullptr;
            return false;
        }
        io_stream = reopened;
        return true;
    }

    FILE* stream = fopen64(in_path.c_str(), mode);
    if (nullptr == stream)
    {
        return false;
    }
    // The old stream is closed only now that its replacement exists; closing it earlier would
    // leave the caller with nothing if the open failed.
    if (nullptr != io_stream)
    {
        fclose(io_stream);
    }
    io_stream = stream;
    return true;
}

korva_int64 FileUtils::SeekStream(FILE* in_stream, korva_int64 in_current, korva_int64 in_offset,
                                  IFile::SeekDirection in_direction)
{
    // A direction outside the enumeration (callers pass plain numbers) moves nothing.
    if ((nullptr == in_stream) || (IFile::SEEK_DIR_FORWARD > in_direction) ||
        (IFile::SEEK_DIR_END < in_direction))
    {
        return -1;
    }
    korva_int64 target = -1;
    // Relative moves start from in_current, not from the stream's own position, so the caller must
    // keep that value up to date. From 50, an offset of 20 gives 70 forward and 30 backward.
    switch (in_direction)
    {
    case IFile::SEEK_DIR_FORWARD:
        target = in_current + in_offset;
        break;
    case IFile::SEEK_DIR_BACKWARD:
        target = in_current - in_offset;
        break;
    case IFile::SEEK_DIR_START:
        target = in_offset;
        break;
    // The offset is added to the end, so in a file of 100 bytes -10 leads to 90.
    case IFile::SEEK_DIR_END:
        // The end is only known to the system; report where the stream ended up.
        if (0 != fseeko64(in_stream, in_offset, SEEK_END))
        {
            return -1;
        }
        return ftello64(in_stream);
    }
    // A target before the start is refused without moving the stream: from 5, going back 8 gives
    // -3 and returns -1.
    if ((0 > target) || (0 != fseeko64(in_stream, target, SEEK_SET)))
    {
        return -1;
    }
    return target;
}

korva_int64 FileUtils::TellStream(FILE* in_stream)
{
    if (nullptr == in_stream)
    {
        return -1;
    }
    return ftello64(in_stream);
}

korva_int64 FileUtils::ReadStream(FILE* in_stream, char* out_buffer, korva_int64 in_count)
{
    // The count is tested before the cast to size_t, where a negative value would become a huge
    // length.
    if ((nullptr == in_stream) || (0 >= in_count))
    {
        return 0;
    }
    return static_cast<korva_int64>(fread(out_buffer, 1, static_cast<size_t>(in_count), in_stream));
}

korva_int64 FileUtils::WriteStream(FILE* in_stream, const char* in_buffer, korva_int64 in_count)
{
    if ((nullptr == in_stream) || (0 >= in_count))
    {
        return 0;
    }
    // Items of size 1 make the result a byte count; less than in_count means the write failed
    // partway.
    return static_cast<korva_int64>(fwrite(in_buffer, 1, static_cast<size_t>(in_count), in_stream));
}
