// Builds a VALUES list: one table constructor per row, the rows chained by UNION ALL from the
// left (VALUES r1, r2, r3 is UNION ALL(UNION ALL(r1, r2), r3)), so the whole is typed by the
// union's coercion across the rows.
#ifndef KORVA_SQLENGINE_AETABLECONSTRUCTORLISTBUILDER_H
#define KORVA_SQLENGINE_AETABLECONSTRUCTORLISTBUILDER_H

#include "../AEBuilderBaseT.h"

#include "SQLEngine/AETree/AERelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AETableConstructorListBuilder
    : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // A null scope raises "InvalidArgument".
    explicit AETableConstructorListBuilder(AEQueryScope* in_scope);

    ~AETableConstructorListBuilder() override;

    // A row with another number of values than the first is refused with
    // "InvalidNumberColumnsSet" ("VALUES"): the union would size its columns by the first row.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
