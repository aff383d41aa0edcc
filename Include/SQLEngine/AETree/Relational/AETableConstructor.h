// One row of a VALUES list: its values are its columns. A VALUES list of several rows is a chain of
// UNION ALL over single-row constructors.
#ifndef KORVA_SQLENGINE_AETABLECONSTRUCTOR_H
#define KORVA_SQLENGINE_AETABLECONSTRUCTOR_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AETableConstructor : public AEUnaryExprT<AERelationalExpr, AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    // Takes the row over; a null row raises "InvalidArgument".
    explicit AETableConstructor(Support::AutoPtr<AEValueList> in_row);

    AETableConstructor(const AETableConstructor& in_other);

    ~AETableConstructor() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AETableConstructor* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_TABLE_CONSTRUCTOR; }
    Support::korva_wstring GetLogString() const override;

    // The row's values; past the last one "InvalidArgument".
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AETableConstructor* GetAsTableConstructor() override { return this; }
    const AETableConstructor* GetAsTableConstructor() const override { return this; }

    // A row of values reads nothing, so there is nothing to mark.
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
