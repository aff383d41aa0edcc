// The functions every materializer shares: type comparison, conversion insertion, converted value
// lists and the column re-pointing used when an operator takes another's place.
#ifndef KORVA_SQLENGINE_ETMATERIALIZERUTILS_H
#define KORVA_SQLENGINE_ETMATERIALIZERUTILS_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlTypeMetadata;
} // namespace Support

namespace SQLEngine
{
class AENode;
class AEQueryScope;
class AERelationalExpr;
class AEValueExpr;
class AEValueList;
class ETMaterializer;

class ETMaterializerUtils
{
public:
    ETMaterializerUtils() = delete;

    // Same SQL type and user type, then by type class: lengths for character and binary types,
    // precision and scale for exact numbers, leading and fractional precision for intervals, and
    // length, scale, precision and sign for the rest.
    static bool IsMetadataEqual(const Support::SqlTypeMetadata& in_left,
                                const Support::SqlTypeMetadata& in_right);

    // Wraps io_node in a conversion when in_source's own type is not in_wanted.
    static void AddConversionNode(AEValueExpr* in_source, Support::SqlTypeMetadata* in_wanted,
                                  Support::SharedPtr<ETValueExpr>& io_node,
                                  Support::IWarningListener* in_listener);

    // Wraps io_node in a relational conversion when its first column is not of in_wanted.
    static void AddConversionNode(Support::SqlTypeMetadata* in_wanted, AERelationalExpr* in_source,
                                  Support::AutoPtr<ETRelationalExpr>& io_node,
                                  Support::IWarningListener* in_listener);

    // Wraps io_node in a relational conversion of the columns not of their wanted type.
    static void AddConversionNode(const std::vector<Support::SqlTypeMetadata*>& in_wanted,
                                  AERelationalExpr* in_source, Support::AutoPtr<ETRelationalExpr>& io_node,
                                  Support::IWarningListener* in_listener);

    // Each value of the list materialized and brought to its expected type. A procedure call's
    // arguments pair with the types the way the procedure receives them: a declared return value
    // the call does not ask for skips the first type, and the {? = ...} marker of a call to a
    // procedure without one takes no type.
    static Support::AutoPtr<ETValueList>
    MaterializeConvertedValueList(ETMaterializer* in_materializer, AEValueList* in_list,
                                  const std::vector<Support::SqlTypeMetadata*>& in_expected);

    // (in_left = first value) OR (in_left = second value) OR ..., folded to the left, each value
    // brought to in_type; one value gives its comparison alone, an empty list an empty pointer.
    // in_left is shared by every comparison.
    static Support::AutoPtr<ETBooleanExpr> ChainOrComparisons(ETMaterializer* in_materializer,
                                                              AENode* in_list,
                                                              Support::SharedPtr<ETValueExpr> in_left,
                                                              Support::SqlTypeMetadata* in_type);

    // Finds in_target among the operators of in_node's joins and filters and adds to io_offset the
    // columns that precede its columns in in_node's row.
    static bool GetColumnOffset(AENode* in_node, ETRelationalExpr* in_target, korva_uint16& io_offset);

    // Points the column references under in_node (but not under in_skip) whose operator lies
    // inside in_scope at in_source, with their numbers shifted into in_scope's row.
    static void UpdateColumnReferences(AENode* in_node, AENode* in_skip, AERelationalExpr* in_scope,
                                       ETRelationalExpr* in_source);

    // Points every proxy column under in_node at the algebraic node, or the execution operator, that
    // delivers the proxied values (the scope is not used).
    static void UpdateProxyColRefs(AENode* in_node, AERelationalExpr* in_producer, AEQueryScope* in_scope);
    static void UpdateProxyColRefs(AENode* in_node, ETRelationalExpr* in_producer, AEQueryScope* in_scope);
};
} // namespace SQLEngine
} // namespace Korva

#endif
