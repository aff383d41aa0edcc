// The base of every relational operator: checked casts to each relational class, the outer-join
// flag, the column references that name the relation (each holding one reference of its column),
// the execution-tree node built from it, the node a copy was made from, and index descriptions.
#ifndef KORVA_SQLENGINE_AERELATIONALEXPR_H
#define KORVA_SQLENGINE_AERELATIONALEXPR_H

#include "SQLEngine/AETree/AEQueryOperation.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEAggregate;
class AEBinaryRelationalExpr;
class AEColumn;
class AEColumnInfo;
class AECrossJoin;
class AEDistinct;
class AEDummyTable;
class AEExcept;
class AEIntersect;
class AEJoin;
class AENamedRelationalExpr;
class AEProcedure;
class AEProject;
class AEQColumnName;
class AESelect;
class AESubQuery;
class AETable;
class AETableConstructor;
class AETop;
class AEUnaryRelationalExpr;
class AEUnion;
class DSIExtIndexMetadata;
class ETRelationalExpr;

class AERelationalExpr : public AEQueryOperation
{
public:
    // No link, no origin, no references, not an outer-join operand.
    AERelationalExpr();

    // The copy has the source as origin and its outer-join flag, but no link, no references and
    // no index descriptions.
    AERelationalExpr(const AERelationalExpr& in_other);

    // Releases every column reference and deletes the index descriptions.
    ~AERelationalExpr() override;

    AERelationalExpr* Clone() const override = 0;

    bool IsRelationalExpr() const override { return true; }

    AERelationalExpr* GetAsRelationalExpr() override { return this; }
    const AERelationalExpr* GetAsRelationalExpr() const override { return this; }

    virtual bool IsBinaryRelationalExpr() const;
    virtual AEBinaryRelationalExpr* GetAsBinaryRelationalExpr();
    virtual const AEBinaryRelationalExpr* GetAsBinaryRelationalExpr() const;
    virtual bool IsUnaryRelationalExpr() const;
    virtual AEUnaryRelationalExpr* GetAsUnaryRelationalExpr();
    virtual const AEUnaryRelationalExpr* GetAsUnaryRelationalExpr() const;
    virtual bool IsNamed() const;
    virtual AENamedRelationalExpr* GetAsNamedRelationalExpr();
    virtual const AENamedRelationalExpr* GetAsNamedRelationalExpr() const;

    // True when the relation is an operand of a join other than an inner join.
    virtual void SetIsOuterJoinExpr(bool in_isOuterJoinExpr);
    virtual bool IsOuterJoinExpr() const;

    // Resolves a qualified column name; only named relations and joins answer, others raise
    // "InvalidOperation".
    virtual bool FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive, AEColumnInfo& out_info);

    // The relation's index descriptions; empty unless a class answers its own.
    virtual const std::vector<DSIExtIndexMetadata*>& GetIndexes() const;

    // Checked casts to the relational classes: the class named returns itself, others raise.
    virtual AEAggregate* GetAsAggregate();
    virtual const AEAggregate* GetAsAggregate() const;
    virtual AECrossJoin* GetAsCrossJoin();
    virtual const AECrossJoin* GetAsCrossJoin() const;
    virtual AEDistinct* GetAsDistinct();
    virtual const AEDistinct* GetAsDistinct() const;
    virtual AEDummyTable* GetAsDummyTable();
    virtual const AEDummyTable* GetAsDummyTable() const;
    virtual AEExcept* GetAsExcept();
    virtual const AEExcept* GetAsExcept() const;
    virtual AEIntersect* GetAsIntersect();
    virtual const AEIntersect* GetAsIntersect() const;
    virtual AEJoin* GetAsJoin();
    virtual const AEJoin* GetAsJoin() const;
    virtual AEProcedure* GetAsProcedure();
    virtual const AEProcedure* GetAsProcedure() const;
    virtual AEProject* GetAsProject();
    virtual const AEProject* GetAsProject() const;
    virtual AESelect* GetAsSelect();
    virtual const AESelect* GetAsSelect() const;
    virtual AESubQuery* GetAsSubQuery();
    virtual const AESubQuery* GetAsSubQuery() const;
    virtual AETable* GetAsTable();
    virtual const AETable* GetAsTable() const;
    virtual AETableConstructor* GetAsTableConstructor();
    virtual const AETableConstructor* GetAsTableConstructor() const;
    virtual AETop* GetAsTop();
    virtual const AETop* GetAsTop() const;
    virtual AEUnion* GetAsUnion();
    virtual const AEUnion* GetAsUnion() const;

    // Registers a column reference: one more entry and one more reference, duplicates kept.
    virtual void AddReferencedColumn(AEColumn* in_column);

    // The column references in registration order.
    virtual const std::vector<Support::SharedPtr<AEColumn>>& GetReferencedColumns() const;

    // Drops the first entry that is this very column (and its reference); nothing when absent.
    virtual void RemoveReferencedColumn(AEColumn* in_column);

    // Hands the execution node to this relation's column references and to those of every
    // relational node reached through relational children.
    virtual void UpdateReferencedColumns(ETRelationalExpr* in_materializedExpr);

    // Tells the relation whether the data of one of its output columns is needed.
    virtual void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) = 0;

    // Links the node to the execution node built from it; null raises "InvalidArgument".
    void SetMaterializedExpr(ETRelationalExpr* in_materializedExpr);

    // The execution node, or null before materialization.
    ETRelationalExpr* GetMaterializedExpr() const { return m_materializedExpr; }

    // The node this one was copied from, or null.
    AERelationalExpr* GetOrigin() const { return m_origin; }

private:
    std::vector<DSIExtIndexMetadata*> m_indexes;
    ETRelationalExpr* m_materializedExpr;
    AERelationalExpr* m_origin;
    std::vector<Support::SharedPtr<AEColumn>> m_referencedColumns;
    bool m_isOuterJoinExpr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
