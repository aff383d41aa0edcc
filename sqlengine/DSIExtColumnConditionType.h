// The kind of the condition a seek puts on the index column after its equality columns.
#ifndef KORVA_SQLENGINE_DSIEXTCOLUMNCONDITIONTYPE_H
#define KORVA_SQLENGINE_DSIEXTCOLUMNCONDITIONTYPE_H

namespace Korva
{
namespace SQLEngine
{
// Every kind but the range is a simple condition without values; the seek-condition generator and
// the data store give the simple kinds their meaning.
enum DSIExtColumnConditionType
{
    // Every value of the column: what a range keeps when neither of its bounds can exclude a value.
    DSIEXT_CC_ANY_VALUE = 0,
    DSIEXT_CC_RANGE = 1,
    DSIEXT_CC_STORE_KIND_2 = 2,
    DSIEXT_CC_STORE_KIND_3 = 3,
    // No condition on the column; never the kind of a condition object.
    DSIEXT_CC_NONE = 4
};
} // namespace SQLEngine
} // namespace Korva

#endif
