/*
 * Turns one relational algebraic node into its execution node by double dispatch. Materialize lets
 * the node call back the visit method for its kind, that method forwards to the matching operation
 * of the shared materializer, and the result travels back through m_result because the visit
 * methods return nothing. The push-down container given at construction goes along with each kind
 * except procedures, so one object serves one container.
 */
#include "sqlengine/ETree/Materializer/ETRelationalExprMaterializer.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
// Both pointers are borrowed and must outlive this object. The container is not checked: it is
// handed on exactly as given, null included.
ETRelationalExprMaterializer::ETRelationalExprMaterializer(ETMaterializer* in_materializer,
                                                           IPushDownContainer* in_container)
    : m_materializer(in_materializer), m_container(in_container)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETRelationalExprMaterializer", __LINE__);
    }
}

ETRelationalExprMaterializer::~ETRelationalExprMaterializer() {}

// Only the node knows its concrete kind, so the choice of operation is left to its AcceptVisitor.
Support::AutoPtr<ETRelationalExpr> ETRelationalExprMaterializer::Materialize(AERelationalExpr* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETRelationalExprMaterializer", __LINE__);
    }
    in_node->AcceptVisitor(*this);
    // The result moves to a local and the member is reset, so this object keeps no hold on the
    // built tree and starts the next call empty. If the visit throws, these steps are skipped and
    // nothing has been assigned, because a visit method stores its result only after the operation
    // returns.
    Support::AutoPtr<ETRelationalExpr> result(m_result);
    m_result = Support::AutoPtr<ETRelationalExpr>();
    return result;
}

// This and the following visit methods share one pattern: forward the node and store what comes
// back. A new relational kind needs such an override here as well as an operation in the
// materializer.
void ETRelationalExprMaterializer::VisitAggregate(AEAggregate* in_node)
{
    m_result = m_materializer->MaterializeAggregate(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitCrossJoin(AECrossJoin* in_node)
{
    m_result = m_materializer->MaterializeCrossJoin(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitDistinct(AEDistinct* in_node)
{
    m_result = m_materializer->MaterializeDistinct(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitDummyTable(AEDummyTable* in_node)
{
    m_result = m_materializer->MaterializeDummyTable(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitProcedure(AEProcedure* in_node)
{
    // A procedure takes no push-down container.
    m_result = m_materializer->MaterializeProcedure(in_node);
}

void ETRelationalExprMaterializer::VisitExcept(AEExcept* in_node)
{
    m_result = m_materializer->MaterializeExcept(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitIntersect(AEIntersect* in_node)
{
    m_result = m_materializer->MaterializeIntersect(in_node, m_container);
}

// The container is passed on as it is; which offered filters or sort a join may accept is left to
// the operation called, not decided here.
void ETRelationalExprMaterializer::VisitJoin(AEJoin* in_node)
{
    m_result = m_materializer->MaterializeJoin(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitProject(AEProject* in_node)
{
    m_result = m_materializer->MaterializeProject(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitSelect(AESelect* in_node)
{
    m_result = m_materializer->MaterializeSelect(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitSubQuery(AESubQuery* in_node)
{
    m_result = m_materializer->MaterializeSubQuery(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitTable(AETable* in_node)
{
    m_result = m_materializer->MaterializeTable(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitTableConstructor(AETableConstructor* in_node)
{
    m_result = m_materializer->MaterializeTableConstructor(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitTop(AETop* in_node)
{
    m_result = m_materializer->MaterializeTop(in_node, m_container);
}

// This kind has an operation of its own and is not split here into a VisitTop and a VisitSort.
void ETRelationalExprMaterializer::VisitTopNSort(AETopNSort* in_node)
{
    m_result = m_materializer->MaterializeTopNSort(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitUnion(AEUnion* in_node)
{
    m_result = m_materializer->MaterializeUnion(in_node, m_container);
}

void ETRelationalExprMaterializer::VisitSort(AESort* in_node)
{
    m_result = m_materializer->MaterializeSort(in_node, m_container);
}
} // namespace SQLEngine
} // namespace Korva
