#include "SQLEngine/AETree/Boolean/AEComparison.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/AETree/Boolean/AEPredicateTypes.h"
#include "sqlengine/ICoercionHandler.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
const char* const COMPARISON_SOURCE_PATH = "AETree/Boolean/AEComparison";
}

AEComparison::AEComparison(ICoercionHandler* in_coercionHandler, SEComparisonType in_comparisonOp,
                           AutoPtr<AEValueList> in_left, AutoPtr<AEValueList> in_right)
    : AEBinaryExprT(in_left, in_right), m_comparisonOp(in_comparisonOp)
{
    if (nullptr == in_coercionHandler)
    {
        PSThrow::InvalidArgument(COMPARISON_SOURCE_PATH, __LINE__);
    }
    InitializeMetadata(in_coercionHandler);
}

AEComparison::AEComparison(const AEComparison& in_other)
    : AEBinaryExprT(in_other), m_comparisonOp(in_other.m_comparisonOp)
{
    for (const Position& position : in_other.m_positions)
    {
        Position copy;
        copy.m_metadata.reset(AEUtils::CloneMetadata(*position.m_metadata).Detach());
        copy.m_columnMetadata.reset(new DSI::DSIColumnMetadata(*position.m_columnMetadata));
        m_positions.push_back(std::move(copy));
    }
}

AEComparison::~AEComparison() {}

void AEComparison::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitComparison(this);
}

AEComparison* AEComparison::Clone() const
{
    return new AEComparison(*this);
}

korva_wstring AEComparison::GetLogString() const
{
    return korva_wstring("AEComparison: ") +
           AEPredicateTypes::ComparisonOpName(m_comparisonOp, COMPARISON_SOURCE_PATH);
}

SqlTypeMetadata* AEComparison::GetPositionMetadata(korva_uint32 in_position)
{
    if (0 == in_position)
    {
        return GetMetadata();
    }
    if (in_position >= GetRowWidth())
    {
        PSThrow::InvalidArgument(COMPARISON_SOURCE_PATH, __LINE__);
    }
    return m_positions[in_position - 1].m_metadata.get();
}

DSI::DSIColumnMetadata* AEComparison::GetPositionColumnMetadata(korva_uint32 in_position)
{
    if (0 == in_position)
    {
        return GetColumnMetadata();
    }
    if (in_position >= GetRowWidth())
    {
        PSThrow::InvalidArgument(COMPARISON_SOURCE_PATH, __LINE__);
    }
    return m_positions[in_position - 1].m_columnMetadata.get();
}

void AEComparison::InitializeMetadata(ICoercionHandler* in_coercionHandler)
{
    AEValueList* left = GetLeftOperand();
    AEValueList* right = GetRightOperand();
    const korva_uint32 width = left->GetChildCount();
    if ((0 == width) || (width != right->GetChildCount()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_COLUMNS_SET),
                                  {korva_wstring("comparison")});
    }
    // Each position is typed against its own partner: (i, v) = (1, 'x') compares v as text.
    m_positions.clear();
    for (korva_uint32 i = 0; i < width; ++i)
    {
        AEValueExpr* leftValue = left->GetChild(i)->GetAsValueExpr();
        AEValueExpr* rightValue = right->GetChild(i)->GetAsValueExpr();
        AutoPtr<SqlTypeMetadata> type(in_coercionHandler->CoerceComparisonType(
            *leftValue->GetMetadata(), *rightValue->GetMetadata(), leftValue->GetColumnSize(),
            rightValue->GetColumnSize()));
        if (type.IsNull())
        {
            type = AEMetadataUtils::CoerceComparisonType(leftValue, rightValue);
        }
        AutoPtr<DSI::DSIColumnMetadata> description = AEPredicateTypes::CoerceColumnMetadata(
            *in_coercionHandler, *type, *leftValue->GetColumnMetadata(), *rightValue->GetColumnMetadata());
        if (0 == i)
        {
            SetMetadata(type.Detach());
            SetColumnMetadata(description.Detach());
            continue;
        }
        Position position;
        position.m_metadata.reset(type.Detach());
        position.m_columnMetadata.reset(description.Detach());
        m_positions.push_back(std::move(position));
    }
}

} // namespace SQLEngine
} // namespace Korva
