// Renders the parse tree of a root back into SQL text in one dialect.
#ifndef KORVA_SQLENGINE_ISQLGENERATOR_H
#define KORVA_SQLENGINE_ISQLGENERATOR_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class PSRootParseNode;

class ISqlGenerator
{
public:
    virtual ~ISqlGenerator() {}

    // The text of the statement at the root's top node.
    virtual Support::korva_wstring GenerateSqlStatement() = 0;

    // The tree to render; borrowed, it must outlive every rendering.
    virtual void SetRootNode(PSRootParseNode* in_root) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
