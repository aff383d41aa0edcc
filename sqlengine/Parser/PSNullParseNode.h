// An absent optional part of a construct.
#ifndef KORVA_SQLENGINE_PSNULLPARSENODE_H
#define KORVA_SQLENGINE_PSNULLPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

namespace Korva
{
namespace SQLEngine
{
class PSNullParseNode : public PSParseNode
{
public:
    PSNullParseNode();

    ~PSNullParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_NULL; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    // "NULL".
    const Support::korva_wstring& ToString() const override;

    // "PS_DT_NULL".
    Support::korva_wstring GetLogString() const override;

    PSParseNode* Clone() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
