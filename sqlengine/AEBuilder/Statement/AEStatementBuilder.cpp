#include "sqlengine/AEBuilder/Statement/AEStatementBuilder.h"

#include "sqlengine/AEBuilder/Relational/AEProcedureBuilder.h"
#include "sqlengine/AEBuilder/Statement/AEDdlStatementBuilder.h"
#include "sqlengine/AEBuilder/Statement/AEDmlStatementBuilder.h"
#include "sqlengine/AEBuilder/Statement/AEQueryBuilder.h"

#include "sqlengine/AETree/Statement/AEProcedureCall.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const STATEMENT_BUILDER_PATH = "AEBuilder/Statement/AEStatementBuilder";
} // namespace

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
    case PS_NT_GRANT_STATEMENT:
    case PS_NT_REVOKE_STATEMENT:
        // Statements the grammar reads that nothing builds: the application is told which kind,
        // not the builder's inside.
        // The node's text is its statement's first words; ALTER TABLE's is only its kind's name.
        throw SESqlErrorException(SESqlError(SE_ERR_STATEMENT_NOT_SUPPORTED),
                                  {(PS_NT_ALTER_TABLE_STATEMENT == in_node->GetNonTerminalType())
                                       ? Support::korva_wstring("ALTER TABLE")
                                       : in_node->ToString()});
    default:
        PSThrow::InvalidParseTree(STATEMENT_BUILDER_PATH, __LINE__);
    }
}

void AEStatementBuilder::BuildDdl(PSNonTerminalParseNode* in_node)
{
    AEDdlStatementBuilder builder(GetDataEngine());
    m_result = builder.Build(in_node);
}

void AEStatementBuilder::BuildDml(PSNonTerminalParseNode* in_node)
{
    AEDmlStatementBuilder builder(GetDataEngine());
    m_result = builder.Build(in_node);
}

void AEStatementBuilder::BuildQuery(PSNonTerminalParseNode* in_node)
{
    AEQueryBuilder builder(GetDataEngine());
    m_result = builder.Build(in_node);
}

void AEStatementBuilder::BuildProcedure(PSNonTerminalParseNode* in_node)
{
    AEProcedureBuilder builder(GetDataEngine());
    m_result = Support::AutoPtr<AEStatement>(new AEProcedureCall(builder.Build(in_node)));
}

} // namespace SQLEngine
} // namespace Korva
