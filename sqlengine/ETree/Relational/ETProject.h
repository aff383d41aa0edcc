// The projection: each row of its operand becomes the values of the projection list. Column
// descriptions come from the algebraic select list (not owned; the algebraic tree outlives the node).
#ifndef KORVA_SQLENGINE_ETPROJECT_H
#define KORVA_SQLENGINE_ETPROJECT_H

#include "sqlengine/ETree/ETBinaryLeftRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueList;

class ETProject : public ETBinaryLeftRelationalExpr<ETValueList>
{
public:
    // A null algebraic list raises "InvalidArgument".
    ETProject(Support::AutoPtr<ETRelationalExpr> in_operand, Support::AutoPtr<ETValueList> in_projectList,
              AEValueList* in_aeProjectList);
    ~ETProject() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The operand, then every projected expression.
    void Close() override;

    // The operand's answer alone.
    bool IsOpen() const override;

    // Every projected expression, then the operand.
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;

    // The algebraic select list's expression at in_column.
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;

    // True: every projected column is computed.
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETValueList* GetProjectList() const { return m_right.Get(); }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    AEValueList* m_aeProjectList;
};

} // namespace SQLEngine
} // namespace Korva

#endif
