// Types the algebraic tree again once markers have taken the types the application bound: every
// node whose type is worked out from a marker's (arithmetic, functions, CASE, aggregates, set
// operations, the common type of a comparison) takes the new one, so that the execution tree is
// built over the bound types and no value is read as another type's bytes.
#ifndef KORVA_SQLENGINE_AEBOUNDTYPES_H
#define KORVA_SQLENGINE_AEBOUNDTYPES_H

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace SQLEngine
{
class AENode;
class AEParameter;
class DSIExtDataEngineContext;

class AEBoundTypes
{
public:
    // Whether a node typed again has the type it had: SQL type, sign, precision, scale and length.
    static bool IsBoundTypeKept(const Support::SqlTypeMetadata& in_before,
                                const Support::SqlTypeMetadata& in_after);

    // Asks each node above in_node to type itself again, up to the first whose type stays as it
    // was (all the way up when in_isForced) or that types nothing above it (a predicate, a
    // statement).
    static void RetypeAbove(AENode* in_node, DSIExtDataEngineContext* in_context, bool in_isForced = false);

    // Types every comparison, IN, quantified comparison and IS NULL under in_root that reads a
    // marker's value again: a marker may stand in two places (a NULLIF's or COALESCE's argument is
    // tested and given), and the walk above it follows one of them.
    static void RetypePredicates(AENode* in_root, DSIExtDataEngineContext* in_context);

    // Types every scalar subquery under in_root again from its column, and what is above each one
    // that changed: a subquery built twice (a COALESCE's argument, tested and given; the value of a
    // BETWEEN) shares its markers with its copy, and the walk above a marker follows one of them.
    static void RetypeValueSubQueries(AENode* in_root, DSIExtDataEngineContext* in_context);

    // The markers that nothing but their bindings type and that give in_value its value from one
    // level or more down: in_value is a derived table's column, a scalar subquery, a CASE
    // (COALESCE, NULLIF) or a MIN or MAX, and every value that feeds it, through renames, UNION
    // branches, CASE results and MIN or MAX, is such a marker or NULL. out_between gets the nodes
    // on the way that hold a type of their own, lowest first (TypeAgainBetween types them again).
    // Empty for any other value, a marker itself included.
    static std::vector<AEParameter*> FindStandInMarkers(AENode* in_value, std::vector<AENode*>& out_between);

    // Whether in_value stands for markers so (FindStandInMarkers): like a marker, it says nothing
    // of the type of a value beside it.
    static bool IsStandIn(AENode* in_value);

    // The nodes FindStandInMarkers found between the markers and the value take their types again.
    static void TypeAgainBetween(const std::vector<AENode*>& in_between);

    // While the statement is built: the markers in_value stands for take the type a marker in
    // its place would take from the value beside it, so that the operation above is typed as
    // over a marker; they stay typed by their bindings at execution.
    static void TypeStandInByPlace(AENode* in_value);
};
} // namespace SQLEngine
} // namespace Korva

#endif
