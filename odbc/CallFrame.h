// What one ODBC call holds while its statement part runs, kept by the call's one frame: an
// exception that escapes that part is reported by the statement's rules, on its records, while
// its locks are still held; the locks are released afterwards, the statement's first.
#ifndef KORVA_ODBC_CALLFRAME_H
#define KORVA_ODBC_CALLFRAME_H

#include "odbc/Connection/Connection.h"

#include <cxxabi.h>
#include <optional>

#include <sql.h>

namespace Korva
{
namespace ODBC
{
class Statement;

class CallFrame
{
public:
    // Releases the lock a statement call took.
    using Unlock = void (*)(Statement*);

    // The rules' fields are set when the statement part begins, not here: the frame is on every
    // call's path.
    CallFrame() {}

    // What the call still holds goes, the statement's lock before the connection's scope.
    ~CallFrame() { UnlockStatement(); }

    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    // Holds the connection's call scope until the statement part ends.
    void HoldConnection(Connection& io_connection, Connection::CallKind in_kind)
    {
        m_connectionScope.emplace(io_connection, in_kind);
    }

    // The statement part begins: in_statement is locked (in_unlock releases it), and what escapes
    // is reported by its rules for in_functionName and in_catch.
    void EnterStatement(Statement* in_statement, Unlock in_unlock, const char* in_functionName, int in_catch)
    {
        m_statement = in_statement;
        m_unlock = in_unlock;
        m_functionName = in_functionName;
        m_catch = in_catch;
    }

    // Releases the statement's lock; the statement's rules still report what escapes.
    void UnlockStatement()
    {
        if (nullptr != m_unlock)
        {
            const Unlock unlock = m_unlock;
            m_unlock = nullptr;
            unlock(m_statement);
        }
    }

    // The statement part ended and released its lock itself (a direct call, where the frame's own
    // release is an indirect one): what escapes afterwards is the frame's to report by its own rules.
    void LeaveStatement()
    {
        m_unlock = nullptr;
        m_statement = nullptr;
    }

    // Releases the connection's call scope that HoldConnection took, after the statement's lock.
    void ReleaseConnection() { m_connectionScope.reset(); }

    bool IsInStatement() const { return nullptr != m_statement; }

    // Reports the escaped exception by the statement's rules; call inside a catch block, and only
    // while IsInStatement. SQL_ERROR, or SQL_NO_DATA for a call that answers an end of data so.
    SQLRETURN ReportInStatement() const;

    // Runs a statement call that another handle's call makes (a connection closing its statements'
    // cursors or ending their transactions) in a frame of its own: what escapes its statement part is
    // recorded on that statement and the outer call goes on.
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
            if (!frame.IsInStatement())
            {
                throw;
            }
            return frame.ReportInStatement();
        }
    }

private:
    // Declared first, so that it is released after the statement's lock.
    std::optional<Connection::CallScope> m_connectionScope;
    Statement* m_statement = nullptr;
    Unlock m_unlock = nullptr;
    // Set with m_statement, read only while it is set.
    const char* m_functionName;
    int m_catch;
};
} // namespace ODBC
} // namespace Korva

#endif
