// Stands for a value that another relational node of the same query computes (a grouping
// expression or an aggregate of the aggregation node). Until that node is set it answers from the
// value it was made over; from then on as the node's column at its position.
#ifndef KORVA_SQLENGINE_AEPROXYCOLUMN_H
#define KORVA_SQLENGINE_AEPROXYCOLUMN_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;
class AERelationalExpr;
class ETRelationalExpr;

class AEProxyColumn : public AETerminalExprT<AEValueExpr>
{
public:
    // The position that stands for no column.
    static constexpr korva_uint16 NO_COLUMN = 0xFFFF;

    // Shares the value; a null value, or a column number outside a given relational node, raises
    // "InvalidArgument". Without a relational node the number is not checked.
    AEProxyColumn(Support::SharedPtr<AEValueExpr> in_value, AEQueryScope* in_queryScope,
                  AERelationalExpr* in_relationalExpr, korva_uint16 in_columnNum);

    // The copy keeps scope, relational node and number, but not the value.
    AEProxyColumn(const AEProxyColumn& in_other);

    ~AEProxyColumn() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEProxyColumn* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_PROXY_COLUMN; }

    // "AEProxyColumn: " and the qualified column name, or the relational node's log text and the
    // position for an unnamed column; "LogicError" without a relational node.
    Support::korva_wstring GetLogString() const override;

    // Another proxy of the same position of the same relational node (or both without one).
    bool IsEqual(const AENode* in_other) const override;

    // Each answered by the column stood for; "LogicError" when there is none to ask.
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

    AEProxyColumn* GetAsProxyColumn() override { return this; }
    const AEProxyColumn* GetAsProxyColumn() const override { return this; }

    // The column stood for: the relational node's column at the position, else the value's own
    // column face; null in a copy not yet pointed at a relational node. A relational node with
    // position NO_COLUMN raises "LogicError".
    DSI::IColumn* GetColumn() const;

    // The value the proxy was made over; null in a copy.
    AEValueExpr* GetRefVal() const { return m_refVal.Get(); }

    AERelationalExpr* GetRelationalExpr() const { return m_relationalExpr; }
    void SetRelationalExpr(AERelationalExpr* in_relationalExpr) { m_relationalExpr = in_relationalExpr; }
    korva_uint16 GetColumnNum() const { return m_columnNum; }

    // The execution operator whose column the proxy reads, when the materializer has set one; not
    // owned, and not kept by a copy.
    ETRelationalExpr* GetMaterializedRelationalExpr() const { return m_materializedRelationalExpr; }
    void SetMaterializedRelationalExpr(ETRelationalExpr* in_source)
    {
        m_materializedRelationalExpr = in_source;
    }
    AEQueryScope* GetQueryScope() const { return m_queryScope; }

private:
    // GetColumn, or "LogicError" when there is no column to ask.
    DSI::IColumn* RequireColumn() const;

    AEQueryScope* m_queryScope;
    Support::SharedPtr<AEValueExpr> m_refVal;
    AERelationalExpr* m_relationalExpr;
    korva_uint16 m_columnNum;
    ETRelationalExpr* m_materializedRelationalExpr = nullptr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
