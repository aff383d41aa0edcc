// Builds the conversion nodes: the value conversion and the relational conversion that converts
// chosen columns of a relational operand.
#ifndef KORVA_SQLENGINE_ETCONVERTFACTORY_H
#define KORVA_SQLENGINE_ETCONVERTFACTORY_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/AutoPtr.h"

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
class ETConvert;
class ETRelationalConvert;

class ETConvertFactory
{
public:
    ETConvertFactory() = delete;

    // A new conversion of in_operand, whose own type is in_sourceType; the caller owns it.
    static ETConvert* MakeNewConvertNode(Support::SqlTypeMetadata* in_sourceType,
                                         Support::SharedPtr<ETValueExpr> in_operand,
                                         Support::IWarningListener* in_listener);

    // A new relational conversion over in_operand (taken over); in_types holds, per operand
    // column, the column's own type where it is converted and null where it passes unchanged.
    static ETRelationalConvert*
    MakeNewRelationalConvertNode(const std::vector<Support::SqlTypeMetadata*>& in_types,
                                 Support::AutoPtr<ETRelationalExpr> in_operand,
                                 Support::IWarningListener* in_listener);

    // The same for a one-column operand.
    static ETRelationalConvert* MakeNewRelationalConvertNode(Support::SqlTypeMetadata* in_type,
                                                             Support::AutoPtr<ETRelationalExpr> in_operand,
                                                             Support::IWarningListener* in_listener);
};
} // namespace SQLEngine
} // namespace Korva

#endif
