// Fetches the blocks of one Zevo result one ahead of its reader, through two buffers whose
// ownership passes between the threads by two semaphores.
#ifndef KORVA_DRAVO_DRAVOFETCHTHREAD_H
#define KORVA_DRAVO_DRAVOFETCHTHREAD_H

#include "support/Semaphore.h"
#include "support/Thread.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace Dravo
{
class IDravoZevoClient;

class DravoFetchThread : public Support::Thread
{
public:
    // Neither the client nor the log is owned; the owner calls Start.
    DravoFetchThread(IDravoZevoClient* in_client, Support::ILogger* in_log, korva_int32 in_rowsPerFetch);

    // The owner stops and joins the thread first.
    ~DravoFetchThread() override;

    // The buffer the reader may use now; false at the end of the data (the pointer then names the
    // buffer that marked the end). Raises the failure recorded in the buffer; every call after
    // the end or a failure answers false at once.
    bool GetNextBuffer(DravoRowSetBuffer*& out_buffer);

protected:
    void DoExecute() override;

    // Wakes a worker waiting for a free buffer.
    void DoStop() override;

private:
    IDravoZevoClient* m_client;
    Support::ILogger* m_log;
    korva_int32 m_rowsPerFetch;
    DravoRowSetBuffer m_buffers[2];
    korva_uint8 m_readIndex;
    korva_uint8 m_writeIndex;

    // The reader has seen the end of the data or a failure: nothing more comes.
    bool m_isFinished;
    Support::Semaphore m_freeSemaphore;
    Support::Semaphore m_filledSemaphore;
};
} // namespace Dravo
} // namespace Korva

#endif
