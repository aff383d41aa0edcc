/*
 * Gives the base behaviour of a column condition: it fixes the kind at construction and refuses
 * conversion to a range.
 */
#include "sqlengine/DSIExtColumnCondition.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtColumnCondition::DSIExtColumnCondition(DSIExtColumnConditionType in_type) : m_type(in_type)
{
    if (DSIEXT_CC_NONE == in_type)
    {
        PSThrow::InvalidArgument("DSIExtColumnCondition", __LINE__);
    }
}

DSIExtColumnCondition::~DSIExtColumnCondition() {}

const DSIExtColumnRangeCondition* DSIExtColumnCondition::GetAsColumnRange() const
{
    // A range kind has to override both this and the non-const overload, or one of them would
    // still raise.
    PSThrow::InvalidOperation("GetAsColumnRange", "DSIExtColumnCondition", __LINE__);
}

DSIExtColumnRangeCondition* DSIExtColumnCondition::GetAsColumnRange()
{
    PSThrow::InvalidOperation("GetAsColumnRange", "DSIExtColumnCondition", __LINE__);
}
} // namespace SQLEngine
} // namespace Korva
