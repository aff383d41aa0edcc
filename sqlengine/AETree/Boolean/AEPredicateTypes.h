// The type rules shared by the comparison predicates: the common type of a value and a list of
// values (IN, quantified comparisons over a subquery's columns) and the column description of
// the compared value.
#ifndef KORVA_SQLENGINE_AEPREDICATETYPES_H
#define KORVA_SQLENGINE_AEPREDICATETYPES_H

#include "SQLEngine/SEComparisonType.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class DSIColumnMetadata;
class IColumn;
} // namespace DSI

namespace SQLEngine
{
class AEBooleanExpr;
class ICoercionHandler;

namespace AEPredicateTypes
{
// One value the tested value is compared with; nothing is owned.
struct RightEntry
{
    Support::SqlTypeMetadata* m_metadata;
    korva_uint32 m_columnSize;
    DSI::DSIColumnMetadata* m_columnMetadata;
};

// The entry of a column.
RightEntry EntryOf(DSI::IColumn& in_column);

// The engine's rule for a value against several: the right type is the precedence winner over the
// entries (its description that of the entry that won), unsigned only when every entry is; then
// the boolean coercion table, and precision, scale and length folded over the entries and the
// left value. Binary operands raise "CompareBinaryTypesNotSupported". The entries must not be
// empty.
Support::AutoPtr<Support::SqlTypeMetadata>
CoerceAgainstEntries(const Support::SqlTypeMetadata& in_left, const std::vector<RightEntry>& in_entries,
                     DSI::DSIColumnMetadata*& out_rightColumnMetadata);

// The compared value's description: the comparison's merge of both sides, then the handler's
// adjustment.
Support::AutoPtr<DSI::DSIColumnMetadata> CoerceColumnMetadata(ICoercionHandler& in_coercionHandler,
                                                              const Support::SqlTypeMetadata& in_type,
                                                              const DSI::DSIColumnMetadata& in_left,
                                                              const DSI::DSIColumnMetadata& in_right);

// Stores the compared type in the predicate, with the description CoerceColumnMetadata makes.
void SetCoercedMetadata(AEBooleanExpr& io_predicate, ICoercionHandler& in_coercionHandler,
                        Support::AutoPtr<Support::SqlTypeMetadata> in_type,
                        const DSI::DSIColumnMetadata& in_left, const DSI::DSIColumnMetadata& in_right);

// The operator's log name (EQ, NE, GT, GE, LT, LE); another value raises "InvalidOperation" naming
// GetLogString from in_path.
Support::korva_wstring ComparisonOpName(SEComparisonType in_comparisonOp, const char* in_path);
} // namespace AEPredicateTypes
} // namespace SQLEngine
} // namespace Korva

#endif
