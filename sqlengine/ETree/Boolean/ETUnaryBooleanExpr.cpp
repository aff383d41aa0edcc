/*
 * Passes Open, Close, Reset and IsOpen straight to the operand and keeps no open flag, so the node
 * is open exactly when its operand is.
 */
#include "sqlengine/ETree/Boolean/ETUnaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETUnaryBooleanExpr::ETUnaryBooleanExpr(Support::AutoPtr<ETBooleanExpr> in_operand) : ETUnaryExprT(in_operand)
{
}

ETUnaryBooleanExpr::~ETUnaryBooleanExpr() {}

void ETUnaryBooleanExpr::Open()
{
    m_operand->Open();
}

void ETUnaryBooleanExpr::Close()
{
    m_operand->Close();
}

void ETUnaryBooleanExpr::Reset()
{
    m_operand->Reset();
}

bool ETUnaryBooleanExpr::IsOpen() const
{
    return m_operand->IsOpen();
}

} // namespace SQLEngine
} // namespace Korva
