#include "sqlengine/AEBuilder/Relational/AETableRefListBuilder.h"

#include "sqlengine/AEBuilder/Relational/AETableRefBuilder.h"

#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const TABLE_REF_LIST_BUILDER_PATH = "AEBuilder/Relational/AETableRefListBuilder";
}

AETableRefListBuilder::AETableRefListBuilder(AEQueryScope* in_scope) : m_scope(in_scope)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(TABLE_REF_LIST_BUILDER_PATH, __LINE__);
    }
}

void AETableRefListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    const korva_uint32 count = in_node->GetChildCount();
    if (0 == count)
    {
        PSThrow::InvalidParseTree(TABLE_REF_LIST_BUILDER_PATH, __LINE__);
    }
    AETableRefBuilder builder(m_scope);
    AutoPtr<AERelationalExpr> joined;
    for (korva_uint32 i = 0; i < count; ++i)
    {
        AutoPtr<AERelationalExpr> item = builder.Build(in_node->GetChild(i));
        if (joined.IsNull())
        {
            joined = item;
        }
        else
        {
            joined = AutoPtr<AERelationalExpr>(new AECrossJoin(joined, item));
        }
    }
    if (joined.IsNull())
    {
        PSThrow::InvalidParseTree(TABLE_REF_LIST_BUILDER_PATH, __LINE__);
    }
    m_result = joined;
}

} // namespace SQLEngine
} // namespace Korva
