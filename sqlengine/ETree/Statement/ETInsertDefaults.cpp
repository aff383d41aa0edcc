#include "sqlengine/ETree/Statement/ETInsertDefaults.h"

#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Statement/ETDmlSupport.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
ETInsertDefaults::ETInsertDefaults(Support::AutoPtr<ETTable> in_table)
    : ETUnaryExprT(in_table), m_rowCount(-1)
{
}

ETInsertDefaults::~ETInsertDefaults() {}

void ETInsertDefaults::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitInsertDefaults(this);
}

ETNodeType ETInsertDefaults::GetNodeType() const
{
    return ET_NT_INSERT_DEFAULTS;
}

Support::korva_wstring ETInsertDefaults::GetLogString() const
{
    return Support::korva_wstring("ETInsertDefaults");
}

korva_int32 ETInsertDefaults::GetRowCount()
{
    return m_rowCount;
}

void ETInsertDefaults::Execute()
{
    m_operand->Open(DSI::DSI_FORWARD_ONLY);
    m_rowCount = 0;
    m_operand->AppendRow();
    {
        // The half-written row goes, and the table is closed, before an error leaves.
        Support::ScopeGuard undo(
            [this]()
            {
                m_operand->OnCancelRowUpdate();
                m_operand->Close();
            });
        const korva_uint16 count = m_operand->GetColumnCount();
        for (korva_uint16 column = 0; column < count; ++column)
        {
            if (m_operand->WriteData(column, nullptr, 0, true))
            {
                ThrowETRightDataTruncation(-1, column + 1);
            }
        }
        m_operand->OnFinishRowUpdate();
        undo.Dismiss();
    }
    m_rowCount = 1;
    m_operand->Close();
}
} // namespace SQLEngine
} // namespace Korva
