/*
 * Each call makes its own AEStatementBuilder, so no builder state carries over from one statement
 * to the next.
 */
#include "sqlengine/AEBuilder/AEAetBuilder.h"

#include "sqlengine/AEBuilder/Statement/AEStatementBuilder.h"

namespace Korva
{
namespace SQLEngine
{
Support::AutoPtr<AEStatement> AEAetBuilder::Build(PSParseNode* in_root, DSIExtSqlDataEngine* in_dataEngine)
{
    AEStatementBuilder builder(in_dataEngine);
    return builder.Build(in_root);
}

} // namespace SQLEngine
} // namespace Korva
