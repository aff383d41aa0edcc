#include "zevo/ZevoClient/HDFSFile.h"

#include "support/ErrorException.h"

namespace Korva
{
namespace Dravo
{
HDFSFile::HDFSFile(const std::string& in_path, const std::string& in_dataNodeUrl,
                   korva_uint32 in_stallTimeoutSeconds)
    : m_action(in_dataNodeUrl), m_filePath(in_path)
{
    m_action.SetStallTimeout(in_stallTimeoutSeconds);
    // The data node takes the bytes itself; it has nowhere further to send them.
    m_action.SetRedirectAllowed(false);
}

HDFSFile::~HDFSFile()
{
    try
    {
        Flush();
    }
    catch (const Support::ErrorException&)
    {
        // Nothing can report it here; the owner flushes or discards before it lets go.
    }
}

void HDFSFile::Insert(const std::string& in_text)
{
    m_buffer += in_text;
    if (m_buffer.size() > DRAVO_HDFS_FILE_FLUSH_THRESHOLD)
    {
        Flush();
    }
}

void HDFSFile::Flush()
{
    if (m_buffer.empty())
    {
        return;
    }
    m_action.SetEndpoint("");
    m_action.SetParameter(std::move(m_buffer));
    m_buffer.clear();
    try
    {
        m_action.Post("", "");
    }
    catch (...)
    {
        m_buffer = m_action.TakeParameter();
        throw;
    }
}
} // namespace Dravo
} // namespace Korva
