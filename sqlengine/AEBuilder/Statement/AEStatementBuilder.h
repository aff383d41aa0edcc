// Sends a statement to the builder of its kind; statement kinds the engine does not build are
// refused here although the parser accepts them.
#ifndef KORVA_SQLENGINE_AESTATEMENTBUILDER_H
#define KORVA_SQLENGINE_AESTATEMENTBUILDER_H

#include "sqlengine/AEBuilder/Statement/AEStatementBuilderBase.h"

namespace Korva
{
namespace SQLEngine
{
class AEStatementBuilder : public AEStatementBuilderBase
{
public:
    explicit AEStatementBuilder(DSIExtSqlDataEngine* in_dataEngine) : AEStatementBuilderBase(in_dataEngine) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildDdl(PSNonTerminalParseNode* in_node);
    void BuildDml(PSNonTerminalParseNode* in_node);
    void BuildQuery(PSNonTerminalParseNode* in_node);
    void BuildProcedure(PSNonTerminalParseNode* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
