// A base for a data store's condition handler: Passdown routes the condition to the operation of
// its kind, each refusing unless a data store overrides it.
#ifndef KORVA_SQLENGINE_DSIEXTABSTRACTBOOLEANEXPRHANDLER_H
#define KORVA_SQLENGINE_DSIEXTABSTRACTBOOLEANEXPRHANDLER_H

#include "sqlengine/IBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
class AEAnd;
class AEComparison;
class AEExistsPredicate;
class AEInPredicate;
class AELikePredicate;
class AENot;
class AENullPredicate;
class AEOr;
class AEQuantifiedComparison;

class DSIExtAbstractBooleanExprHandler : public IBooleanExprHandler
{
public:
    // The answer of the operation of the condition's kind; TRUE itself is no kind a handler takes.
    bool Passdown(AEBooleanExpr* in_condition) override;

    virtual bool PassdownAnd(AEAnd* in_node);
    virtual bool PassdownComparison(AEComparison* in_node);
    virtual bool PassdownExistsPredicate(AEExistsPredicate* in_node);
    virtual bool PassdownInPredicate(AEInPredicate* in_node);
    virtual bool PassdownLikePredicate(AELikePredicate* in_node);
    virtual bool PassdownNot(AENot* in_node);
    virtual bool PassdownNullPredicate(AENullPredicate* in_node);
    virtual bool PassdownOr(AEOr* in_node);
    virtual bool PassdownQuantifiedComparison(AEQuantifiedComparison* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
