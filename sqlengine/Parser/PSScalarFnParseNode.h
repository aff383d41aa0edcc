// The name of a scalar function; the base text stays apart from the name.
#ifndef KORVA_SQLENGINE_PSSCALARFNPARSENODE_H
#define KORVA_SQLENGINE_PSSCALARFNPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSScalarFnParseNode : public PSParseNode
{
public:
    explicit PSScalarFnParseNode(const Support::korva_wstring& in_name);

    ~PSScalarFnParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_SCALARFN; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    // The function name; SetString does not change it.
    const Support::korva_wstring& ToString() const override { return m_name; }

    // "PS_DT_SCALARFN: " and the name.
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;

private:
    Support::korva_wstring m_name;
};

} // namespace SQLEngine
} // namespace Korva

#endif
