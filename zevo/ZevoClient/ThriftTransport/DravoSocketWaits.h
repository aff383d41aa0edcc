// What a transport's socket waits under: the bound of the client whose exchange runs on it, and
// the descriptor while a read or write is under way, so that a cancel from another thread can
// end that wait by shutting the socket down.
#ifndef KORVA_DRAVO_DRAVOSOCKETWAITS_H
#define KORVA_DRAVO_DRAVOSOCKETWAITS_H

#include <thrift/transport/TTransportException.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cxxabi.h>
#include <memory>
#include <mutex>

namespace Korva
{
namespace Dravo
{
class DravoConnectDeadline;
class DravoWaitBound;

class DravoSocketWaits
{
public:
    DravoSocketWaits() : m_bound(nullptr), m_ioSocket(-1) {}

    DravoSocketWaits(const DravoSocketWaits&) = delete;
    DravoSocketWaits& operator=(const DravoSocketWaits&) = delete;

    // The bound of the exchange that runs on the transport now; null between exchanges (the
    // socket's waits are then its own time-outs').
    void SetBound(DravoWaitBound* in_bound);
    DravoWaitBound* GetBound();

    // A transport built during a connect: its reads and writes end by the connect's deadline too,
    // whatever bound their exchange runs under.
    void SetConnectDeadline(std::shared_ptr<DravoConnectDeadline> in_deadline);

    // Before a read or write on in_socket whose own time-out is in_timeout milliseconds (0:
    // none): the time-out this one may have, the least of its own, what is left of the bound
    // and what is left of the connect. Raises the bound's error when it has ended or expired,
    // and a transport time-out when the connect's time has run out.
    int BeginIo(int in_socket, int in_timeout);

    // After it. A failed or empty read (in_hasFailed) that the bound ended or outlived raises
    // the bound's error instead of the transport's; in_hasTimedOut says a time-out ended it,
    // which is the bound's expiry when the bound's time was the shortest.
    void EndIo(bool in_hasFailed, bool in_hasTimedOut = false);

    // For a transport that waits several times inside one read or write (TLS): milliseconds left
    // of the time-out BeginIo gave the read or write under way, 0 once it has passed, -1 when
    // none is under way or it has no time-out.
    int IoMillisecondsLeft();

    // From any thread: ends the bound of the running exchange as cancelled and a read or write
    // under way at once. False when no exchange runs.
    bool Interrupt();

    // As Interrupt, only when the running exchange waits under in_bound.
    void InterruptIfUnder(const DravoWaitBound* in_bound);

    // True once, after a read or write was left part way by a cancelled thread, cut off by
    // Interrupt, or refused because the bound had ended: the transport must be replaced.
    bool TakeOutOfStep() { return m_isOutOfStep.exchange(false); }
    bool IsOutOfStep() const { return m_isOutOfStep.load(); }

    // One read of a socket under the bound: in_setTimeout(ms) gives the socket a receive time-out,
    // in_timeout is its own, in_read reads. An empty read is the end of the peer's data unless the
    // bound ended it.
    template <typename SetTimeout, typename ReadCall>
    uint32_t Read(int in_socket, int in_timeout, SetTimeout in_setTimeout, ReadCall in_read)
    {
        uint32_t count = 0;
        Run(in_socket, in_timeout, in_setTimeout,
            [&]
            {
                count = in_read();
                return count == 0;
            });
        return count;
    }

    // One write, as Read.
    template <typename SetTimeout, typename WriteCall>
    void Write(int in_socket, int in_timeout, SetTimeout in_setTimeout, WriteCall in_write)
    {
        Run(in_socket, in_timeout, in_setTimeout,
            [&]
            {
                in_write();
                return false;
            });
    }

private:
    // One read or write under the bound; in_call does it and tells whether it came back empty.
    template <typename SetTimeout, typename Call>
    void Run(int in_socket, int in_timeout, SetTimeout in_setTimeout, Call in_call)
    {
        const int timeout = BeginIo(in_socket, in_timeout);
        if (timeout != in_timeout)
        {
            in_setTimeout(timeout);
        }
        bool isEmpty = false;
        try
        {
            isEmpty = in_call();
        }
        catch (const abi::__forced_unwind&)
        {
            // The thread is being cancelled part way through: what is left on the connection
            // cannot be trusted.
            m_isOutOfStep = true;
            Restore(timeout, in_timeout, in_setTimeout);
            ForgetIo();
            throw;
        }
        catch (const apache::thrift::transport::TTransportException& e)
        {
            Restore(timeout, in_timeout, in_setTimeout);
            EndIo(true, e.getType() == apache::thrift::transport::TTransportException::TIMED_OUT);
            throw;
        }
        Restore(timeout, in_timeout, in_setTimeout);
        EndIo(isEmpty);
    }

    template <typename SetTimeout> static void Restore(int in_used, int in_own, SetTimeout in_setTimeout)
    {
        if (in_used != in_own)
        {
            in_setTimeout(in_own);
        }
    }

    // Ends the record of a read or write without looking at the bound.
    void ForgetIo();

    // Which time-out the read or write under way has: its own, the bound's or the connect's.
    enum IoLimit
    {
        IO_OWN,
        IO_BOUND,
        IO_CONNECT
    };

    std::atomic<bool> m_isOutOfStep{false};
    std::mutex m_lock;
    DravoWaitBound* m_bound;
    std::shared_ptr<DravoConnectDeadline> m_connectDeadline;
    int m_ioSocket;
    IoLimit m_ioLimit = IO_OWN;
    bool m_hasIoDeadline = false;
    std::chrono::steady_clock::time_point m_ioDeadline;
};
} // namespace Dravo
} // namespace Korva

#endif
