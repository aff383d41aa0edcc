#include "SQLEngine/ETree/ETConvert.h"

#include "SQLEngine/ETree/ETNodeVisitor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// A literal, or the negation of one.
bool IsETConvertConstant(ETValueExpr* in_operand)
{
    const ETNodeType type = in_operand->GetNodeType();
    if (ET_NT_LITERAL == type)
    {
        return true;
    }
    return (ET_NT_UNARY_ARITHMETIC_EXPR == type) && (1 == in_operand->GetChildCount()) &&
           (ET_NT_LITERAL == in_operand->GetChild(0)->GetNodeType());
}
} // namespace

ETConvert::ETConvert(Support::SqlTypeMetadata* in_sourceType, Support::SharedPtr<ETValueExpr> in_operand,
                     Support::IWarningListener* in_listener)
    : ETUnaryValueExpr(in_operand), m_sourceRequest(in_sourceType, true), m_listener(in_listener),
      m_isConstantOperand(IsETConvertConstant(in_operand.Get()))
{
    m_sourceRequest.SetMaxSize(-1);
}

ETConvert::~ETConvert() {}

void ETConvert::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitConvert(this);
}

ETNodeType ETConvert::GetNodeType() const
{
    return ET_NT_CONVERT;
}

Support::korva_wstring ETConvert::GetLogString() const
{
    return Support::korva_wstring("ETConvert");
}

void ETConvert::CheckResult(const Support::ConversionResult* in_result)
{
    if (nullptr != in_result)
    {
        Support::ConversionUtilities::CheckConversionResultUnsafe(m_listener, in_result);
    }
}

bool ETConvert::RetrieveData(ETDataRequest& io_request)
{
    Support::SqlData* target = io_request.GetSqlData();
    if (m_isConstantOperand && m_constant.m_isFilled)
    {
        CheckResult(m_constant.m_conversionResult.Get());
        if (m_constant.m_isNull)
        {
            target->SetNull(true);
            return false;
        }
        target->SetNull(false);
        target->SetLength(m_constant.m_length);
        if (0 < m_constant.m_length)
        {
            std::memcpy(target->GetBuffer(), m_constant.m_bytes.data(), m_constant.m_length);
        }
        return m_constant.m_hasMore;
    }

    Support::SqlData* source = m_sourceRequest.GetSqlData();
    source->SetNull(false);
    source->SetLength(0);
    m_sourceRequest.SetMaxSize(io_request.GetMaxSize());
    m_sourceRequest.SetOffset(io_request.GetOffset());
    const bool hasMore = m_operand->RetrieveData(m_sourceRequest);
    if (m_converter.IsNull())
    {
        m_converter =
            Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToSqlConverter(
                *source, *target, m_listener);
    }
    Support::AutoPtr<Support::ConversionResult> result(m_converter->Convert(*source, *target));
    if (m_isConstantOperand)
    {
        // Stored before the check, so a failing constant fails again on every later row.
        m_constant.m_isFilled = true;
        m_constant.m_conversionResult = result;
        m_constant.m_hasMore = hasMore;
        m_constant.m_isNull = target->IsNull();
        if (!m_constant.m_isNull)
        {
            m_constant.m_length = target->GetLength();
            const unsigned char* bytes = static_cast<const unsigned char*>(target->GetBuffer());
            m_constant.m_bytes.assign(bytes, bytes + m_constant.m_length);
        }
        CheckResult(m_constant.m_conversionResult.Get());
        return hasMore;
    }
    CheckResult(result.Get());
    return hasMore;
}
} // namespace SQLEngine
} // namespace Korva
