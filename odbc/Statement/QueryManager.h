// What the statement holds for its last prepared, executed or catalog query: the way to its
// current result, its parameter count and the cancellation of its running operation.
#ifndef KORVA_ODBC_QUERYMANAGER_H
#define KORVA_ODBC_QUERYMANAGER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace ODBC
{
class Statement;

class QueryManager
{
public:
    // in_statement owns the manager.
    explicit QueryManager(Statement* in_statement) : m_statement(in_statement) {}
    virtual ~QueryManager() {}

    QueryManager(const QueryManager&) = delete;
    QueryManager& operator=(const QueryManager&) = delete;

    // The current result (not owned by the caller), or null.
    virtual DSI::IResult* GetCurrentResult() = 0;

    // Moves to the next result; false when there is none.
    virtual bool MoveToNextResult() { return false; }

    virtual korva_uint16 GetNumParams() { return 0; }

    // Cancels the operation in progress, if any.
    void CancelOperation() { DoCancelOperation(); }

protected:
    virtual void DoCancelOperation() = 0;

    Statement* m_statement;
};
} // namespace ODBC
} // namespace Korva

#endif
