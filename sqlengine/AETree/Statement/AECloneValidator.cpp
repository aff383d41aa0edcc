#include "sqlengine/AETree/Statement/AECloneValidator.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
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
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/SELogicErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const CLONE_VALIDATOR_PATH = "AETree/Statement/AECloneValidator";
}

AECloneValidator::AECloneValidator() {}

AECloneValidator::~AECloneValidator() {}

void AECloneValidator::Validate(AENode* in_node)
{
    in_node->AcceptVisitor(*this);
}

void AECloneValidator::CacheClone(AERelationalExpr* in_copy)
{
    const AERelationalExpr* origin = in_copy->GetOrigin();
    if (nullptr == origin)
    {
        PSThrow::InvalidArgument(CLONE_VALIDATOR_PATH, __LINE__);
    }
    m_clones[origin] = in_copy;
}

AERelationalExpr* AECloneValidator::FindClone(const AERelationalExpr* in_origin, int in_line) const
{
    std::map<const AERelationalExpr*, AERelationalExpr*>::const_iterator found = m_clones.find(in_origin);
    if (m_clones.end() == found)
    {
        throw SELogicErrorException(SE_EK_LOGIC_ERROR,
                                    {Support::korva_wstring(CLONE_VALIDATOR_PATH),
                                     Support::NumberConverter::ConvertIntNativeToWString(in_line)});
    }
    return found->second;
}

void AECloneValidator::ValidateChildren(AENode* in_node)
{
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        Validate(in_node->GetChild(i));
    }
}

void AECloneValidator::VisitAnd(AEAnd* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitBooleanTrue(AEBooleanTrue*) {}

// Predicates: their operand lists and subqueries, in child order; a LIKE's escape character
// only when it has one.
void AECloneValidator::VisitComparison(AEComparison* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitExistsPredicate(AEExistsPredicate* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitInPredicate(AEInPredicate* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitLikePredicate(AELikePredicate* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitNullPredicate(AENullPredicate* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitQuantifiedComparison(AEQuantifiedComparison* in_node)
{
    ValidateChildren(in_node);
}

// Recorded before its lists, whose proxy columns may name it; the operand comes first.
void AECloneValidator::VisitAggregate(AEAggregate* in_node)
{
    CacheClone(in_node);
    Validate(in_node->GetOperand());
    Validate(in_node->GetAggregationList());
    if (in_node->HasGroupingList())
    {
        Validate(in_node->GetGroupingList());
    }
}

void AECloneValidator::VisitDistinct(AEDistinct* in_node)
{
    Validate(in_node->GetOperand());
}

// Only the arguments can hold references into the query.
void AECloneValidator::VisitProcedure(AEProcedure* in_node)
{
    Validate(in_node->GetArguments());
}

void AECloneValidator::VisitProject(AEProject* in_node)
{
    Validate(in_node->GetOperand());
    Validate(in_node->GetProjectionList());
}

void AECloneValidator::VisitSelect(AESelect* in_node)
{
    Validate(in_node->GetOperand());
    Validate(in_node->GetSelectCond());
}

// The row count is a value of its own, not a reference into the query.
void AECloneValidator::VisitTop(AETop* in_node)
{
    Validate(in_node->GetOperand());
}

// A parameterised query runs on a copy at every execution, so set operations and VALUES rows are
// copied like any other operator rather than refused: both operands, or the row's values.
void AECloneValidator::VisitExcept(AEExcept* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitIntersect(AEIntersect* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitUnion(AEUnion* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitTableConstructor(AETableConstructor* in_node)
{
    Validate(in_node->GetOperand());
}

// CASE: the case operand of a simple CASE, the WHEN list, then the ELSE when there is one; each
// WHEN clause its condition or compared value, then its result.
void AECloneValidator::VisitSearchedCase(AESearchedCase* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitSearchedWhenClause(AESearchedWhenClause* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitSimpleCase(AESimpleCase* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitSimpleWhenClause(AESimpleWhenClause* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitNot(AENot* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitOr(AEOr* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitCrossJoin(AECrossJoin* in_node)
{
    ValidateChildren(in_node);
}

// A query without FROM reads this relation; it is copied like a table.
void AECloneValidator::VisitDummyTable(AEDummyTable* in_node)
{
    CacheClone(in_node);
}

// Both sides before the condition, which names them.
void AECloneValidator::VisitJoin(AEJoin* in_node)
{
    Validate(in_node->GetChild(0));
    Validate(in_node->GetChild(1));
    Validate(in_node->GetJoinCond());
}

// The columns inside are re-linked first; those outside that name the subquery come later.
void AECloneValidator::VisitSubQuery(AESubQuery* in_node)
{
    Validate(in_node->GetOperand());
    CacheClone(in_node);
}

// Only recorded: the source table's referenced columns belong to the source tree, and each
// copied column moves itself over when it is re-linked.
void AECloneValidator::VisitTable(AETable* in_node)
{
    CacheClone(in_node);
}

// The row count is a value of its own, not a reference into the query.
void AECloneValidator::VisitTopNSort(AETopNSort* in_node)
{
    Validate(in_node->GetOperand());
}

// The sort keys are column numbers.
void AECloneValidator::VisitSort(AESort* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitQuery(AEQuery* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitAdd(AEAdd* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitSubtract(AESubtract* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitMultiply(AEMultiply* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitDivide(AEDivide* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitNegate(AENegate* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitRename(AERename* in_node)
{
    Validate(in_node->GetOperand());
}

void AECloneValidator::VisitAggrFunction(AEAggrFunction* in_node)
{
    Validate(in_node->GetOperand());
}

// The column moves from the source relation's references to the copy's.
void AECloneValidator::VisitColumn(AEColumn* in_node)
{
    const AENamedRelationalExpr* origin = in_node->GetNamedRelationalExpr();
    if (nullptr == origin)
    {
        AEInvalidAetException::Raise(CLONE_VALIDATOR_PATH, __LINE__);
    }
    in_node->SetNamedRelationalExpr(FindClone(origin, __LINE__)->GetAsNamedRelationalExpr());
}

void AECloneValidator::VisitParameter(AEParameter*) {}

void AECloneValidator::VisitScalarFn(AEScalarFn* in_node)
{
    if (in_node->HasArguments())
    {
        Validate(in_node->GetArguments());
    }
}

void AECloneValidator::VisitCountStarAggrFunction(AECountStarAggrFunction*) {}

void AECloneValidator::VisitDefault(AEDefault*) {}

void AECloneValidator::VisitLiteral(AELiteral*) {}

void AECloneValidator::VisitIntervalLiteral(AEIntervalLiteral*) {}

void AECloneValidator::VisitNull(AENull*) {}

void AECloneValidator::VisitProxyColumn(AEProxyColumn* in_node)
{
    const AERelationalExpr* origin = in_node->GetRelationalExpr();
    if (nullptr == origin)
    {
        AEInvalidAetException::Raise(CLONE_VALIDATOR_PATH, __LINE__);
    }
    in_node->SetRelationalExpr(FindClone(origin, __LINE__));
}

void AECloneValidator::VisitValueList(AEValueList* in_node)
{
    ValidateChildren(in_node);
}

void AECloneValidator::VisitValueSubQuery(AEValueSubQuery* in_node)
{
    Validate(in_node->GetOperand());
}

} // namespace SQLEngine
} // namespace Korva
