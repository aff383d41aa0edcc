#include "zevo/DataEngine/DravoFetchThread.h"

#include "support/ILogger.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoFetchThread";

} // namespace

DravoFetchThread::DravoFetchThread(IDravoZevoClient* in_client, Support::ILogger* in_log,
                                   korva_int32 in_rowsPerFetch)
    : m_client(in_client), m_log(in_log), m_rowsPerFetch(in_rowsPerFetch), m_readIndex(0), m_writeIndex(0),
      m_isFinished(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoFetchThread");
    m_freeSemaphore.Up();
}

DravoFetchThread::~DravoFetchThread()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoFetchThread");
}

void DravoFetchThread::DoExecute()
{
    while (true)
    {
        if (!IsRunning())
        {
            return;
        }
        m_freeSemaphore.Down();
        if (!IsRunning())
        {
            return;
        }
        DravoRowSetBuffer& buffer = m_buffers[m_writeIndex];
        try
        {
            m_client->FetchNRows(buffer, m_rowsPerFetch);
        }
        catch (...)
        {
            // The client records its failures; anything else reaches the reader the same way.
            buffer.m_hasGenericError = true;
        }
        const bool hasRows = buffer.m_hasRows;
        // The index flips before the reader hears of the buffer: a reader comparing the indexes
        // before the flip would keep the free permit back and both threads would wait forever.
        if (hasRows)
        {
            m_writeIndex = static_cast<korva_uint8>(1 - m_writeIndex);
        }
        m_filledSemaphore.Up();
        if (!hasRows)
        {
            Stop();
            // The reader has the end: the close of the operation does not hold its fetch.
            m_client->AfterLastBlock();
        }
    }
}

void DravoFetchThread::DoStop()
{
    m_freeSemaphore.Up();
}

bool DravoFetchThread::GetNextBuffer(DravoRowSetBuffer*& out_buffer)
{
    // Waiting again after the end or a failure could never end: the worker may not have cleared
    // its running flag yet, but it fills nothing more.
    if (m_isFinished)
    {
        out_buffer = &m_buffers[m_readIndex];
        return false;
    }
    // A worker that has stopped has already written its last buffer.
    if (IsRunning())
    {
        m_filledSemaphore.Down();
    }
    out_buffer = &m_buffers[m_readIndex];
    if (!out_buffer->m_hasRows)
    {
        m_isFinished = true;
        m_client->OnEndOfData();
        return false;
    }
    m_readIndex = static_cast<korva_uint8>(1 - m_readIndex);
    try
    {
        out_buffer->ThrowFailure();
    }
    catch (...)
    {
        m_isFinished = true;
        throw;
    }
    if (m_readIndex == m_writeIndex)
    {
        m_freeSemaphore.Up();
    }
    return true;
}
} // namespace Dravo
} // namespace Korva
