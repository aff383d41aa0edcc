// One assignment of an UPDATE: the target column's position in its table and the new value,
// already converted to the column's type.
#ifndef KORVA_SQLENGINE_ETSETCLAUSE_H
#define KORVA_SQLENGINE_ETSETCLAUSE_H

#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSetClause : public ETUnaryValueExpr
{
public:
    ETSetClause(korva_uint16 in_column, Support::SharedPtr<ETValueExpr> in_value);
    ~ETSetClause() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The new value.
    bool RetrieveData(ETDataRequest& io_request) override;

    korva_uint16 GetColumnIndex() const { return m_column; }

private:
    korva_uint16 m_column;
};
} // namespace SQLEngine
} // namespace Korva

#endif
