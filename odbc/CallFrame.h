// What one ODBC call holds while its handle's part runs (a statement's or a descriptor's), kept by
// the call's one frame: an exception that escapes that part is reported by the handle's rules, on
// its records, while the locks the part handed to the frame are still held; they are released
// afterwards, the statement's before the connection's scope.
#ifndef KORVA_ODBC_CALLFRAME_H
#define KORVA_ODBC_CALLFRAME_H

#include "odbc/Connection/Connection.h"
#include "odbc/Exceptions/NoDataException.h"

#include <cxxabi.h>
#include <optional>

#include <sql.h>

namespace Korva
{
namespace ODBC
{
class CallFrame
{
public:
    // Releases the lock a handle's part took (in_object is the handle object).
    using Unlock = void (*)(void* io_object);

    // Reports an escaped exception by the handle's rules for a function and catch kind; called
    // inside a catch block. SQL_ERROR, or another code for a call that answers a kind so.
    using Report = SQLRETURN (*)(void* io_object, const char* in_functionName, int in_catch);

    CallFrame() = default;

    // What the call still holds goes, the part's lock before the connection's scope.
    ~CallFrame() { UnlockPart(); }

    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    // Holds the connection's call scope until the statement's part ends.
    void HoldConnection(Connection& io_connection, Connection::CallKind in_kind)
    {
        m_connectionScope.emplace(io_connection, in_kind);
    }

    // The handle's part begins: in_object is locked (in_unlock, when not null, releases it), and
    // what escapes is reported by in_report for in_functionName and in_catch.
    void EnterPart(void* in_object, Unlock in_unlock, Report in_report, const char* in_functionName,
                   int in_catch)
    {
        m_object = in_object;
        m_unlock = in_unlock;
        m_report = in_report;
        m_functionName = in_functionName;
        m_catch = in_catch;
    }

    // Releases the part's lock; the handle's rules still report what escapes.
    void UnlockPart()
    {
        if (nullptr != m_unlock)
        {
            const Unlock unlock = m_unlock;
            m_unlock = nullptr;
            unlock(m_object);
        }
    }

    // The part releases its lock itself (a direct call, where the frame's own release is an
    // indirect one); the handle's rules still report what escapes.
    void KeepRulesOnly() { m_unlock = nullptr; }

    // The handle's part ended and released its lock itself (a direct call, where the frame's own
    // release is an indirect one): what escapes afterwards is the frame's to report by its own rules.
    void LeavePart()
    {
        m_unlock = nullptr;
        m_object = nullptr;
    }

    // Releases the connection's call scope that HoldConnection took, after the part's lock.
    void ReleaseConnection() { m_connectionScope.reset(); }

    bool IsInPart() const { return nullptr != m_object; }

    // Reports the escaped exception by the handle's rules; call inside a catch block, and only
    // while IsInPart.
    SQLRETURN ReportInPart() const { return m_report(m_object, m_functionName, m_catch); }

    // Runs a handle's call that another handle's call makes (a connection closing its statements'
    // cursors or ending their transactions) in a frame of its own: what escapes its part is
    // recorded on that handle and the outer call goes on.
    template <typename Call> static SQLRETURN RunNested(Call&& in_call)
    {
        CallFrame frame;
        try
        {
            return in_call(frame);
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            if (!frame.IsInPart())
            {
                throw;
            }
            return frame.ReportInPart();
        }
    }

    // Inside a report's catch block: SQL_NO_DATA when what escaped says there is no data (a getter
    // with nothing to give), otherwise what in_record answers for it.
    template <typename Record> static SQLRETURN NoDataOr(Record&& in_record)
    {
        try
        {
            throw;
        }
        catch (const NoDataException&)
        {
            return SQL_NO_DATA;
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            return in_record();
        }
    }

private:
    // Declared first, so that it is released after the statement's lock.
    std::optional<Connection::CallScope> m_connectionScope;
    void* m_object = nullptr;
    Unlock m_unlock = nullptr;
    // Set with m_object, read only while it is set.
    Report m_report = nullptr;
    const char* m_functionName = nullptr;
    int m_catch = 0;
};
} // namespace ODBC
} // namespace Korva

#endif
