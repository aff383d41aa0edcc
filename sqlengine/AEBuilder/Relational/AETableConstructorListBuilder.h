// Builds a VALUES list: one table constructor per row, the rows chained by UNION ALL from the
// left (VALUES r1, r2, r3 is UNION ALL(UNION ALL(r1, r2), r3)), so the whole is typed by the
// union's coercion across the rows, or for an INSERT's rows by the target columns.
#ifndef KORVA_SQLENGINE_AETABLECONSTRUCTORLISTBUILDER_H
#define KORVA_SQLENGINE_AETABLECONSTRUCTORLISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class AEQueryScope;

class AETableConstructorListBuilder
    : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // The target columns of an INSERT whose source the list is: their types and column sizes.
    struct InsertTargets
    {
        std::vector<Support::SqlTypeMetadata*> m_types;
        std::vector<korva_uint32> m_sizes;
    };

    // A null scope raises "InvalidArgument". With targets (not owned), every row is an INSERT's:
    // it must be as long as the target list ("InvalidNumberInsertValues"), its DEFAULT values,
    // markers and numeric literals take their target's type, a value that cannot convert to its
    // target is refused ("IncompatibleInsertType"), and the rows are united under the targets'
    // types, so that each row converts to its columns whatever the other rows hold.
    explicit AETableConstructorListBuilder(AEQueryScope* in_scope, const InsertTargets* in_targets = nullptr);

    ~AETableConstructorListBuilder() override;

    // A row with another number of values than the first is refused with
    // "InvalidNumberColumnsSet" ("VALUES"): the union would size its columns by the first row.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    // Checks the row's length against the targets and fits its values to them.
    void FitToTargets(AEValueList& io_row) const;

    AEQueryScope* m_scope;
    const InsertTargets* m_targets;
};

} // namespace SQLEngine
} // namespace Korva

#endif
