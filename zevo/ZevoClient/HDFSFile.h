// One HDFS file open for appending: text is buffered and sent to the data node in large pieces.
#ifndef KORVA_DRAVO_HDFSFILE_H
#define KORVA_DRAVO_HDFSFILE_H

#include "zevo/ZevoClient/RESTAction.h"

#include <string>

namespace Korva
{
namespace Dravo
{
// A buffer that holds more than this many bytes is sent.
constexpr size_t DRAVO_HDFS_FILE_FLUSH_THRESHOLD = 10485760;

class HDFSFile
{
public:
    // in_dataNodeUrl is the data node's URL that the name node gave for appending to in_path.
    HDFSFile(const std::string& in_path, const std::string& in_dataNodeUrl,
             korva_uint32 in_stallTimeoutSeconds);

    // Sends what is still buffered; a failure is dropped (owners flush or discard first).
    ~HDFSFile();

    HDFSFile(const HDFSFile&) = delete;
    HDFSFile& operator=(const HDFSFile&) = delete;

    // Buffers the text; sends the buffer once it holds more than the threshold.
    void Insert(const std::string& in_text);

    // Appends the buffer to the file; on failure the bytes stay buffered for the next try.
    void Flush();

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
};
} // namespace Dravo
} // namespace Korva

#endif
