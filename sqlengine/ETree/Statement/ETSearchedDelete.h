// DELETE FROM t [WHERE condition]: walks the table's rows and deletes each row the condition
// selects.
#ifndef KORVA_SQLENGINE_ETSEARCHEDDELETE_H
#define KORVA_SQLENGINE_ETSEARCHEDDELETE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSearchedDelete : public ETUnaryExprT<ETRowCountStatement, ETTable, Support::AutoPtr<ETTable>>
{
public:
    // A null table or condition raises "InvalidArgument".
    ETSearchedDelete(Support::AutoPtr<ETTable> in_table, Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETSearchedDelete() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 2: the table and the condition.
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    ETBooleanExpr* GetDeleteCond() const { return m_condition.Get(); }

    void Execute() override;
    korva_int32 GetRowCount() override;

private:
    Support::AutoPtr<ETBooleanExpr> m_condition;
    korva_int32 m_rowCount;
};
} // namespace SQLEngine
} // namespace Korva

#endif
