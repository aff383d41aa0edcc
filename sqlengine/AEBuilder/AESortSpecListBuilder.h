// Builds the sort specification list of an ORDER BY clause into sort keys and, in the same order,
// sort specifications (select-list position and direction). A column number or a name of a select
// item gives the position at once; any other key is left at 0xFFFF for the query specification
// builder to place among the select items.
#ifndef KORVA_SQLENGINE_AESORTSPECLISTBUILDER_H
#define KORVA_SQLENGINE_AESORTSPECLISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/SESortSpec.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AESortSpecListBuilder : public AEBuilderBaseT<AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    // in_selectList is the query's built (visible) select list; not owned.
    AESortSpecListBuilder(AEQueryScope* in_scope, AEValueList* in_selectList);

    ~AESortSpecListBuilder() override;

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // The specifications, one per key; a second take or one before the visit raises
    // "InvalidOperation".
    Support::AutoPtr<std::vector<SESortSpec>> TakeSortSpecs();

    // True with the position when exactly one select item answers to the column reference; two
    // raise "NonUniqueColRef", an unsortable one "InvalidOrderByColumn".
    bool FindColumnInSelList(PSParseNode* in_columnReference, korva_uint16& out_position);

    // The 0-based position an unsigned-integer literal stands for; 0 and numbers above 65535
    // raise "OrderByPositionNumberOutOfRange".
    static korva_uint16 DecodeColumnNumber(AEValueExpr* in_literal);

    // Ascending unless the ordering flag says DESC.
    static bool IsOrderSpecAscending(PSParseNode* in_ordering);

private:
    AEQueryScope* m_scope;
    AEValueList* m_selectList;
    Support::AutoPtr<std::vector<SESortSpec>> m_sortSpecs;
};

} // namespace SQLEngine
} // namespace Korva

#endif
