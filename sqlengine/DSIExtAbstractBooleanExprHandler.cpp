/*
 * Routes a condition to the data store's operation for its kind and returns that operation's
 * answer. The kind is found by a visitor, which calls back into this handler, so a data store
 * overrides just the operations it can carry out and the rest answer false.
 */
#include "sqlengine/DSIExtAbstractBooleanExprHandler.h"

#include "sqlengine/DSIExtBooleanExprPassdownVisitor.h"

namespace Korva
{
namespace SQLEngine
{
bool DSIExtAbstractBooleanExprHandler::Passdown(AEBooleanExpr* in_condition)
{
    // A new visitor for each call keeps its result separate, so an override may call Passdown
    // again on an operand without disturbing the outer answer.
    return DSIExtBooleanExprPassdownVisitor(this).Passdown(in_condition);
}

// Every kind is refused unless the data store takes it.
bool DSIExtAbstractBooleanExprHandler::PassdownAnd(AEAnd*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownComparison(AEComparison*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownExistsPredicate(AEExistsPredicate*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownInPredicate(AEInPredicate*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownLikePredicate(AELikePredicate*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownNot(AENot*)
{
    // False refuses the NOT as a whole; its operand is not offered separately here.
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownNullPredicate(AENullPredicate*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownOr(AEOr*)
{
    return false;
}

bool DSIExtAbstractBooleanExprHandler::PassdownQuantifiedComparison(AEQuantifiedComparison*)
{
    return false;
}

} // namespace SQLEngine
} // namespace Korva
