/*
 * Turns one value algebraic node into its execution node and notes the new node on the algebraic
 * one. Materialize has the node call back the visit method for its kind, which forwards to the
 * matching materializer operation and leaves the result in m_result. Materialize then registers
 * that result with the node, empties the member and returns the shared pointer. Unlike relational
 * nodes, value nodes are materialized without a push-down container.
 */
#include "sqlengine/ETree/Materializer/ETValueExprMaterializer.h"

#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
// The pointer is borrowed and must outlive this object; the visit methods rely on this one null
// check.
ETValueExprMaterializer::ETValueExprMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETValueExprMaterializer", __LINE__);
    }
}

ETValueExprMaterializer::~ETValueExprMaterializer() {}

// The same object can serve several nodes in turn, since no result is kept between calls.
Support::SharedPtr<ETValueExpr> ETValueExprMaterializer::Materialize(AEValueExpr* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETValueExprMaterializer", __LINE__);
    }
    in_node->AcceptVisitor(*this);
    // This must come after the visit, which produces the node, and before m_result is reset below,
    // when Get would no longer yield it. The algebraic node is given a raw pointer, while the
    // caller receives the shared one. Materializing a node again makes this call again with the
    // newer result.
    in_node->SetMaterializedExpr(m_result.Get());
    // The local copy keeps the built node alive while the member gives up its share, so the object
    // does not prolong the node's life after returning.
    Support::SharedPtr<ETValueExpr> result(m_result);
    m_result = Support::SharedPtr<ETValueExpr>();
    return result;
}

// The visit methods assign only after their operation has returned, so an operation that throws
// leaves m_result empty and the algebraic node unregistered.
void ETValueExprMaterializer::VisitAdd(AEAdd* in_node)
{
    m_result = m_materializer->MaterializeAdd(in_node);
}

void ETValueExprMaterializer::VisitAggrFunction(AEAggrFunction* in_node)
{
    m_result = m_materializer->MaterializeAggrFunction(in_node);
}

void ETValueExprMaterializer::VisitColumn(AEColumn* in_node)
{
    m_result = m_materializer->MaterializeColumn(in_node);
}

// Counting rows is a node kind separate from the other aggregate functions and does not pass
// through VisitAggrFunction.
void ETValueExprMaterializer::VisitCountStarAggrFunction(AECountStarAggrFunction* in_node)
{
    m_result = m_materializer->MaterializeCountStarAggrFunction(in_node);
}

void ETValueExprMaterializer::VisitDefault(AEDefault* in_node)
{
    m_result = m_materializer->MaterializeDefault(in_node);
}

void ETValueExprMaterializer::VisitDivide(AEDivide* in_node)
{
    m_result = m_materializer->MaterializeDivide(in_node);
}

void ETValueExprMaterializer::VisitLiteral(AELiteral* in_node)
{
    m_result = m_materializer->MaterializeLiteral(in_node);
}

// Interval literals have their own kind and operation, apart from VisitLiteral.
void ETValueExprMaterializer::VisitIntervalLiteral(AEIntervalLiteral* in_node)
{
    m_result = m_materializer->MaterializeIntervalLiteral(in_node);
}

void ETValueExprMaterializer::VisitMultiply(AEMultiply* in_node)
{
    m_result = m_materializer->MaterializeMultiply(in_node);
}

void ETValueExprMaterializer::VisitNegate(AENegate* in_node)
{
    m_result = m_materializer->MaterializeNegate(in_node);
}

void ETValueExprMaterializer::VisitNull(AENull* in_node)
{
    m_result = m_materializer->MaterializeNull(in_node);
}

void ETValueExprMaterializer::VisitParameter(AEParameter* in_node)
{
    m_result = m_materializer->MaterializeParameter(in_node);
}

void ETValueExprMaterializer::VisitProxyColumn(AEProxyColumn* in_node)
{
    m_result = m_materializer->MaterializeProxyColumn(in_node);
}

void ETValueExprMaterializer::VisitRename(AERename* in_node)
{
    m_result = m_materializer->MaterializeRename(in_node);
}

void ETValueExprMaterializer::VisitScalarFn(AEScalarFn* in_node)
{
    m_result = m_materializer->MaterializeScalarFn(in_node);
}

void ETValueExprMaterializer::VisitSearchedCase(AESearchedCase* in_node)
{
    m_result = m_materializer->MaterializeSearchedCase(in_node);
}

// When clauses are visited as value nodes too, so they also go through Materialize and are
// registered like any other expression.
void ETValueExprMaterializer::VisitSearchedWhenClause(AESearchedWhenClause* in_node)
{
    m_result = m_materializer->MaterializeSearchedWhenClause(in_node);
}

void ETValueExprMaterializer::VisitSimpleCase(AESimpleCase* in_node)
{
    m_result = m_materializer->MaterializeSimpleCase(in_node);
}

// Simple and searched clauses are distinct kinds, matching the two kinds of CASE, and each has its
// own operation.
void ETValueExprMaterializer::VisitSimpleWhenClause(AESimpleWhenClause* in_node)
{
    m_result = m_materializer->MaterializeSimpleWhenClause(in_node);
}

void ETValueExprMaterializer::VisitSubtract(AESubtract* in_node)
{
    m_result = m_materializer->MaterializeSubtract(in_node);
}

// A subquery used as a value also yields an ETValueExpr, so callers handle it like any other
// operand.
void ETValueExprMaterializer::VisitValueSubQuery(AEValueSubQuery* in_node)
{
    m_result = m_materializer->MaterializeValueSubQuery(in_node);
}
} // namespace SQLEngine
} // namespace Korva
