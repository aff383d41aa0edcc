#include "AEStatementBuilder.h"

#include "AEQueryBuilder.h"

#include "SQLEngine/Parser/PSNonTerminalParseNode.h"
#include "SQLEngine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const STATEMENT_BUILDER_PATH = "AEBuilder/Statement/AEStatementBuilder";
}

void AEStatementBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_CREATE_INDEX_STATEMENT:
    case PS_NT_CREATE_TABLE_STATEMENT:
    case PS_NT_DROP_INDEX_STATEMENT:
    case PS_NT_DROP_TABLE_STATEMENT:
        BuildDdl(in_node);
        return;
    case PS_NT_DELETE_STATEMENT_SEARCHED:
    case PS_NT_INSERT_STATEMENT:
    case PS_NT_UPDATE_STATEMENT_SEARCHED:
        BuildDml(in_node);
        return;
    case PS_NT_EXCEPT:
    case PS_NT_EXCEPT_ALL:
    case PS_NT_SELECT_STATEMENT:
    case PS_NT_TOP_LEVEL_SELECT_STATEMENT:
    case PS_NT_UNION:
    case PS_NT_UNION_ALL:
        BuildQuery(in_node);
        return;
    case PS_NT_PROCEDURE_CALL:
        BuildProcedure(in_node);
        return;
    case PS_NT_ALTER_TABLE_STATEMENT:
    case PS_NT_CREATE_VIEW_STATEMENT:
    case PS_NT_DROP_VIEW_STATEMENT:
        PSThrow::InvalidOperation("VisitNonTerminalParseNode", STATEMENT_BUILDER_PATH, __LINE__);
    case PS_NT_GRANT_STATEMENT:
    case PS_NT_REVOKE_STATEMENT:
        PSThrow::InvalidOperation("VisitNonTerminalParseNode", STATEMENT_BUILDER_PATH, __LINE__);
    default:
        PSThrow::InvalidParseTree(STATEMENT_BUILDER_PATH, __LINE__);
    }
}

// Data definition, data modification and procedure calls have builders of their own that are
// not in the engine yet: until they are, those statements are refused as unsupported, so that a
// data store falls back to its own road.
void AEStatementBuilder::BuildDdl(PSNonTerminalParseNode*)
{
    throw SESqlErrorException(SESqlError(SE_ERR_FEATURE_NOT_SUPPORTED));
}

void AEStatementBuilder::BuildDml(PSNonTerminalParseNode*)
{
    throw SESqlErrorException(SESqlError(SE_ERR_FEATURE_NOT_SUPPORTED));
}

void AEStatementBuilder::BuildQuery(PSNonTerminalParseNode* in_node)
{
    AEQueryBuilder builder(GetDataEngine());
    m_result = builder.Build(in_node);
}

void AEStatementBuilder::BuildProcedure(PSNonTerminalParseNode*)
{
    throw SESqlErrorException(SESqlError(SE_ERR_FEATURE_NOT_SUPPORTED));
}

} // namespace SQLEngine
} // namespace Korva
