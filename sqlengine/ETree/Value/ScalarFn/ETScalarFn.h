// The base of every scalar-function node: a value node that visitors reach as a scalar function.
// The argument handling lives in ETScalarFnWithArgs and the operand-count templates beneath it.
#ifndef KORVA_SQLENGINE_ETSCALARFN_H
#define KORVA_SQLENGINE_ETSCALARFN_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETScalarFn : public ETValueExpr
{
public:
    ETScalarFn();
    ~ETScalarFn() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 0 here; the argument templates answer their argument count.
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation" here: a function without arguments has no child.
    ETNode* GetChild(korva_uint32 in_index) override;
};

// The functions without arguments: always open, nothing to open or close.
class ETNullaryFn : public ETScalarFn
{
public:
    ETNullaryFn();
    ~ETNullaryFn() override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
