#include "sqlengine/ETree/Statement/ETSearchedDelete.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
ETSearchedDelete::ETSearchedDelete(Support::AutoPtr<ETTable> in_table,
                                   Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETUnaryExprT(in_table), m_condition(in_condition), m_rowCount(-1)
{
    if (m_condition.IsNull())
    {
        PSThrow::InvalidArgument("ETree/ETSearchedDelete", __LINE__);
    }
}

ETSearchedDelete::~ETSearchedDelete() {}

void ETSearchedDelete::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSearchedDelete(this);
}

ETNodeType ETSearchedDelete::GetNodeType() const
{
    return ET_NT_SEARCHED_DELETE;
}

korva_uint32 ETSearchedDelete::GetChildCount() const
{
    return 2;
}

ETNode* ETSearchedDelete::GetChild(korva_uint32 in_index)
{
    switch (in_index)
    {
    case 0:
        return m_operand.Get();
    case 1:
        return m_condition.Get();
    default:
        PSThrow::InvalidArgument("ETree/ETSearchedDelete", __LINE__);
    }
}

Support::korva_wstring ETSearchedDelete::GetLogString() const
{
    return Support::korva_wstring("ETSearchedDelete");
}

korva_int32 ETSearchedDelete::GetRowCount()
{
    return m_rowCount;
}

void ETSearchedDelete::Execute()
{
    m_operand->Open(DSI::DSI_FORWARD_ONLY);
    {
        Support::ScopeGuard undo(
            [this]()
            {
                m_operand->Close();
                m_condition->Close();
            });
        m_condition->Open();
        m_rowCount = 0;
        const ETMoveRequest next(DSI::DSI_DIR_NEXT, 1);
        while (m_operand->Move(next))
        {
            if (m_condition->Evaluate())
            {
                m_operand->DeleteRow();
                ++m_rowCount;
            }
        }
        undo.Dismiss();
    }
    m_operand->Close();
    m_condition->Close();
}
} // namespace SQLEngine
} // namespace Korva
