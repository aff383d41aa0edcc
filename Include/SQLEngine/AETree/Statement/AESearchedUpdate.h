// UPDATE with a SET list and a search condition; an UPDATE without WHERE carries the always-true
// condition. A DEFAULT assigned to a column takes that column's type.
#ifndef KORVA_SQLENGINE_AESEARCHEDUPDATE_H
#define KORVA_SQLENGINE_AESEARCHEDUPDATE_H

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AETernaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AESearchedUpdate : public AETernaryExprT<AERowCountStatement, AETable, AESetClauseList, AEBooleanExpr,
                                               Support::AutoPtr<AETable>, Support::AutoPtr<AESetClauseList>,
                                               Support::AutoPtr<AEBooleanExpr>>
{
public:
    // Takes the three over (a null one raises "InvalidArgument"), then types the DEFAULT values.
    AESearchedUpdate(Support::AutoPtr<AETable> in_table, Support::AutoPtr<AESetClauseList> in_setClauses,
                     Support::AutoPtr<AEBooleanExpr> in_condition);

    // The copied DEFAULT values take the types of the copied columns.
    AESearchedUpdate(const AESearchedUpdate& in_other);

    ~AESearchedUpdate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESearchedUpdate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SEARCHED_UPDATE; }
    Support::korva_wstring GetLogString() const override;

    AESearchedUpdate* GetAsSearchedUpdate() override { return this; }
    const AESearchedUpdate* GetAsSearchedUpdate() const override { return this; }

private:
    // Gives each DEFAULT value the metadata of the column it is assigned to.
    void UpdateDefaultMetadata();
};

} // namespace SQLEngine
} // namespace Korva

#endif
