// Adds a filter condition to every query block of a parsed statement, once for each base table the
// block reads, with the filter's column references qualified by that table's name. The copies go to
// the block's WHERE clause, or, for a table on the nullable side of an outer join, to that join's ON
// condition, which keeps the outer join outer.
#ifndef KORVA_SQLENGINE_PSPARSETREEDECORATOR_H
#define KORVA_SQLENGINE_PSPARSETREEDECORATOR_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class PSNonTerminalParseNode;
class PSRootParseNode;

class PSParseTreeDecorator
{
public:
    // Borrows the root that owns the tree to decorate; a null root is refused.
    explicit PSParseTreeDecorator(PSRootParseNode* in_root);

    ~PSParseTreeDecorator() {}

    PSParseTreeDecorator(const PSParseTreeDecorator&) = delete;
    PSParseTreeDecorator& operator=(const PSParseTreeDecorator&) = delete;

    // Decorates every SELECT of the tree with a qualified copy of the template per base table and
    // then destroys the template, whose nodes belong to no root. On failure the template stays
    // the caller's, and the blocks decorated before keep their copies.
    void InsertFilterOnAllTables(PSNonTerminalParseNode* in_template);

    // Not provided: always "InvalidOperation", changing nothing.
    void InsertFilterOnOneTable(PSNonTerminalParseNode* in_template, const Support::korva_wstring& in_catalog,
                                const Support::korva_wstring& in_schema,
                                const Support::korva_wstring& in_table);

private:
    PSRootParseNode* m_root;
};

} // namespace SQLEngine
} // namespace Korva

#endif
