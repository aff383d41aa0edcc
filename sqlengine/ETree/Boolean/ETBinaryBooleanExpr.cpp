/*
 * Passes opening, closing and resetting on to both operands and keeps no open state of its own.
 * Whether it is open is worked out from the operands at each call, so one closed operand makes it
 * closed.
 */
#include "sqlengine/ETree/Boolean/ETBinaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETBinaryBooleanExpr::ETBinaryBooleanExpr(Support::AutoPtr<ETBooleanExpr> in_left,
                                         Support::AutoPtr<ETBooleanExpr> in_right)
    : ETBinaryExprT(in_left, in_right)
{
}

ETBinaryBooleanExpr::~ETBinaryBooleanExpr() {}

void ETBinaryBooleanExpr::Open()
{
    m_left->Open();
    m_right->Open();
}

void ETBinaryBooleanExpr::Close()
{
    m_left->Close();
    m_right->Close();
}

void ETBinaryBooleanExpr::Reset()
{
    m_left->Reset();
    m_right->Reset();
}

bool ETBinaryBooleanExpr::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

} // namespace SQLEngine
} // namespace Korva
