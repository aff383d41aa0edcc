// A dynamic parameter marker, or a defaulted argument of a procedure call.
#ifndef KORVA_SQLENGINE_PSPARAMETERPARSENODE_H
#define KORVA_SQLENGINE_PSPARAMETERPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSParameterParseNode : public PSParseNode
{
public:
    PSParameterParseNode(korva_uint16 in_index, bool in_isDefault);

    ~PSParameterParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_PARAMETER; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    // "?".
    const Support::korva_wstring& ToString() const override;

    // "PS_DT_PARAMETER: " and the index.
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;

    // The number the builder gave the parameter.
    virtual korva_uint16 GetIndex() const { return m_index; }

    // True for an empty place in a procedure call's argument list.
    virtual bool IsDefaultValue() const { return m_isDefault; }

private:
    korva_uint16 m_index;
    bool m_isDefault;
};

} // namespace SQLEngine
} // namespace Korva

#endif
