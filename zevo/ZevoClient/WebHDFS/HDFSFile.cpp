#include "zevo/ZevoClient/WebHDFS/HDFSFile.h"

#include "support/ErrorException.h"

#include <cxxabi.h>

namespace Korva
{
namespace Dravo
{
namespace
{
// Whether the exception being handled ended a wait (a cancel, a time-out): the request may still
// be carried out after the driver stopped waiting for it.
bool HdfsFileIsEndedWait()
{
    try
    {
        throw;
    }
    catch (const Support::ErrorException& e)
    {
        return (Support::DIAG_HY008 == e.GetStateKey()) || (Support::DIAG_HYT00 == e.GetStateKey());
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

HDFSFile::HDFSFile(const std::string& in_path, const std::string& in_dataNodeUrl,
                   korva_uint32 in_stallTimeoutSeconds, HDFSFileLengthSource in_length)
    : m_action(in_dataNodeUrl), m_filePath(in_path), m_lengthSource(std::move(in_length))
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
    if (m_isBroken)
    {
        RESTAction::ThrowRequestError("not sent:",
                                      "An earlier append to " + m_filePath +
                                          " may or may not have landed; the file takes no more.");
    }
    if (m_buffer.empty())
    {
        return;
    }
    const size_t size = m_buffer.size();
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
        // A status came back: the data node answered that it did not append.
        if (m_action.GetResponseCode() != 0)
        {
            throw;
        }
        // An append given up on may still land: its length cannot settle whether it did.
        if (!m_isLengthKnown || !m_lengthSource || HdfsFileIsEndedWait())
        {
            m_isBroken = true;
            throw;
        }
        korva_uint64 length = 0;
        try
        {
            length = m_lengthSource();
        }
        catch (...)
        {
            m_isBroken = true;
            throw;
        }
        if (length == m_length + size)
        {
            // It landed; only its reply was lost.
            m_buffer.clear();
            m_length = length;
            return;
        }
        if (length != m_length)
        {
            m_isBroken = true;
            RESTAction::ThrowRequestError("lost reply:", "After an append to " + m_filePath + " of " +
                                                             std::to_string(size) +
                                                             " bytes whose reply was lost, "
                                                             "the file holds " +
                                                             std::to_string(length) + " bytes, neither the " +
                                                             std::to_string(m_length) + " before nor the " +
                                                             std::to_string(m_length + size) + " after it.");
        }
        throw;
    }
    m_length += size;
}
} // namespace Dravo
} // namespace Korva
