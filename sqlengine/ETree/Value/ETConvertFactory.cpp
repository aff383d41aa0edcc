#include "sqlengine/ETree/Value/ETConvertFactory.h"

#include "sqlengine/ETree/Relational/ETRelationalConvert.h"
#include "sqlengine/ETree/Value/ETConvert.h"

namespace Korva
{
namespace SQLEngine
{
ETConvert* ETConvertFactory::MakeNewConvertNode(Support::SqlTypeMetadata* in_sourceType,
                                                Support::SharedPtr<ETValueExpr> in_operand,
                                                Support::IWarningListener* in_listener)
{
    return new ETConvert(in_sourceType, in_operand, in_listener);
}

ETRelationalConvert*
ETConvertFactory::MakeNewRelationalConvertNode(const std::vector<Support::SqlTypeMetadata*>& in_types,
                                               Support::AutoPtr<ETRelationalExpr> in_operand,
                                               Support::IWarningListener* in_listener)
{
    return new ETRelationalConvert(in_types, in_operand, in_listener);
}

ETRelationalConvert*
ETConvertFactory::MakeNewRelationalConvertNode(Support::SqlTypeMetadata* in_type,
                                               Support::AutoPtr<ETRelationalExpr> in_operand,
                                               Support::IWarningListener* in_listener)
{
    return new ETRelationalConvert(std::vector<Support::SqlTypeMetadata*>(1, in_type), in_operand,
                                   in_listener);
}
} // namespace SQLEngine
} // namespace Korva
