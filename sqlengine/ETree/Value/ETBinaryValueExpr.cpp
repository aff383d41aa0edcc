/*
 * Forwards each life-cycle call to both operands and keeps no state of its own about being open.
 */
#include "sqlengine/ETree/Value/ETBinaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETBinaryValueExpr::ETBinaryValueExpr(Support::SharedPtr<ETValueExpr> in_left,
                                     Support::SharedPtr<ETValueExpr> in_right)
    : ETBinaryExprT(in_left, in_right)
{
}

ETBinaryValueExpr::~ETBinaryValueExpr() {}

void ETBinaryValueExpr::Open()
{
    m_left->Open();
    m_right->Open();
}

void ETBinaryValueExpr::Close()
{
    m_left->Close();
    m_right->Close();
}

bool ETBinaryValueExpr::IsOpen() const
{
    // Both operands must be open, so a node whose Open stopped after the left one reports that it
    // is closed.
    return m_left->IsOpen() && m_right->IsOpen();
}

void ETBinaryValueExpr::Reset()
{
    m_left->Reset();
    m_right->Reset();
}

void ETBinaryValueExpr::Update()
{
    m_left->Update();
    m_right->Update();
}

} // namespace SQLEngine
} // namespace Korva
