// The root of every execution tree. A statement result takes it by its kind: a query is read
// through its relational operator, a row-count statement is executed once and asked for its count.
#ifndef KORVA_SQLENGINE_ETSTATEMENT_H
#define KORVA_SQLENGINE_ETSTATEMENT_H

#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
class ETProcedureCall;
class ETQuery;
class ETRowCountStatement;

class ETStatement : public ETNode
{
public:
    ~ETStatement() override;

    // 1 here.
    korva_uint32 GetChildCount() const override;

    // Checked casts: "InvalidOperation" here; each statement class returns itself from its own.
    virtual ETProcedureCall* GetAsProcedureCall();
    virtual ETQuery* GetAsQuery();
    virtual ETRowCountStatement* GetAsRowCountStatement();
};

// INSERT, searched UPDATE and DELETE, and the DDL statements.
class ETRowCountStatement : public ETStatement
{
public:
    ~ETRowCountStatement() override;

    ETRowCountStatement* GetAsRowCountStatement() override;

    // Performs the statement once.
    virtual void Execute() = 0;

    // The rows the last Execute affected; -1 for statements without a count.
    virtual korva_int32 GetRowCount() = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
