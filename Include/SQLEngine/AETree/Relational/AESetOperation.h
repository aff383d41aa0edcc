// The base of UNION, EXCEPT and INTERSECT: two relational operands and the ALL option.
#ifndef KORVA_SQLENGINE_AESETOPERATION_H
#define KORVA_SQLENGINE_AESETOPERATION_H

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AESetOperation : public AEBinaryRelationalExpr
{
public:
    // Takes both operands over; a null one raises "InvalidArgument".
    AESetOperation(Support::AutoPtr<AERelationalExpr> in_left, Support::AutoPtr<AERelationalExpr> in_right,
                   bool in_isAllOptPresent);

    AESetOperation(const AESetOperation& in_other);

    ~AESetOperation() override;

    // True for UNION ALL, EXCEPT ALL and INTERSECT ALL.
    bool IsAllOptPresent() const { return m_isAllOptPresent; }
    void SetAllOptPresent(bool in_isAllOptPresent) { m_isAllOptPresent = in_isAllOptPresent; }

    // To the left operand, then to the right one, unchanged: both produce the column.
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;

protected:
    // The left operand's columns, passed through (EXCEPT, INTERSECT).
    korva_uint16 GetLeftColumnCount(const char* in_path);
    DSI::IColumn* GetLeftColumn(korva_uint16 in_column, const char* in_path);

private:
    bool m_isAllOptPresent;
};

} // namespace SQLEngine
} // namespace Korva

#endif
