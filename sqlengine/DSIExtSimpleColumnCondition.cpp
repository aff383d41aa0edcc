#include "sqlengine/DSIExtSimpleColumnCondition.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtSimpleColumnCondition::DSIExtSimpleColumnCondition(DSIExtColumnConditionType in_type)
    : DSIExtColumnCondition(in_type)
{
    // A range kind without a range object would send the data store to GetAsColumnRange in vain.
    if (DSIEXT_CC_RANGE == in_type)
    {
        PSThrow::InvalidArgument("DSIExtSimpleColumnCondition", __LINE__);
    }
}

Support::AutoPtr<DSIExtColumnCondition> DSIExtSimpleColumnCondition::Clone() const
{
    return Support::AutoPtr<DSIExtColumnCondition>(new DSIExtSimpleColumnCondition(GetConditionType()));
}
} // namespace SQLEngine
} // namespace Korva
