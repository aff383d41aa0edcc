// UPDATE t SET c = value, ... [WHERE condition]: walks the table's rows and rewrites the named
// columns of each row the condition selects. A failed row is dropped from the store's pending
// update before the error leaves.
#ifndef KORVA_SQLENGINE_ETSEARCHEDUPDATE_H
#define KORVA_SQLENGINE_ETSEARCHEDUPDATE_H

#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Statement/ETSetClauseList.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/AutoPtr.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETSearchedUpdate : public ETBinaryExprT<ETRowCountStatement, ETTable, ETSetClauseList,
                                              Support::AutoPtr<ETTable>, Support::AutoPtr<ETSetClauseList>>
{
public:
    // in_columns describe the table's columns in table order; they are read here and deleted.
    // A null table, list or condition raises "InvalidArgument".
    ETSearchedUpdate(Support::AutoPtr<ETTable> in_table, Support::AutoPtr<DSI::IColumns> in_columns,
                     Support::AutoPtr<ETSetClauseList> in_setClauses,
                     Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETSearchedUpdate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 3: the table, the SET clause list and the condition.
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    ETBooleanExpr* GetUpdateCond() const { return m_condition.Get(); }

    void Execute() override;
    korva_int32 GetRowCount() override;

    // Writes the SET clauses into the table's current row.
    void UpdateCurrentRow();

private:
    void InitDataRequests(DSI::IColumns* in_columns);

    Support::AutoPtr<ETBooleanExpr> m_condition;
    std::vector<std::unique_ptr<ETDataRequest>> m_requests;
    korva_int32 m_rowCount;
};
} // namespace SQLEngine
} // namespace Korva

#endif
