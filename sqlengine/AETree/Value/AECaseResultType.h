// The result type of a CASE expression, shared by the searched and the simple form: the common
// type of the THEN values and the ELSE, bare NULL branches left out.
#ifndef KORVA_SQLENGINE_AECASERESULTTYPE_H
#define KORVA_SQLENGINE_AECASERESULTTYPE_H

#include "support/AutoPtr.h"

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
}

namespace SQLEngine
{
class AEValueExpr;
class ICoercionHandler;

class AECaseResultType
{
public:
    AECaseResultType() = delete;

    // The branches are the WHEN clauses in order (each answering its result value's type), then
    // the ELSE when in_hasElse. Raises "IncompatibleCaseResultTypes" when two branches cannot be
    // combined, and "InvalidArgument" when there is no branch at all.
    static void Derive(ICoercionHandler* in_handler, const std::vector<AEValueExpr*>& in_branches,
                       bool in_hasElse, Support::AutoPtr<Support::SqlTypeMetadata>& out_type,
                       DSI::DSIColumnMetadata& out_columnMetadata);
};
} // namespace SQLEngine
} // namespace Korva

#endif
