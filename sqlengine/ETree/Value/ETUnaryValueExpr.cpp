/*
 * Passes each life-cycle call straight to the single operand and keeps no open state of its own,
 * so the node is open exactly when its operand is.
 */
#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETUnaryValueExpr::ETUnaryValueExpr(Support::SharedPtr<ETValueExpr> in_operand) : ETUnaryExprT(in_operand) {}

ETUnaryValueExpr::~ETUnaryValueExpr() {}

void ETUnaryValueExpr::Open()
{
    m_operand->Open();
}

void ETUnaryValueExpr::Close()
{
    m_operand->Close();
}

bool ETUnaryValueExpr::IsOpen() const
{
    return m_operand->IsOpen();
}

void ETUnaryValueExpr::Reset()
{
    m_operand->Reset();
}

void ETUnaryValueExpr::Update()
{
    m_operand->Update();
}

} // namespace SQLEngine
} // namespace Korva
