// Builds one row of values, a parenthesised list of value expressions, into a value list: a
// VALUES row, and the rows of values that predicates and CASE may hold.
#ifndef KORVA_SQLENGINE_AEROWVALUELISTBUILDER_H
#define KORVA_SQLENGINE_AEROWVALUELISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AERowValueListBuilder : public AEBuilderBaseT<AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    explicit AERowValueListBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AERowValueListBuilder() override {}

    // One value per child, in order; a row without children is an empty list.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
