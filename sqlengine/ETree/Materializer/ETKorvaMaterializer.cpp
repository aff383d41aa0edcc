/*
 * Turns an SQL tree of AE nodes into the tree of ET nodes that is executed, with a method for each
 * kind of node. Parents call back into the materializer for their children, while larger jobs such
 * as joins, comparisons, ordering and arithmetic go to short-lived helpers built on this object.
 * Relations are built before the expressions that read them: a relation's execution node is
 * recorded on its tree node, and a column later looks that pointer up and fails if it is absent.
 * Where values need a common type, conversion nodes are put in while the tree is built.
 */
#include "sqlengine/ETree/Materializer/ETKorvaMaterializer.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Boolean/ETAnd.h"
#include "sqlengine/ETree/Boolean/ETBooleanTrue.h"
#include "sqlengine/ETree/Boolean/ETExistsPredicate.h"
#include "sqlengine/ETree/Boolean/ETLikePredicate.h"
#include "sqlengine/ETree/Boolean/ETNot.h"
#include "sqlengine/ETree/Boolean/ETNullPredicate.h"
#include "sqlengine/ETree/Boolean/ETOr.h"
#include "sqlengine/ETree/Materializer/ETAggregateMaterializer.h"
#include "sqlengine/ETree/Materializer/ETArithmeticExprMaterializer.h"
#include "sqlengine/ETree/Materializer/ETComparisonMaterializer.h"
#include "sqlengine/ETree/Materializer/ETDmlMaterializer.h"
#include "sqlengine/ETree/Materializer/ETExceptMaterializer.h"
#include "sqlengine/ETree/Materializer/ETJoinMaterializer.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Materializer/ETOrderingMaterializer.h"
#include "sqlengine/ETree/Relational/ETCachedTable.h"
#include "sqlengine/ETree/Relational/ETDummyTable.h"
#include "sqlengine/ETree/Relational/ETProcedure.h"
#include "sqlengine/ETree/Relational/ETProject.h"
#include "sqlengine/ETree/Relational/ETRelationalCache.h"
#include "sqlengine/ETree/Relational/ETSelect.h"
#include "sqlengine/ETree/Relational/ETSubQuery.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Relational/ETTableConstructor.h"
#include "sqlengine/ETree/Value/AggregateFunctions/ETCountStarAggrFn.h"
#include "sqlengine/ETree/Value/ETAggrFnFactory.h"
#include "sqlengine/ETree/Value/ETColumnRef.h"
#include "sqlengine/ETree/Value/ETConvert.h"
#include "sqlengine/ETree/Value/ETConvertFactory.h"
#include "sqlengine/ETree/Value/ETDefault.h"
#include "sqlengine/ETree/Value/ETLiteral.h"
#include "sqlengine/ETree/Value/ETLiteralFactory.h"
#include "sqlengine/ETree/Value/ETNull.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "sqlengine/ETree/Value/ETSearchedCase.h"
#include "sqlengine/ETree/Value/ETSearchedWhenClause.h"
#include "sqlengine/ETree/Value/ETSimpleCase.h"
#include "sqlengine/ETree/Value/ETSimpleWhenClause.h"
#include "sqlengine/ETree/Value/ETValueSubQuery.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnFactory.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "support/AttributeData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_KORVA_SOURCE = "ETree/ETKorvaMaterializer";

// A data-engine switch holds exactly "Y" (an upper-case Y only).
// The result type of the CASE a WHEN clause belongs to (the clause sits in the CASE's list).
Support::SqlTypeMetadata* GetETCaseType(AEValueExpr* in_clause)
{
    // Climbs two levels, from clause to list to CASE. A detached clause, or one whose grandparent
    // is not a value expression, raises InvalidArgument, so both WHEN methods can use the returned
    // type without a check of their own.
    AENode* list = in_clause->GetParent();
    AENode* caseNode = (nullptr == list) ? nullptr : list->GetParent();
    if ((nullptr == caseNode) || !caseNode->IsValueExpr())
    {
        PSThrow::InvalidArgument(ET_KORVA_SOURCE, __LINE__);
    }
    return caseNode->GetAsValueExpr()->GetMetadata();
}

bool IsETEngineSwitchOn(DSIExtExecutorContext* in_context, DSIExtDataEnginePropertyKey in_key)
{
    const Support::korva_wstring* value =
        in_context->GetDataEngineContext()->GetProperty(in_key)->GetWStringValue();
    // A property without a string value counts as off, so the null test has to come before the
    // comparison. Values such as "N", "y" and "YES" are off as well.
    return (nullptr != value) && value->IsEqual(Support::korva_wstring("Y"), true);
}
} // namespace

// The base class holds the context and both factories. The methods below read them as members, and
// MaterializeValueSubQuery passes the same three on to a second instance.
ETKorvaMaterializer::ETKorvaMaterializer(DSIExtExecutorContext* in_context,
                                         IFunctorFactory* in_functorFactory,
                                         ICollatorFactory* in_collatorFactory)
    : ETMaterializer(in_context, in_functorFactory, in_collatorFactory)
{
}

ETKorvaMaterializer::~ETKorvaMaterializer() {}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeAnd(AEAnd* in_node)
{
    // The operands are built in named locals so that the left one is finished first. Written as
    // two constructor arguments, their order would be left to the compiler, and with it which
    // operand's error is raised first.
    Support::AutoPtr<ETBooleanExpr> left(MaterializeBooleanExpr(in_node->GetLeftOperand()));
    Support::AutoPtr<ETBooleanExpr> right(MaterializeBooleanExpr(in_node->GetRightOperand()));
    return Support::AutoPtr<ETBooleanExpr>(new ETAnd(left, right));
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeBooleanTrue(AEBooleanTrue* in_node)
{
    return Support::AutoPtr<ETBooleanExpr>(new ETBooleanTrue());
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeComparison(AEComparison* in_node)
{
    // The helper lives for this one call and reaches the operands through the pointer to this
    // materializer. Comparisons, IN and quantified comparisons share it, and the static type of
    // the node picks the overload.
    return ETComparisonMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeExistsPredicate(AEExistsPredicate* in_node)
{
    AERelationalExpr* operand = in_node->GetOperand();
    // Anything but a subquery node is refused before it is built. An uncorrelated subquery outside
    // a FROM clause then becomes a row cache in MaterializeSubQuery, so testing EXISTS again for
    // another outer row does not run it again.
    if ((nullptr == operand) || (AE_NT_SUB_QUERY != operand->GetNodeType()))
    {
        PSThrow::InvalidArgument(ET_KORVA_SOURCE, __LINE__);
    }
    return Support::AutoPtr<ETBooleanExpr>(
        new ETExistsPredicate(MaterializeRelationalExpr(operand, nullptr)));
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeInPredicate(AEInPredicate* in_node)
{
    return ETComparisonMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeLikePredicate(AELikePredicate* in_node)
{
    // Value, pattern and escape character are all brought to this one type, the predicate's own,
    // so that the matcher works on a single representation. Each conversion is given the tree node
    // as well, because that is where the source type is known.
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    Support::IWarningListener* listener = m_executorContext->GetWarningListener();
    AEValueExpr* valueNode = in_node->GetLeftOperand();
    AEValueExpr* patternNode = in_node->GetRightOperand();
    Support::SharedPtr<ETValueExpr> value(MaterializeValueExpr(valueNode));
    ETMaterializerUtils::AddConversionNode(valueNode, type, value, listener);
    Support::SharedPtr<ETValueExpr> pattern(MaterializeValueExpr(patternNode));
    ETMaterializerUtils::AddConversionNode(patternNode, type, pattern, listener);
    // Stays an empty pointer when the predicate has no ESCAPE, which is how ETLikePredicate can
    // tell that no escape character was given.
    Support::SharedPtr<ETValueExpr> escape;
    if (in_node->HasEscapeCharacter())
    {
        escape = MaterializeValueExpr(in_node->GetEscapeCharacter());
        ETMaterializerUtils::AddConversionNode(in_node->GetEscapeCharacter(), type, escape, listener);
    }
    return Support::AutoPtr<ETBooleanExpr>(new ETLikePredicate(
        type, m_executorContext->GetDataEngineContext()->IsEmptyStringNull(), value, pattern, escape));
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeNot(AENot* in_node)
{
    return Support::AutoPtr<ETBooleanExpr>(new ETNot(MaterializeBooleanExpr(in_node->GetOperand())));
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeNullPredicate(AENullPredicate* in_node)
{
    AEValueList* operand = in_node->GetOperand();
    // The operand is a value list, but exactly one value is supported. A list of two, as in (a, b)
    // IS NULL, raises the invalid tree exception, as does a missing or an empty list, so
    // GetChild(0) below has a child to return.
    if ((nullptr == operand) || (1 != operand->GetChildCount()))
    {
        AEInvalidAetException::Raise(ET_KORVA_SOURCE, __LINE__);
    }
    // The data engine's setting goes into the node, since whether an empty string counts as NULL
    // is decided when the row is tested, not here.
    return Support::AutoPtr<ETBooleanExpr>(new ETNullPredicate(
        in_node->GetMetadata(), MaterializeValueExpr(operand->GetChild(0)->GetAsValueExpr()),
        m_executorContext->GetDataEngineContext()->IsEmptyStringNull()));
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeOr(AEOr* in_node)
{
    // Same fixed order as in MaterializeAnd, left before right. Both operands are built in full;
    // leaving one out could only happen during execution.
    Support::AutoPtr<ETBooleanExpr> left(MaterializeBooleanExpr(in_node->GetLeftOperand()));
    Support::AutoPtr<ETBooleanExpr> right(MaterializeBooleanExpr(in_node->GetRightOperand()));
    return Support::AutoPtr<ETBooleanExpr>(new ETOr(left, right));
}

Support::AutoPtr<ETBooleanExpr>
ETKorvaMaterializer::MaterializeQuantifiedComparison(AEQuantifiedComparison* in_node)
{
    return ETComparisonMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeAggregate(AEAggregate* in_node,
                                                                             IPushDownContainer* in_container)
{
    // The one relational method here that passes its push-down container on. The others leave the
    // parameter unnamed and give their own operands a null container.
    return ETAggregateMaterializer(this, in_container).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeCrossJoin(AECrossJoin* in_node,
                                                                             IPushDownContainer*)
{
    // The index flag makes no difference here: the cross join overload never reads it, as there is
    // no condition to take keys from.
    return ETJoinMaterializer(this, false).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeDistinct(AEDistinct* in_node,
                                                                            IPushDownContainer*)
{
    // The same helper serves DISTINCT, sort, TOP, TOP with sort and UNION. The overload is chosen
    // by the static type of the node, so these methods must keep their exact parameter types.
    return ETOrderingMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeDummyTable(AEDummyTable* in_node,
                                                                              IPushDownContainer*)
{
    return Support::AutoPtr<ETRelationalExpr>(new ETDummyTable());
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeExcept(AEExcept* in_node,
                                                                          IPushDownContainer*)
{
    return ETExceptMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeIntersect(AEIntersect* in_node,
                                                                             IPushDownContainer*)
{
    // Throws on every call, which is why no return follows. A tree that still holds an INTERSECT
    // node therefore ends in InvalidOperation while it is being built, before any row is read.
    PSThrow::InvalidOperation("MaterializeIntersect", ET_KORVA_SOURCE, __LINE__);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeJoin(AEJoin* in_node, IPushDownContainer*)
{
    // The switch is read again for each join, so the property's value at the time of
    // materialization decides between an indexed join and a nested loop.
    return ETJoinMaterializer(this, IsETEngineSwitchOn(m_executorContext, DSIEXT_PROP_INDEXED_JOINS))
        .Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeProject(AEProject* in_node,
                                                                           IPushDownContainer*)
{
    AERelationalExpr* operandNode = in_node->GetOperand();
    // Has to come before the projection list: the columns in the list look up the execution node
    // of their relation, and MaterializeColumn raises a logic error if it is not there yet.
    Support::AutoPtr<ETRelationalExpr> operand(MaterializeRelationalExpr(operandNode, nullptr));
    AEValueList* listNode = in_node->GetProjectionList();
    Support::AutoPtr<ETValueList> list(MaterializeValueList(listNode));
    if (AE_NT_JOIN == operandNode->GetNodeType())
    {
        // Columns of the join's operands are read from the join's own row; only references the
        // join holds are re-pointed (an outer reference keeps its source).
        ETRelationalExpr* join = operand.Get();
        // Both the count and the items come from the execution list, not from listNode, because
        // the execution references are what gets changed here.
        const korva_uint32 count = list->GetChildCount();
        for (korva_uint32 i = 0; i < count; ++i)
        {
            ETNode* item = list->GetChild(i);
            // Guards the cast below. An item of another kind, such as an arithmetic expression, is
            // left as it was built.
            if (ET_NT_COLUMN_REF != item->GetNodeType())
            {
                continue;
            }
            ETColumnRef* reference = static_cast<ETColumnRef*>(item);
            korva_uint16 offset = 0;
            // The search goes by the reference's current source, so it must run before SetOperand
            // replaces that source. A false result means the source is not one of this join's
            // operands, and the reference is left alone.
            if (ETMaterializerUtils::GetColumnOffset(operandNode, reference->GetOperand(), offset))
            {
                reference->SetOperand(join);
                // The column number was relative to one operand and becomes relative to the joined
                // row. For example, column 1 of an operand whose offset is 3 becomes column 4;
                // with offset 0 the number does not change.
                reference->SetColumnNumber(static_cast<korva_uint16>(reference->GetColumnNumber() + offset));
            }
        }
    }
    // Takes over the operand and the list, so the raw join pointer had to be fetched earlier. The
    // references changed above still point at the same join object, which now lives inside the
    // projection.
    Support::AutoPtr<ETRelationalExpr> project(new ETProject(operand, list, listNode));
    in_node->SetMaterializedExpr(project.Get());
    return project;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeSelect(AESelect* in_node,
                                                                          IPushDownContainer*)
{
    // The operand comes first, since building the condition resolves its columns against execution
    // nodes that the operand's relations have just recorded.
    Support::AutoPtr<ETRelationalExpr> operand(MaterializeRelationalExpr(in_node->GetOperand(), nullptr));
    Support::AutoPtr<ETBooleanExpr> condition(MaterializeBooleanExpr(in_node->GetSelectCond()));
    Support::AutoPtr<ETRelationalExpr> select(new ETSelect(operand, condition));
    in_node->SetMaterializedExpr(select.Get());
    return select;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeSort(AESort* in_node, IPushDownContainer*)
{
    return ETOrderingMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeSubQuery(AESubQuery* in_node,
                                                                            IPushDownContainer*)
{
    AERelationalExpr* operandNode = in_node->GetChild(0)->GetAsRelationalExpr();
    Support::AutoPtr<ETRelationalExpr> operand(MaterializeRelationalExpr(operandNode, nullptr));
    Support::AutoPtr<ETRelationalExpr> subquery;
    // A correlated subquery depends on the current outer row, so its rows cannot be kept from one
    // outer row to the next. One in a FROM clause also gets the plain wrapper, correlated or not.
    // What is left is, for example, an uncorrelated IN (SELECT ...), which is cached.
    if (in_node->IsCorrelated() || in_node->IsInFromClause())
    {
        subquery.Attach(new ETSubQuery(operand, in_node->IsCorrelated(), in_node->IsOuterJoinExpr(),
                                       in_node->IsInFromClause()));
    }
    else
    {
        // An independent subquery reads its rows once, whatever the consumer re-reads.
        Support::AutoPtr<DSI::IColumns> columns(in_node->CreateResultSetColumns());
        // The cache needs a description of the rows it stores, so the result columns are created
        // from the subquery node and handed over together with the operand.
        subquery.Attach(new ETRelationalCache(operand, columns, m_executorContext->IsCanceled()));
    }
    // Done for both kinds, so that a proxy column over this subquery finds either the wrapper or
    // the cache without knowing which was chosen.
    in_node->SetMaterializedExpr(subquery.Get());
    return subquery;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeTable(AETable* in_node,
                                                                         IPushDownContainer*)
{
    Support::AutoPtr<ETRelationalExpr> table;
    // The switch changes only the class of the leaf. Both classes take the same table and the same
    // outer-join flag, and whichever is made is recorded on the node, where MaterializeColumn
    // finds it through the column's named relation.
    if (IsETEngineSwitchOn(m_executorContext, DSIEXT_PROP_CACHE_TABLE_LEAVES))
    {
        table.Attach(new ETCachedTable(in_node->GetTable(), in_node->IsOuterJoinExpr()));
    }
    else
    {
        table.Attach(new ETTable(in_node->GetTable(), in_node->IsOuterJoinExpr()));
    }
    in_node->SetMaterializedExpr(table.Get());
    return table;
}

Support::AutoPtr<ETRelationalExpr>
ETKorvaMaterializer::MaterializeTableConstructor(AETableConstructor* in_node, IPushDownContainer*)
{
    // The operand is a value list, so this gives one row whose columns are the list's expressions.
    Support::AutoPtr<ETRelationalExpr> row(
        new ETTableConstructor(MaterializeValueList(in_node->GetOperand())));
    in_node->SetMaterializedExpr(row.Get());
    return row;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeTop(AETop* in_node, IPushDownContainer*)
{
    return ETOrderingMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeTopNSort(AETopNSort* in_node,
                                                                            IPushDownContainer*)
{
    return ETOrderingMaterializer(this).Materialize(in_node);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeUnion(AEUnion* in_node,
                                                                         IPushDownContainer*)
{
    return ETOrderingMaterializer(this).Materialize(in_node);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeAdd(AEAdd* in_node)
{
    // The four binary operators share one helper and differ only in the code passed with the node.
    // A new operator needs both an overload there and its own code.
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_ADD);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeAggrFunction(AEAggrFunction* in_node)
{
    // The argument is built without a conversion node. The factory receives the tree node too and
    // picks the aggregate class from it.
    Support::SharedPtr<ETValueExpr> argument(MaterializeValueExpr(in_node->GetOperand()));
    return Support::SharedPtr<ETValueExpr>(ETAggrFnFactory::MakeNewAggrFn(
        in_node, argument, m_executorContext->IsCanceled(), m_executorContext->GetDataEngineContext()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeColumn(AEColumn* in_node)
{
    // A source set on the column itself wins over the one recorded by its named relation, so a
    // column that was given a new source before materialization follows it. The relation is asked
    // only when the column has none.
    ETRelationalExpr* source = in_node->GetMaterializedRelationalExpr();
    if ((nullptr == source) && (nullptr != in_node->GetNamedRelationalExpr()))
    {
        source = in_node->GetNamedRelationalExpr()->GetMaterializedExpr();
    }
    if (nullptr == source)
    {
        // Reached when neither lookup gives a source, for instance when an expression is built
        // before the relation it reads. Failing here keeps a null source out of the execution
        // tree.
        ThrowETLogicError(ET_KORVA_SOURCE, __LINE__);
    }
    // The outer-reference flag travels with the node, because a reference to an enclosing query
    // reads a row that does not come from its own operand.
    return Support::SharedPtr<ETValueExpr>(
        new ETColumnRef(source, in_node->GetColumnNum(), in_node->IsOuterRef()));
}

Support::SharedPtr<ETValueExpr>
ETKorvaMaterializer::MaterializeCountStarAggrFunction(AECountStarAggrFunction*)
{
    // COUNT(*) counts rows and not values, so there is no argument to build and the tree node is
    // not needed.
    return Support::SharedPtr<ETValueExpr>(new ETCountStarAggrFn());
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeDefault(AEDefault* in_node)
{
    Support::SharedPtr<ETValueExpr> node(new ETDefault());
    // The raw pointer is recorded on the node while the returned shared pointer keeps the object
    // alive, so the recorded pointer is good only as long as the execution tree exists.
    in_node->SetMaterializedExpr(node.Get());
    return node;
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeDivide(AEDivide* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_DIVIDE);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeLiteral(AELiteral* in_node)
{
    // The factory gets the text and the type together, since the same text can stand for different
    // values: 10 as a number is not 10 as a character string.
    return Support::SharedPtr<ETValueExpr>(
        ETLiteralFactory::MakeNewLiteral(in_node->GetLiteralValue(), in_node->GetMetadata()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeIntervalLiteral(AEIntervalLiteral* in_node)
{
    return Support::SharedPtr<ETValueExpr>(
        ETLiteralFactory::MakeNewLiteral(in_node->GetLiteralValue(), in_node->GetMetadata()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeMultiply(AEMultiply* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_MULTIPLY);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeNegate(AENegate* in_node)
{
    // Negation has one operand, so it uses the overload without an operator code.
    return ETArithmeticExprMaterializer(this).Materialize(in_node);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeNull(AENull* in_node)
{
    return Support::SharedPtr<ETValueExpr>(new ETNull());
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeParameter(AEParameter* in_node)
{
    korva_uint32 length = 0;
    // Fills in length through its argument and must stay a statement of its own. Inside the
    // constructor call below, length could be read before it was set and arrive as 0.
    const void* input = in_node->GetInputData(length);
    // The bytes are of the type the marker holds at this execution (the application's binding).
    return Support::SharedPtr<ETValueExpr>(
        new ETParameter(input, length, in_node->UseDefaultValue(), in_node->GetOutputData(),
                        in_node->GetInputMetadata(), m_executorContext->GetWarningListener()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeProxyColumn(AEProxyColumn* in_node)
{
    // Same order of lookup as in MaterializeColumn: the proxy's own source first, then its
    // relation's, and a logic error if both are null.
    ETRelationalExpr* source = in_node->GetMaterializedRelationalExpr();
    if ((nullptr == source) && (nullptr != in_node->GetRelationalExpr()))
    {
        source = in_node->GetRelationalExpr()->GetMaterializedExpr();
    }
    if (nullptr == source)
    {
        ThrowETLogicError(ET_KORVA_SOURCE, __LINE__);
    }
    // The last argument is fixed to false, so a proxy column is never treated as a reference to an
    // outer query.
    return Support::SharedPtr<ETValueExpr>(new ETColumnRef(source, in_node->GetColumnNum(), false));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeRename(AERename* in_node)
{
    // An alias matters only for names. It gets no execution node, and whoever asks for the renamed
    // expression receives the operand's node directly.
    return MaterializeValueExpr(in_node->GetOperand());
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeScalarFn(AEScalarFn* in_node)
{
    const SEScalarFnID id = in_node->GetScalarFnID();
    if ((SE_FN_CONVERT == id) || (SE_FN_CAST == id))
    {
        // The type code decides (the consumer asks for the function's own type), and for an
        // exact number its precision and scale too: CAST(m AS DECIMAL(6,1)) rounds m.
        AEValueExpr* argument = in_node->GetArguments()->GetChild(0)->GetAsValueExpr();
        Support::SharedPtr<ETValueExpr> node(MaterializeValueExpr(argument));
        Support::SqlTypeMetadata* own = argument->GetMetadata();
        const Support::SqlTypeMetadata* target = in_node->GetExpectedArgMetadata().at(0);
        const bool exactTarget = target->IsExactNumericType();
        // Decides whether the argument can be returned as it is. For a DECIMAL(6,1) target, a
        // DECIMAL(4,1) argument passes: same scale, and 4 <= 6. DECIMAL(5,2) has another scale and
        // needs rounding, while DECIMAL(8,1) has more digits than the target may hold, so both get
        // a convert node. For other targets an equal type code is enough.
        if ((own->GetSqlType() == target->GetSqlType()) &&
            (!exactTarget ||
             ((own->GetScale() == target->GetScale()) && (own->GetPrecision() <= target->GetPrecision()))))
        {
            return node;
        }
        ETConvert* convert =
            ETConvertFactory::MakeNewConvertNode(own, node, m_executorContext->GetWarningListener());
        // The shared pointer takes ownership at once. The plain pointer is kept beside it because
        // SetRoundsSilently is called on ETConvert, while the shared pointer has the base type.
        Support::SharedPtr<ETValueExpr> converted(convert);
        if (exactTarget)
        {
            convert->SetRoundsSilently();
        }
        return converted;
    }
    // Stays null for a function without arguments, and the factory is given that null pointer.
    // MaterializeProcedure differs in this and passes an empty list.
    Support::AutoPtr<ETValueList> arguments;
    if (in_node->HasArguments())
    {
        // Each argument is converted to the type the function expects at that position, so the
        // function's own code can rely on its input types.
        arguments = ETMaterializerUtils::MaterializeConvertedValueList(this, in_node->GetArguments(),
                                                                       in_node->GetExpectedArgMetadata());
    }
    return Support::SharedPtr<ETValueExpr>(
        ETScalarFnFactory::MakeNewScalarFn(in_node, m_executorContext->GetDataEngineContext(), arguments));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSearchedCase(AESearchedCase* in_node)
{
    // Each WHEN clause converts its own result to the type of this CASE, which it finds through
    // its parents. Only the ELSE value is left to convert here.
    Support::AutoPtr<ETValueList> clauses(MaterializeValueList(in_node->GetWhenClauseList()));
    Support::SharedPtr<ETValueExpr> otherwise;
    if (in_node->HasElseClause())
    {
        otherwise = MaterializeValueExpr(in_node->GetElseClause());
        ETMaterializerUtils::AddConversionNode(in_node->GetElseClause(), in_node->GetMetadata(), otherwise,
                                               m_executorContext->GetWarningListener());
    }
    // Without an ELSE the second pointer is empty; SQL then gives NULL when no clause matches.
    return Support::SharedPtr<ETValueExpr>(new ETSearchedCase(clauses, otherwise));
}

Support::SharedPtr<ETValueExpr>
ETKorvaMaterializer::MaterializeSearchedWhenClause(AESearchedWhenClause* in_node)
{
    Support::AutoPtr<ETBooleanExpr> condition(MaterializeBooleanExpr(in_node->GetLeftOperand()));
    AEValueExpr* resultNode = in_node->GetRightOperand();
    Support::SharedPtr<ETValueExpr> result(MaterializeValueExpr(resultNode));
    // The target is the type of the whole CASE and not that of this clause, because every branch
    // must deliver the same type. In CASE WHEN a THEN 1 ELSE 2.5 END, the 1 must come out in the
    // type that also holds 2.5.
    ETMaterializerUtils::AddConversionNode(resultNode, GetETCaseType(in_node), result,
                                           m_executorContext->GetWarningListener());
    return Support::SharedPtr<ETValueExpr>(new ETSearchedWhenClause(condition, result));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSimpleCase(AESimpleCase* in_node)
{
    Support::AutoPtr<ETValueList> clauses(MaterializeValueList(in_node->GetWhenClauseList()));
    AEValueExpr* operandNode = in_node->GetCaseOperand();
    // Built once and deliberately left in its own type: different WHEN clauses may compare in
    // different types, so no single conversion would suit them all.
    Support::SharedPtr<ETValueExpr> operand(MaterializeValueExpr(operandNode));
    Support::IWarningListener* listener = m_executorContext->GetWarningListener();
    Support::SharedPtr<ETValueExpr> otherwise;
    if (in_node->HasElseClause())
    {
        otherwise = MaterializeValueExpr(in_node->GetElseClause());
        ETMaterializerUtils::AddConversionNode(in_node->GetElseClause(), in_node->GetMetadata(), otherwise,
                                               listener);
    }
    // Collects what ETSimpleCase needs to set up its comparisons itself: the factories, the
    // empty-string rule, the operand's type, and the comparison types and columns, which are kept
    // in the order the tree node lists them.
    ETSimpleCaseComparisons comparisons;
    comparisons.m_functorFactory = m_functorFactory;
    comparisons.m_collatorFactory = m_collatorFactory;
    comparisons.m_isEmptyStringNull = m_executorContext->GetDataEngineContext()->IsEmptyStringNull();
    comparisons.m_operandType = operandNode->GetMetadata();
    comparisons.m_comparisonTypes = in_node->GetComparisonMetadata();
    for (DSI::DSIColumnMetadata* column : in_node->GetComparisonColumnMetadata())
    {
        comparisons.m_comparisonColumns.push_back(column);
    }
    // The operand meets each WHEN value in that clause's comparison type.
    comparisons.m_convert = [listener](Support::SharedPtr<ETValueExpr> in_operand,
                                       Support::SqlTypeMetadata* in_operandType,
                                       Support::SqlTypeMetadata* in_comparisonType)
    {
        // An equal type returns the shared operand itself. With an INTEGER operand, a clause that
        // compares in INTEGER uses it directly, and one that compares in DECIMAL gets a convert
        // node on top of the same operand.
        if (ETMaterializerUtils::IsMetadataEqual(*in_comparisonType, *in_operandType))
        {
            return in_operand;
        }
        return Support::SharedPtr<ETValueExpr>(
            ETConvertFactory::MakeNewConvertNode(in_operandType, in_operand, listener));
    };
    return Support::SharedPtr<ETValueExpr>(new ETSimpleCase(operand, clauses, otherwise, comparisons));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSimpleWhenClause(AESimpleWhenClause* in_node)
{
    Support::IWarningListener* listener = m_executorContext->GetWarningListener();
    AEValueExpr* whenNode = in_node->GetLeftOperand();
    Support::SharedPtr<ETValueExpr> whenValue(MaterializeValueExpr(whenNode));
    AEValueExpr* resultNode = in_node->GetRightOperand();
    Support::SharedPtr<ETValueExpr> result(MaterializeValueExpr(resultNode));
    // Two different targets are in play in this method: the result goes to the type of the CASE,
    // while the WHEN value goes to the type in which this clause is compared with the operand.
    ETMaterializerUtils::AddConversionNode(resultNode, GetETCaseType(in_node), result, listener);
    // A NULL value is left without a conversion. The test looks at the execution node and not the
    // tree node, so a NULL behind an alias is recognised too, as MaterializeRename returns the
    // operand's node.
    if (ET_NT_NULL != whenValue->GetNodeType())
    {
        ETMaterializerUtils::AddConversionNode(whenNode, in_node->GetComparisonMetadata(), whenValue,
                                               listener);
    }
    return Support::SharedPtr<ETValueExpr>(new ETSimpleWhenClause(whenValue, result));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSubtract(AESubtract* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_SUBTRACT);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeValueSubQuery(AEValueSubQuery* in_node)
{
    // An independent subtree gets a materializer of its own.
    ETKorvaMaterializer materializer(m_executorContext, m_functorFactory, m_collatorFactory);
    // The subquery is built completely before its value node. The local materializer shares the
    // context and factories, so settings and warnings are the same as in the outer query, but it
    // is gone when this method returns.
    Support::AutoPtr<ETRelationalExpr> subQuery(
        materializer.MaterializeRelationalExpr(in_node->GetOperand(), nullptr));
    // The node takes the type the tree gives the subquery and the correlation flag, which tells
    // whether the value depends on the current outer row.
    Support::SharedPtr<ETValueExpr> node(
        new ETValueSubQuery(subQuery, in_node->GetMetadata(), in_node->IsCorrelated()));
    in_node->SetMaterializedExpr(node.Get());
    return node;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeProcedure(AEProcedure* in_node)
{
    const std::vector<Support::SqlTypeMetadata*>& expected = in_node->GetExpectedArgMetadata();
    // A procedure without arguments gets an empty list and not a null pointer. The explicit
    // AutoPtr around it gives both branches of the conditional operator the same type.
    Support::AutoPtr<ETValueList> arguments(
        in_node->HasArguments()
            ? ETMaterializerUtils::MaterializeConvertedValueList(this, in_node->GetArguments(), expected)
            : Support::AutoPtr<ETValueList>(new ETValueList()));
    // The expected types go in next to the arguments that were converted to them, so both must
    // come from the same vector and keep the same order.
    return Support::AutoPtr<ETRelationalExpr>(
        new ETProcedure(in_node->GetProcedure(), expected, arguments, in_node->HasReturnValue()));
}

Support::SharedPtr<ETSetClause> ETKorvaMaterializer::MaterializeSetClause(AESetClause* in_node)
{
    // An assignment is neither a value nor a relation, so it has its own return type and goes to
    // the data-modification helper, which works through this materializer.
    return ETDmlMaterializer(this).Materialize(in_node);
}
} // namespace SQLEngine
} // namespace Korva
