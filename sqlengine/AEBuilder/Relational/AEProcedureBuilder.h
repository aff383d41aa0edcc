// Builds a procedure call into the procedure node: the procedure found through the data engine,
// then its argument list, with implicit default markers for empty parentheses.
#ifndef KORVA_SQLENGINE_AEPROCEDUREBUILDER_H
#define KORVA_SQLENGINE_AEPROCEDUREBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"
#include "sqlengine/AEBuilder/Relational/AEProcCallInfo.h"

#include "SQLEngine/AETree/Relational/AEProcedure.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;

class AEProcedureBuilder : public AEBuilderBaseT<AEProcedure, Support::AutoPtr<AEProcedure>>
{
public:
    explicit AEProcedureBuilder(DSIExtSqlDataEngine* in_dataEngine) : m_dataEngine(in_dataEngine) {}

    ~AEProcedureBuilder() override {}

    // Any non-terminal is taken for the call node.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildProcedureCall(PSNonTerminalParseNode* in_node);

    // The procedure of the call node and its arguments; no such procedure raises
    // "StoredProcedureNotFound".
    AEProcCallInfo BuildProcInfo(PSParseNode* in_node);

    // Fills the argument list and the return-value flag from the call node.
    void BuildParamsList(PSParseNode* in_node, AEProcCallInfo& io_info);

private:
    DSIExtSqlDataEngine* m_dataEngine;
};

} // namespace SQLEngine
} // namespace Korva

#endif
