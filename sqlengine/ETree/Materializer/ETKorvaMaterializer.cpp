#include "SQLEngine/ETree/ETKorvaMaterializer.h"

#include "../../Execution/ETRowStoreErrors.h"
#include "ETArithmeticExprMaterializer.h"
#include "ETDmlMaterializer.h"
#include "SQLEngine/AETree/AEAdd.h"
#include "SQLEngine/AETree/AEColumn.h"
#include "SQLEngine/AETree/AEDefault.h"
#include "SQLEngine/AETree/AEDivide.h"
#include "SQLEngine/AETree/AEIntervalLiteral.h"
#include "SQLEngine/AETree/AELiteral.h"
#include "SQLEngine/AETree/AEMultiply.h"
#include "SQLEngine/AETree/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/AENegate.h"
#include "SQLEngine/AETree/AEParameter.h"
#include "SQLEngine/AETree/AERename.h"
#include "SQLEngine/AETree/AEScalarFn.h"
#include "SQLEngine/AETree/AESetClause.h"
#include "SQLEngine/AETree/AESubtract.h"
#include "SQLEngine/AETree/AETable.h"
#include "SQLEngine/AETree/AETableConstructor.h"
#include "SQLEngine/AETree/AEValueList.h"
#include "SQLEngine/AETree/AEValueSubQuery.h"
#include "SQLEngine/DSIExtExecutorContext.h"
#include "SQLEngine/ETree/ETBooleanTrue.h"
#include "SQLEngine/ETree/ETCachedTable.h"
#include "SQLEngine/ETree/ETColumnRef.h"
#include "SQLEngine/ETree/ETConvert.h"
#include "SQLEngine/ETree/ETConvertFactory.h"
#include "SQLEngine/ETree/ETDefault.h"
#include "SQLEngine/ETree/ETDummyTable.h"
#include "SQLEngine/ETree/ETLiteral.h"
#include "SQLEngine/ETree/ETLiteralFactory.h"
#include "SQLEngine/ETree/ETMaterializerUtils.h"
#include "SQLEngine/ETree/ETNull.h"
#include "SQLEngine/ETree/ETParameter.h"
#include "SQLEngine/ETree/ETScalarFn.h"
#include "SQLEngine/ETree/ETScalarFnFactory.h"
#include "SQLEngine/ETree/ETTable.h"
#include "SQLEngine/ETree/ETTableConstructor.h"
#include "SQLEngine/ETree/ETValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "SQLEngine/SESqlError.h"
#include "SQLEngine/SESqlErrorException.h"
#include "support/AttributeData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_KORVA_SOURCE = "ETree/ETKorvaMaterializer";

// A node kind whose execution operators the engine does not have yet.
[[noreturn]] void ThrowETNotSupportedYet()
{
    throw SESqlErrorException(SESqlError(SE_ERR_FEATURE_NOT_SUPPORTED));
}
// A data-engine switch holds exactly "Y" (an upper-case Y only).
bool IsETEngineSwitchOn(DSIExtExecutorContext* in_context, DSIExtDataEnginePropertyKey in_key)
{
    const Support::korva_wstring* value =
        in_context->GetDataEngineContext()->GetProperty(in_key)->GetWStringValue();
    return (nullptr != value) && value->IsEqual(Support::korva_wstring("Y"), true);
}
} // namespace

ETKorvaMaterializer::ETKorvaMaterializer(DSIExtExecutorContext* in_context) : ETMaterializer(in_context) {}

ETKorvaMaterializer::~ETKorvaMaterializer() {}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeAnd(AEAnd*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeBooleanTrue(AEBooleanTrue* in_node)
{
    return Support::AutoPtr<ETBooleanExpr>(new ETBooleanTrue());
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeComparison(AEComparison*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeExistsPredicate(AEExistsPredicate*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeInPredicate(AEInPredicate*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeLikePredicate(AELikePredicate*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeNot(AENot*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeNullPredicate(AENullPredicate*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeOr(AEOr*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETBooleanExpr> ETKorvaMaterializer::MaterializeQuantifiedComparison(AEQuantifiedComparison*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeAggregate(AEAggregate*,
                                                                             IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeCrossJoin(AECrossJoin*,
                                                                             IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeDistinct(AEDistinct*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeDummyTable(AEDummyTable* in_node,
                                                                              IPushDownContainer*)
{
    return Support::AutoPtr<ETRelationalExpr>(new ETDummyTable());
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeExcept(AEExcept* in_node,
                                                                          IPushDownContainer*)
{
    PSThrow::InvalidOperation("MaterializeExcept", ET_KORVA_SOURCE, __LINE__);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeIntersect(AEIntersect* in_node,
                                                                             IPushDownContainer*)
{
    PSThrow::InvalidOperation("MaterializeIntersect", ET_KORVA_SOURCE, __LINE__);
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeJoin(AEJoin*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeProject(AEProject*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeSelect(AESelect*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeSort(AESort*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeSubQuery(AESubQuery*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeTable(AETable* in_node,
                                                                         IPushDownContainer*)
{
    Support::AutoPtr<ETRelationalExpr> table;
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
    Support::AutoPtr<ETRelationalExpr> row(
        new ETTableConstructor(MaterializeValueList(in_node->GetOperand())));
    in_node->SetMaterializedExpr(row.Get());
    return row;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeTop(AETop*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeTopNSort(AETopNSort*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeUnion(AEUnion*, IPushDownContainer*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeAdd(AEAdd* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_ADD);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeAggrFunction(AEAggrFunction*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeColumn(AEColumn* in_node)
{
    ETRelationalExpr* source = in_node->GetMaterializedRelationalExpr();
    if ((nullptr == source) && (nullptr != in_node->GetNamedRelationalExpr()))
    {
        source = in_node->GetNamedRelationalExpr()->GetMaterializedExpr();
    }
    if (nullptr == source)
    {
        ThrowETLogicError(ET_KORVA_SOURCE, __LINE__);
    }
    return Support::SharedPtr<ETValueExpr>(
        new ETColumnRef(source, in_node->GetColumnNum(), in_node->IsOuterRef()));
}

Support::SharedPtr<ETValueExpr>
ETKorvaMaterializer::MaterializeCountStarAggrFunction(AECountStarAggrFunction*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeDefault(AEDefault* in_node)
{
    Support::SharedPtr<ETValueExpr> node(new ETDefault());
    in_node->SetMaterializedExpr(node.Get());
    return node;
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeDivide(AEDivide* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_DIVIDE);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeLiteral(AELiteral* in_node)
{
    return Support::SharedPtr<ETValueExpr>(ETLiteralFactory::MakeNewLiteral(
        in_node->GetLiteralValue(), in_node->GetMetadata(), m_executorContext->GetWarningListener()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeIntervalLiteral(AEIntervalLiteral* in_node)
{
    return Support::SharedPtr<ETValueExpr>(ETLiteralFactory::MakeNewLiteral(
        in_node->GetLiteralValue(), in_node->GetMetadata(), m_executorContext->GetWarningListener()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeMultiply(AEMultiply* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_MULTIPLY);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeNegate(AENegate* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeNull(AENull* in_node)
{
    return Support::SharedPtr<ETValueExpr>(new ETNull());
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeParameter(AEParameter* in_node)
{
    korva_uint32 length = 0;
    const void* input = in_node->GetInputData(length);
    return Support::SharedPtr<ETValueExpr>(
        new ETParameter(input, length, in_node->UseDefaultValue(), in_node->GetOutputData()));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeProxyColumn(AEProxyColumn*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeRename(AERename* in_node)
{
    return MaterializeValueExpr(in_node->GetOperand());
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeScalarFn(AEScalarFn* in_node)
{
    const SEScalarFnID id = in_node->GetScalarFnID();
    if ((SE_FN_CONVERT == id) || (SE_FN_CAST == id))
    {
        // Only the type code decides: the consumer asks for the function's own type.
        AEValueExpr* argument = in_node->GetArguments()->GetChild(0)->GetAsValueExpr();
        Support::SharedPtr<ETValueExpr> node(MaterializeValueExpr(argument));
        Support::SqlTypeMetadata* own = argument->GetMetadata();
        if (own->GetSqlType() == in_node->GetExpectedArgMetadata().at(0)->GetSqlType())
        {
            return node;
        }
        return Support::SharedPtr<ETValueExpr>(
            ETConvertFactory::MakeNewConvertNode(own, node, m_executorContext->GetWarningListener()));
    }
    Support::AutoPtr<ETValueList> arguments;
    if (in_node->HasArguments())
    {
        arguments = ETMaterializerUtils::MaterializeConvertedValueList(this, in_node->GetArguments(),
                                                                       in_node->GetExpectedArgMetadata());
    }
    return Support::SharedPtr<ETValueExpr>(
        ETScalarFnFactory::MakeNewScalarFn(in_node, m_executorContext->GetDataEngineContext(), arguments));
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSearchedCase(AESearchedCase*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSearchedWhenClause(AESearchedWhenClause*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSimpleCase(AESimpleCase*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSimpleWhenClause(AESimpleWhenClause*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeSubtract(AESubtract* in_node)
{
    return ETArithmeticExprMaterializer(this).Materialize(in_node, SE_ARITH_SUBTRACT);
}

Support::SharedPtr<ETValueExpr> ETKorvaMaterializer::MaterializeValueSubQuery(AEValueSubQuery* in_node)
{
    // An independent subtree gets a materializer of its own.
    ETKorvaMaterializer materializer(m_executorContext);
    Support::AutoPtr<ETRelationalExpr> subQuery(
        materializer.MaterializeRelationalExpr(in_node->GetOperand(), nullptr));
    Support::SharedPtr<ETValueExpr> node(
        new ETValueSubQuery(subQuery, in_node->GetMetadata(), in_node->IsCorrelated()));
    in_node->SetMaterializedExpr(node.Get());
    return node;
}

Support::AutoPtr<ETRelationalExpr> ETKorvaMaterializer::MaterializeProcedure(AEProcedure*)
{
    ThrowETNotSupportedYet();
}

Support::SharedPtr<ETSetClause> ETKorvaMaterializer::MaterializeSetClause(AESetClause* in_node)
{
    return ETDmlMaterializer(this).Materialize(in_node);
}
} // namespace SQLEngine
} // namespace Korva
