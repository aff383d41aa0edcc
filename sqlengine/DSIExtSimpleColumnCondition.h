// A column condition that carries no values, only its kind.
#ifndef KORVA_SQLENGINE_DSIEXTSIMPLECOLUMNCONDITION_H
#define KORVA_SQLENGINE_DSIEXTSIMPLECOLUMNCONDITION_H

#include "sqlengine/DSIExtColumnCondition.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSimpleColumnCondition : public DSIExtColumnCondition
{
public:
    // The range kind and DSIEXT_CC_NONE raise "InvalidArgument".
    explicit DSIExtSimpleColumnCondition(DSIExtColumnConditionType in_type);

    Support::AutoPtr<DSIExtColumnCondition> Clone() const override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
