// The base of the literal nodes: constant leaves whose text was parsed once, when the statement
// was materialized. Every literal class visits as a literal and delivers its whole value at once.
#ifndef KORVA_SQLENGINE_ETLITERAL_H
#define KORVA_SQLENGINE_ETLITERAL_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETLiteral : public ETValueExpr
{
public:
    ~ETLiteral() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidArgument": a literal has no children.
    ETNode* GetChild(korva_uint32 in_index) override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
