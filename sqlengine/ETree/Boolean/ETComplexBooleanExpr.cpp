/*
 * Holds what the subquery predicates share: the value and the subquery are opened, reset and
 * closed as a pair, and two requests owned here receive their values. The Scan template clears
 * both requests once per evaluation and calls FillRightData for each row it moves to, so a row
 * test reads its operands from these two members.
 */
#include "sqlengine/ETree/Boolean/ETComplexBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETComplexBooleanExpr::ETComplexBooleanExpr(Support::SqlTypeMetadata* in_type,
                                           Support::SharedPtr<ETValueExpr> in_left,
                                           Support::AutoPtr<ETRelationalExpr> in_subquery)
    : ETBinaryExprT(in_left, in_subquery), m_leftData(in_type, true), m_rightData(in_type, true)
{
    m_leftData.SetMaxSize(-1);
    m_rightData.SetMaxSize(-1);
}

ETComplexBooleanExpr::~ETComplexBooleanExpr() {}

void ETComplexBooleanExpr::Open()
{
    m_left->Open();
    m_right->Open(DSI::DSI_FORWARD_ONLY);
}

void ETComplexBooleanExpr::Close()
{
    m_left->Close();
    m_right->Close();
}

void ETComplexBooleanExpr::Reset()
{
    m_left->Reset();
    m_right->Reset();
}

bool ETComplexBooleanExpr::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

void ETComplexBooleanExpr::ResetCache()
{
    for (ETDataRequest* request : {&m_leftData, &m_rightData})
    {
        request->GetSqlData()->SetNull(false);
        request->GetSqlData()->SetLength(0);
    }
}

void ETComplexBooleanExpr::FillRightData()
{
    // The one request serves every row, so the NULL flag and length left by the previous row are
    // cleared before the next read.
    m_rightData.GetSqlData()->SetNull(false);
    m_rightData.GetSqlData()->SetLength(0);
    m_right->RetrieveData(0, m_rightData);
}

} // namespace SQLEngine
} // namespace Korva
