// Routes each parse node to the SQL generator's operation for its class and kind and keeps the
// text that operation returns, for the caller to take right after its visit. The generator renders
// children through this same visitor from inside a visit, so the text is assigned only once the
// operation has returned.
#ifndef KORVA_SQLENGINE_PSPARSETREESQLVISITOR_H
#define KORVA_SQLENGINE_PSPARSETREESQLVISITOR_H

#include "sqlengine/Parser/IParseTreeVisitor.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class PSSql92Generator;

class PSParseTreeSqlVisitor : public IParseTreeVisitor
{
public:
    // Borrows the generator, which must not be null; the text starts as the null string.
    explicit PSParseTreeSqlVisitor(PSSql92Generator* in_generator);

    ~PSParseTreeSqlVisitor() override;

    PSParseTreeSqlVisitor(const PSParseTreeSqlVisitor&) = delete;
    PSParseTreeSqlVisitor& operator=(const PSParseTreeSqlVisitor&) = delete;

    // By kind; a nested select and a sorted select come back in parentheses.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // An absent part has no text: always "InvalidOperation".
    void VisitNullParseNode(PSNullParseNode* in_node) override;

    // The flag's keyword.
    void VisitFlagParseNode(PSFlagParseNode* in_node) override;

    // The quoted identifier.
    void VisitIdentifierParseNode(PSIdentifierParseNode* in_node) override;

    // "?", or nothing for the empty place of a defaulted procedure argument.
    void VisitParameterParseNode(PSParameterParseNode* in_node) override;

    // By literal type: numbers, character strings, data-type names and NULL.
    void VisitLiteralParseNode(PSLiteralParseNode* in_node) override;

    void VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node) override;

    // The node's own text.
    void VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node) override;

    // The function name as the node holds it.
    void VisitScalarFnParseNode(PSScalarFnParseNode* in_node) override;

    // A copy of the text of the last successful visit.
    Support::korva_wstring GetString() { return m_string; }

private:
    PSSql92Generator* m_generator;
    Support::korva_wstring m_string;
};

} // namespace SQLEngine
} // namespace Korva

#endif
