// A keyword that carries a choice, with the construct it belongs to.
#ifndef KORVA_SQLENGINE_PSFLAGPARSENODE_H
#define KORVA_SQLENGINE_PSFLAGPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSFlagParseNode : public PSParseNode
{
public:
    PSFlagParseNode(PSNonTerminalType in_construct, PSFlagValue in_flag);

    ~PSFlagParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_FLAG; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    PSFlagValue GetFlagValue() const override { return m_flag; }

    // The construct the flag was made for.
    PSNonTerminalType GetNonTerminalType() const override { return m_construct; }

    // The flag's keyword; a flag without text is an invalid argument.
    const Support::korva_wstring& ToString() const override;

    // "PS_DT_FLAG: " and the keyword.
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;

private:
    PSFlagValue m_flag;
    PSNonTerminalType m_construct;
};

} // namespace SQLEngine
} // namespace Korva

#endif
