// The SET list of an UPDATE: its assignments in statement order.
#ifndef KORVA_SQLENGINE_AESETCLAUSELIST_H
#define KORVA_SQLENGINE_AESETCLAUSELIST_H

#include "SQLEngine/AETree/AENodeListT.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"

namespace Korva
{
namespace SQLEngine
{
class AESetClauseList : public AENodeListT<AENode, AESetClause>
{
public:
    AESetClauseList();

    // Holds a copy of every clause, in order.
    AESetClauseList(const AESetClauseList& in_other);

    ~AESetClauseList() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESetClauseList* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SET_CLAUSE_LIST; }
    Support::korva_wstring GetLogString() const override;

    AESetClauseList* GetAsSetClauseList() override { return this; }
    const AESetClauseList* GetAsSetClauseList() const override { return this; }

    // The clause at a position, still shared by the list; "InvalidArgument" past the end.
    AESetClause* GetClause(korva_uint32 in_index);

    // A column assigned twice (by the name the table gives it, case-sensitively) raises
    // "DuplicatedUpdateColumnName"; then every clause validates itself.
    void Validate() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
