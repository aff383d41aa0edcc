#include "sqlengine/AEBuilder/Relational/AESetOperationBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"

#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;

namespace
{
const char* const SET_OPERATION_BUILDER_PATH = "AEBuilder/Relational/AESetOperationBuilder";
}

AESetOperationBuilder::AESetOperationBuilder(AEQueryScope* in_scope, bool in_newScope)
    : m_scope(in_scope), m_newScope(in_newScope), m_isCorrelated(false)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(SET_OPERATION_BUILDER_PATH, __LINE__);
    }
}

AESetOperationBuilder::~AESetOperationBuilder() {}

void AESetOperationBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(SET_OPERATION_BUILDER_PATH, __LINE__);
    }
    AERelationalExprBuilder leftBuilder(m_scope, m_newScope);
    AutoPtr<AERelationalExpr> left = leftBuilder.Build(in_node->GetChild(0));
    AERelationalExprBuilder rightBuilder(m_scope, true);
    AutoPtr<AERelationalExpr> right = rightBuilder.Build(in_node->GetChild(1));
    m_isCorrelated = leftBuilder.IsQueryCorrelated() || rightBuilder.IsQueryCorrelated();

    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_EXCEPT:
    case PS_NT_EXCEPT_ALL:
        CheckSemantics(left.Get(), right.Get(), korva_wstring("EXCEPT"));
        m_result = AutoPtr<AERelationalExpr>(
            new AEExcept(left, right, PS_NT_EXCEPT_ALL == in_node->GetNonTerminalType()));
        return;
    case PS_NT_UNION:
    case PS_NT_UNION_ALL:
        CheckSemantics(left.Get(), right.Get(), korva_wstring("UNION"));
        m_result =
            AutoPtr<AERelationalExpr>(new AEUnion(m_scope->GetContext()->GetCoercionHandler(), left, right,
                                                  PS_NT_UNION_ALL == in_node->GetNonTerminalType()));
        return;
    default:
        PSThrow::InvalidParseTree(SET_OPERATION_BUILDER_PATH, __LINE__);
    }
}

void AESetOperationBuilder::CheckSemantics(AERelationalExpr* in_left, AERelationalExpr* in_right,
                                           const korva_wstring& in_operation)
{
    AESemantics::ValidateSetOpSelLists(in_left, in_right, in_operation);
}

} // namespace SQLEngine
} // namespace Korva
