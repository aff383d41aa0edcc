// The condition a seek puts on the index column after its equality columns: a range or a simple
// condition of another kind.
#ifndef KORVA_SQLENGINE_DSIEXTCOLUMNCONDITION_H
#define KORVA_SQLENGINE_DSIEXTCOLUMNCONDITION_H

#include "sqlengine/DSIExtColumnConditionType.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtColumnRangeCondition;

class DSIExtColumnCondition
{
public:
    virtual ~DSIExtColumnCondition();

    // This condition as a range; "InvalidOperation" for any other kind.
    virtual const DSIExtColumnRangeCondition* GetAsColumnRange() const;
    virtual DSIExtColumnRangeCondition* GetAsColumnRange();

    // A new condition of the same kind and values, owned by the caller.
    virtual Support::AutoPtr<DSIExtColumnCondition> Clone() const = 0;

    DSIExtColumnConditionType GetConditionType() const { return m_type; }

protected:
    // DSIEXT_CC_NONE raises "InvalidArgument".
    explicit DSIExtColumnCondition(DSIExtColumnConditionType in_type);

private:
    DSIExtColumnConditionType m_type;
};
} // namespace SQLEngine
} // namespace Korva

#endif
