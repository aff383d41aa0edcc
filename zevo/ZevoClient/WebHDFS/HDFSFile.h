// One HDFS file open for appending: text is buffered and sent to the data node in large pieces.
#ifndef KORVA_DRAVO_HDFSFILE_H
#define KORVA_DRAVO_HDFSFILE_H

#include "zevo/ZevoClient/WebHDFS/RESTAction.h"

#include <functional>
#include <string>

namespace Korva
{
namespace Dravo
{
// The length of the file in HDFS now, as the name node says; raises when it cannot be asked.
using HDFSFileLengthSource = std::function<korva_uint64()>;

// A buffer that holds more than this many bytes is sent.
constexpr size_t DRAVO_HDFS_FILE_FLUSH_THRESHOLD = 10485760;

class HDFSFile
{
public:
    // in_dataNodeUrl is the data node's URL that the name node gave for appending to in_path.
    // in_length asks the name node for the file's length when an append's outcome is unknown.
    HDFSFile(const std::string& in_path, const std::string& in_dataNodeUrl,
             korva_uint32 in_stallTimeoutSeconds, HDFSFileLengthSource in_length = HDFSFileLengthSource());

    // Sends what is still buffered; a failure is dropped (owners flush or discard first).
    ~HDFSFile();

    HDFSFile(const HDFSFile&) = delete;
    HDFSFile& operator=(const HDFSFile&) = delete;

    // Buffers the text; sends the buffer once it holds more than the threshold.
    void Insert(const std::string& in_text);

    // Appends the buffer to the file; on failure the bytes stay buffered for the next try. An append
    // whose reply never came (the data node may have written the bytes) is never sent blindly again:
    // the file's length tells whether it landed (then it counts as done) or not (then it failed and
    // the bytes stay buffered). When the length cannot tell (not known before, not asked, neither
    // value), the file is broken: this and every later flush fails, and nothing more is sent.
    void Flush();

    // The file's length now, as its owner knows it (0 for a file just created), so that an append
    // whose outcome is unknown can be checked.
    void SetLength(korva_uint64 in_length)
    {
        m_length = in_length;
        m_isLengthKnown = true;
    }

    // Forgets the buffer without sending it.
    void DiscardBuffer() { m_buffer.clear(); }

    // Forgets the buffered bytes from in_size on (text inserted after the buffer held in_size bytes).
    void DiscardBufferFrom(size_t in_size)
    {
        if (in_size < m_buffer.size())
        {
            m_buffer.resize(in_size);
        }
    }

    const std::string& GetFilePath() const { return m_filePath; }

    size_t GetBufferedSize() const { return m_buffer.size(); }

private:
    std::string m_buffer;
    RESTAction m_action;
    std::string m_filePath;
    HDFSFileLengthSource m_lengthSource;
    korva_uint64 m_length = 0;
    bool m_isLengthKnown = false;
    // What the file holds is not known: nothing more may be appended.
    bool m_isBroken = false;
};
} // namespace Dravo
} // namespace Korva

#endif
