/*
 * Gives one-operand value nodes their default behaviour: the size, type, nullability, collation
 * and similar properties shown here are those of the operand. Each getter goes through
 * RequireOperand, which raises an error when the operand is missing, and then asks the operand the
 * same question. A derived class whose result differs from its operand in one of these has to
 * override that getter.
 */
#include "SQLEngine/AETree/Value/AEUnaryValueExpr.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Value/AEUnaryValueExpr";
}

AEUnaryValueExpr::AEUnaryValueExpr(Support::SharedPtr<AEValueExpr> in_operand) : AEUnaryExprT(in_operand) {}

AEUnaryValueExpr::AEUnaryValueExpr() : AEUnaryExprT() {}

AEUnaryValueExpr::AEUnaryValueExpr(const AEUnaryValueExpr& in_other) : AEUnaryExprT(in_other) {}

AEUnaryValueExpr::~AEUnaryValueExpr() {}

// Never returns null, so callers can dereference the result at once. The caller passes its own
// name and __LINE__, because __LINE__ taken in here would report the same place for every getter.
AEValueExpr* AEUnaryValueExpr::RequireOperand(const char* in_operation, int in_line)
{
    AEValueExpr* operand = GetOperand();
    if (nullptr == operand)
    {
        PSThrow::InvalidOperation(in_operation, SOURCE_PATH, in_line);
    }
    return operand;
}

korva_uint32 AEUnaryValueExpr::GetColumnSize()
{
    return RequireOperand("GetColumnSize", __LINE__)->GetColumnSize();
}

DSI::DSISearchable AEUnaryValueExpr::GetSearchable()
{
    return RequireOperand("GetSearchable", __LINE__)->GetSearchable();
}

Support::SqlTypeMetadata* AEUnaryValueExpr::GetMetadata()
{
    return RequireOperand("GetMetadata", __LINE__)->GetMetadata();
}

DSI::DSIColumnMetadata* AEUnaryValueExpr::GetColumnMetadata()
{
    return RequireOperand("GetColumnMetadata", __LINE__)->GetColumnMetadata();
}

bool AEUnaryValueExpr::IsAutoUnique()
{
    return RequireOperand("IsAutoUnique", __LINE__)->IsAutoUnique();
}

bool AEUnaryValueExpr::IsCaseSensitive()
{
    return RequireOperand("IsCaseSensitive", __LINE__)->IsCaseSensitive();
}

DSI::DSINullable AEUnaryValueExpr::IsNullable()
{
    return RequireOperand("IsNullable", __LINE__)->IsNullable();
}

korva_int32 AEUnaryValueExpr::GetCollatingCoercibility()
{
    return RequireOperand("GetCollatingCoercibility", __LINE__)->GetCollatingCoercibility();
}

// The reference comes from the operand, so it should not be kept beyond the operand's life.
const DSI::DSICollatingSequence& AEUnaryValueExpr::GetCollatingSequence()
{
    return RequireOperand("GetCollatingSequence", __LINE__)->GetCollatingSequence();
}

} // namespace SQLEngine
} // namespace Korva
