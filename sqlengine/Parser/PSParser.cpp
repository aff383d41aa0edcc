#include "SQLEngine/Parser/PSParser.h"

#include "sqlengine/Parser/PSLimitChecker.h"
#include "sqlengine/Parser/PSParseTreeBuilder.h"

namespace Korva
{
namespace SQLEngine
{

PSRootParseNode* PSParser::Parse(DSI::IConnection* in_connection, const Support::korva_wstring& in_statement,
                                 bool in_noLimits)
{
    // Vendor strings are always parsed; the builder goes before the checker it uses.
    PSLimitChecker checker(in_connection, true, in_noLimits);
    PSParseTreeBuilder builder(&checker, in_statement);
    return builder.BuildParseTree();
}

} // namespace SQLEngine
} // namespace Korva
