// Types the algebraic tree again once markers have taken the types the application bound: every
// node whose type is worked out from a marker's (arithmetic, functions, CASE, aggregates, set
// operations, the common type of a comparison) takes the new one, so that the execution tree is
// built over the bound types and no value is read as another type's bytes.
#ifndef KORVA_SQLENGINE_AEBOUNDTYPES_H
#define KORVA_SQLENGINE_AEBOUNDTYPES_H

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace SQLEngine
{
class AENode;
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

    // Types every comparison, IN and quantified comparison under in_root that compares a marker's
    // value again: a marker may stand in two places (a NULLIF's or COALESCE's argument is tested
    // and given), and the walk above it follows one of them.
    static void RetypePredicates(AENode* in_root, DSIExtDataEngineContext* in_context);
};
} // namespace SQLEngine
} // namespace Korva

#endif
