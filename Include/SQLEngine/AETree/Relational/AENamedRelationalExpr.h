// The base of the relations a query can name (base table, subquery, the relation of a query
// without FROM): the correlation name, matching a qualified table name, finding a column by a
// qualified column name, and the derived column list that renames the output columns.
#ifndef KORVA_SQLENGINE_AENAMEDRELATIONALEXPR_H
#define KORVA_SQLENGINE_AENAMEDRELATIONALEXPR_H

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AERenamedColumn.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEQTableName;

class AENamedRelationalExpr : public AERelationalExpr
{
public:
    // No correlation name (a null string) and no derived column list.
    AENamedRelationalExpr();

    // The copy keeps the correlation name and the derived column list; its renamed columns are
    // rebuilt over its own base columns when first asked for.
    AENamedRelationalExpr(const AENamedRelationalExpr& in_other);

    ~AENamedRelationalExpr() override;

    AENamedRelationalExpr* Clone() const override = 0;

    bool IsNamed() const override { return true; }
    AENamedRelationalExpr* GetAsNamedRelationalExpr() override { return this; }
    const AENamedRelationalExpr* GetAsNamedRelationalExpr() const override { return this; }

    // The names the relation reports; each concrete class decides them.
    virtual void GetCatalogName(Support::korva_wstring& out_name) = 0;
    virtual void GetSchemaName(Support::korva_wstring& out_name) = 0;
    virtual void GetTableName(Support::korva_wstring& out_name) = 0;

    // The relation's own column at a position, kept by the relation.
    virtual DSI::IColumn* GetBaseColumn(korva_uint16 in_column) = 0;

    // Output column i: the renamed column after a derived column list, else the base column.
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    // Finds a column by name; see the source for the rules.
    bool FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive, AEColumnInfo& out_info) override;

    // The alias from the FROM clause; an empty name is a set name.
    void SetCorName(const Support::korva_wstring& in_corName) { m_corName = in_corName; }
    const Support::korva_wstring& GetCorName() const { return m_corName; }

    // Catalog, schema and table as the relation reports them.
    void GetQTableName(AEQTableName& out_name);

    // Whether the qualified table name denotes this relation; an empty table part raises
    // "InvalidArgument".
    bool MatchName(const AEQTableName& in_name, bool in_isCaseSensitive);

    // Applies a derived column list: one new name per output column, no name twice.
    void OverrideColumnNames(const std::vector<Support::korva_wstring>& in_names, bool in_isCaseSensitive);

private:
    void BuildRenamedColumns();

    Support::korva_wstring m_corName;
    std::vector<Support::korva_wstring> m_derivedColumnNames;
    std::vector<std::unique_ptr<AERenamedColumn>> m_renamedColumns;
};

} // namespace SQLEngine
} // namespace Korva

#endif
