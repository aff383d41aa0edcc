// The base of every condition node (logical operators and predicates): the type under which the
// operands are compared and its column description (both owned), the filter optimizer's mark and
// the execution-tree node built from it (not owned), and checked casts to each boolean class.
#ifndef KORVA_SQLENGINE_AEBOOLEANEXPR_H
#define KORVA_SQLENGINE_AEBOOLEANEXPR_H

#include "SQLEngine/AETree/AENode.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class DSIColumnMetadata;
}

namespace SQLEngine
{
class AEAnd;
class AEBinaryBooleanExpr;
class AEBooleanTrue;
class AEComparison;
class AEExistsPredicate;
class AEInPredicate;
class AELikePredicate;
class AENot;
class AENullPredicate;
class AEOr;
class AEQuantifiedComparison;
class ETBooleanExpr;

class AEBooleanExpr : public AENode
{
public:
    // No metadata, not optimized, not materialized.
    AEBooleanExpr();

    // The copy owns copies of the metadata and keeps the mark and the execution-tree node.
    AEBooleanExpr(const AEBooleanExpr& in_other);

    // Deletes the column metadata, then the type metadata.
    ~AEBooleanExpr() override;

    AEBooleanExpr* Clone() const override = 0;

    bool IsBooleanExpr() const override { return true; }

    AEBooleanExpr* GetAsBooleanExpr() override { return this; }
    const AEBooleanExpr* GetAsBooleanExpr() const override { return this; }

    virtual bool IsBinaryBooleanExpr() const;
    virtual AEBinaryBooleanExpr* GetAsBinaryBooleanExpr();
    virtual const AEBinaryBooleanExpr* GetAsBinaryBooleanExpr() const;

    // True for the predicates.
    virtual bool IsPredicate() const;

    // Takes ownership; the metadata held before is deleted unless it is the same object.
    virtual void SetMetadata(Support::SqlTypeMetadata* in_metadata);

    // The type the operands are compared under, or null; the node keeps ownership.
    virtual Support::SqlTypeMetadata* GetMetadata();

    // Takes ownership; the description held before is deleted unless it is the same object.
    virtual void SetColumnMetadata(DSI::DSIColumnMetadata* in_columnMetadata);

    virtual DSI::DSIColumnMetadata* GetColumnMetadata();
    virtual const DSI::DSIColumnMetadata* GetColumnMetadata() const;

    virtual void SetHasBeenOptimized(bool in_hasBeenOptimized);
    virtual bool HasBeenOptimized() const;

    // Checked casts to the boolean classes: the class named returns itself, others raise.
    virtual AEAnd* GetAsAnd();
    virtual const AEAnd* GetAsAnd() const;
    virtual AEBooleanTrue* GetAsBooleanTrue();
    virtual const AEBooleanTrue* GetAsBooleanTrue() const;
    virtual AEComparison* GetAsComparison();
    virtual const AEComparison* GetAsComparison() const;
    virtual AEExistsPredicate* GetAsExistsPredicate();
    virtual const AEExistsPredicate* GetAsExistsPredicate() const;
    virtual AEInPredicate* GetAsInPredicate();
    virtual const AEInPredicate* GetAsInPredicate() const;
    virtual AELikePredicate* GetAsLikePredicate();
    virtual const AELikePredicate* GetAsLikePredicate() const;
    virtual AENot* GetAsNot();
    virtual const AENot* GetAsNot() const;
    virtual AENullPredicate* GetAsNullPredicate();
    virtual const AENullPredicate* GetAsNullPredicate() const;
    virtual AEOr* GetAsOr();
    virtual const AEOr* GetAsOr() const;
    virtual AEQuantifiedComparison* GetAsQuantifiedComparison();
    virtual const AEQuantifiedComparison* GetAsQuantifiedComparison() const;

    // Records the execution-tree node built from this node; null raises "InvalidArgument".
    void SetMaterializedExpr(ETBooleanExpr* in_materializedExpr);

    // The execution-tree node, or null before materialization.
    ETBooleanExpr* GetMaterializedExpr() const { return m_materializedExpr; }

private:
    Support::SqlTypeMetadata* m_metadata;
    DSI::DSIColumnMetadata* m_columnMetadata;
    bool m_hasBeenOptimized;
    ETBooleanExpr* m_materializedExpr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
