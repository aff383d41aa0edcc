#include "AETableConstructorListBuilder.h"

#include "../AEQueryScope.h"
#include "../Value/AERowValueListBuilder.h"

#include "SQLEngine/AETree/AETableConstructor.h"
#include "SQLEngine/AETree/AEUnion.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSNonTerminalParseNode.h"
#include "SQLEngine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const TABLE_CONSTRUCTOR_LIST_BUILDER_PATH = "AEBuilder/Relational/AETableConstructorListBuilder";
}

AETableConstructorListBuilder::AETableConstructorListBuilder(AEQueryScope* in_scope) : m_scope(in_scope)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(TABLE_CONSTRUCTOR_LIST_BUILDER_PATH, __LINE__);
    }
}

AETableConstructorListBuilder::~AETableConstructorListBuilder() {}

void AETableConstructorListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (0 == in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(TABLE_CONSTRUCTOR_LIST_BUILDER_PATH, __LINE__);
    }
    ICoercionHandler* handler = m_scope->GetContext()->GetCoercionHandler();
    korva_uint32 width = 0;
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        AERowValueListBuilder rowBuilder(m_scope);
        AutoPtr<AEValueList> values = rowBuilder.Build(in_node->GetChild(i));
        if (0 == i)
        {
            width = values->GetChildCount();
        }
        else if (values->GetChildCount() != width)
        {
            // Rows of unequal length have no common columns.
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_COLUMNS_SET),
                                      {Support::korva_wstring("VALUES")});
        }
        AutoPtr<AERelationalExpr> row(new AETableConstructor(values));
        if (0 == i)
        {
            m_result = row;
            continue;
        }
        m_result = AutoPtr<AERelationalExpr>(new AEUnion(handler, m_result, row, true));
    }
}

} // namespace SQLEngine
} // namespace Korva
