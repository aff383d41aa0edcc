// DELETE with a search condition; a DELETE without WHERE carries the always-true condition.
#ifndef KORVA_SQLENGINE_AESEARCHEDDELETE_H
#define KORVA_SQLENGINE_AESEARCHEDDELETE_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AESearchedDelete : public AEBinaryExprT<AERowCountStatement, AETable, AEBooleanExpr,
                                              Support::AutoPtr<AETable>, Support::AutoPtr<AEBooleanExpr>>
{
public:
    // Takes both over; a null one raises "InvalidArgument".
    AESearchedDelete(Support::AutoPtr<AETable> in_table, Support::AutoPtr<AEBooleanExpr> in_condition);

    AESearchedDelete(const AESearchedDelete& in_other);

    ~AESearchedDelete() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESearchedDelete* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SEARCHED_DELETE; }
    Support::korva_wstring GetLogString() const override;

    AESearchedDelete* GetAsSearchedDelete() override { return this; }
    const AESearchedDelete* GetAsSearchedDelete() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
