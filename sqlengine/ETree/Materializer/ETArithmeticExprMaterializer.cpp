#include "ETArithmeticExprMaterializer.h"

#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Value/ETArithmeticExprFactory.h"

namespace Korva
{
namespace SQLEngine
{
ETArithmeticExprMaterializer::ETArithmeticExprMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETArithmeticExprMaterializer", __LINE__);
    }
}

Support::SharedPtr<ETValueExpr> ETArithmeticExprMaterializer::Materialize(AENegate* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETArithmeticExprMaterializer", __LINE__);
    }
    AEValueExpr* operand = in_node->GetOperand();
    Support::SharedPtr<ETValueExpr> value(m_materializer->MaterializeValueExpr(operand));
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    ETMaterializerUtils::AddConversionNode(operand, type, value,
                                           m_materializer->GetExecutorContext()->GetWarningListener());
    return Support::SharedPtr<ETValueExpr>(
        ETArithmeticExprFactory::MakeNewUnaryExpr(type, value, m_materializer->GetFunctorFactory()).Detach());
}

Support::SharedPtr<ETValueExpr> ETArithmeticExprMaterializer::Materialize(AEBinaryValueExpr* in_node,
                                                                          SEArithmeticExprType in_operator)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETArithmeticExprMaterializer", __LINE__);
    }
    AEValueExpr* leftNode = in_node->GetLeftOperand();
    AEValueExpr* rightNode = in_node->GetRightOperand();
    Support::SharedPtr<ETValueExpr> left(m_materializer->MaterializeValueExpr(leftNode));
    Support::SharedPtr<ETValueExpr> right(m_materializer->MaterializeValueExpr(rightNode));
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    if (in_node->IsConvertOperands())
    {
        Support::IWarningListener* listener = m_materializer->GetExecutorContext()->GetWarningListener();
        ETMaterializerUtils::AddConversionNode(leftNode, type, left, listener);
        ETMaterializerUtils::AddConversionNode(rightNode, type, right, listener);
        return Support::SharedPtr<ETValueExpr>(
            ETArithmeticExprFactory::MakeNewBinaryExpr(in_operator, type, left, right,
                                                       m_materializer->GetFunctorFactory())
                .Detach());
    }
    return Support::SharedPtr<ETValueExpr>(
        ETArithmeticExprFactory::MakeNewBinaryExpr(in_operator, type, leftNode->GetMetadata(), left,
                                                   rightNode->GetMetadata(), right,
                                                   m_materializer->GetFunctorFactory())
            .Detach());
}
} // namespace SQLEngine
} // namespace Korva
