// EXISTS (subquery): whether the subquery, reset for the current outer row, yields a row. Never
// unknown.
#ifndef KORVA_SQLENGINE_ETEXISTSPREDICATE_H
#define KORVA_SQLENGINE_ETEXISTSPREDICATE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETExistsPredicate
    : public ETUnaryExprT<ETBooleanExpr, ETRelationalExpr, Support::AutoPtr<ETRelationalExpr>>
{
public:
    explicit ETExistsPredicate(Support::AutoPtr<ETRelationalExpr> in_subquery);
    ~ETExistsPredicate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Opens the subquery forward only.
    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;
    bool Evaluate() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
