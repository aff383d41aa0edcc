// A column reference: a value leaf that reads one column of a named relation. It describes
// nothing itself: type, description and every column answer come from the referenced column, so
// a change in the source shows through every reference. Once materialized it answers from the
// execution node instead when that node describes its columns anew (outer joins).
#ifndef KORVA_SQLENGINE_AECOLUMN_H
#define KORVA_SQLENGINE_AECOLUMN_H

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AENamedRelationalExpr;
class AEQueryScope;
class ETRelationalExpr;

class AEColumn : public AETerminalExprT<AEValueExpr>
{
public:
    // Between the parts of the qualified name in the log text.
    static const Support::korva_wstring s_separator;

    // Refers to the column the info names and registers with its relation; a missing scope or
    // relation, or no column, raises "InvalidArgument".
    explicit AEColumn(AEColumnInfo& in_info);

    ~AEColumn() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEColumn* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_COLUMN; }

    // "AEColumn: " and the qualified name.
    Support::korva_wstring GetLogString() const override;

    // The same column of the same relation and execution node; scope and outer flag do not count.
    bool IsEqual(const AENode* in_other) const override;

    // Each answered by the referenced column, unchanged.
    void GetLabel(Support::korva_wstring& out_label) override;
    void GetName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_tableName) override;
    void GetCatalogName(Support::korva_wstring& out_catalogName) override;
    void GetSchemaName(Support::korva_wstring& out_schemaName) override;
    DSI::DSIUpdatable GetUpdatable() override;
    DSI::DSISearchable GetSearchable() override;
    korva_uint32 GetColumnSize() override;
    bool IsAutoUnique() override;
    bool IsCaseSensitive() override;
    DSI::DSINullable IsNullable() override;
    bool IsUnnamed() override;
    bool IsSortable() override;
    korva_int32 GetCollatingCoercibility() override;
    const DSI::DSICollatingSequence& GetCollatingSequence() override;
    Support::SqlTypeMetadata* GetMetadata() override;
    DSI::DSIColumnMetadata* GetColumnMetadata() override;

    AEColumn* GetAsColumn() override { return this; }
    const AEColumn* GetAsColumn() const override { return this; }

    // The column that answers for this node: the materialized node's when that node describes its
    // columns anew, otherwise the named relation's.
    DSI::IColumn* GetColumn() const;

    korva_uint16 GetColumnNum() const { return m_colNum; }

    // Replaces the number; the registration stays as it is.
    void SetColumnNum(korva_uint16 in_colNum) { m_colNum = in_colNum; }

    AENamedRelationalExpr* GetNamedRelationalExpr() const { return m_namedRelationalExpr; }

    // Moves the reference, and its registration, to another relation; null raises
    // "InvalidArgument". The number stays.
    void SetNamedRelationalExpr(AENamedRelationalExpr* in_namedRelationalExpr);

    AEQueryScope* GetQueryScopeResolved() const { return m_queryScope; }
    bool IsOuterRef() const { return m_isOuterRef; }

    // The execution node the column reads from, not owned; null until materialization.
    void SetMaterializedRelationalExpr(ETRelationalExpr* in_materializedExpr)
    {
        m_materializedExpr = in_materializedExpr;
    }
    ETRelationalExpr* GetMaterializedRelationalExpr() const { return m_materializedExpr; }

protected:
    // For a column class that answers every column question itself: no relation, no column.
    AEColumn();

    // Refers to the same column of the same relation and registers with it; the copy is not
    // materialized, since the source's execution tree does not serve the copy.
    AEColumn(const AEColumn& in_other);

private:
    AEQueryScope* m_queryScope;
    AENamedRelationalExpr* m_namedRelationalExpr;
    ETRelationalExpr* m_materializedExpr;
    korva_uint16 m_colNum;
    bool m_isOuterRef;
};

} // namespace SQLEngine
} // namespace Korva

#endif
