#include "SQLEngine/ETree/ETNodeVisitor.h"

#include "SQLEngine/ETree/ETBinaryArithmeticExpr.h"
#include "SQLEngine/ETree/ETColumnRef.h"
#include "SQLEngine/ETree/ETDefault.h"
#include "SQLEngine/ETree/ETDummyTable.h"
#include "SQLEngine/ETree/ETLiteral.h"
#include "SQLEngine/ETree/ETNull.h"
#include "SQLEngine/ETree/ETParameter.h"
#include "SQLEngine/ETree/ETQuery.h"
#include "SQLEngine/ETree/ETScalarFn.h"
#include "SQLEngine/ETree/ETTable.h"
#include "SQLEngine/ETree/ETTableConstructor.h"
#include "SQLEngine/ETree/ETUnaryArithmeticExpr.h"
#include "SQLEngine/ETree/ETValueList.h"
#include "SQLEngine/ETree/ETValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
ETNodeVisitor::~ETNodeVisitor() {}

void ETNodeVisitor::VisitTable(ETTable* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitTableConstructor(ETTableConstructor* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitQuery(ETQuery* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitColumnRef(ETColumnRef* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitValueList(ETValueList* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitLiteral(ETLiteral* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitValueSubQuery(ETValueSubQuery* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDefault(ETDefault* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitDummyTable(ETDummyTable* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitNull(ETNull* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitParameter(ETParameter* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitScalarFn(ETScalarFn* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitBinaryArithmeticExpr(ETBinaryArithmeticExpr* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::VisitUnaryArithmeticExpr(ETUnaryArithmeticExpr* in_node)
{
    DefaultVisit(in_node);
}

void ETNodeVisitor::DefaultVisit(ETNode*)
{
    PSThrow::InvalidOperation("DefaultVisit", "ETree/ETNodeVisitor", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
