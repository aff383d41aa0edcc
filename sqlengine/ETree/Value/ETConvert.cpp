#include "sqlengine/ETree/Value/ETConvert.h"

#include "sqlengine/ETree/ETNodeVisitor.h"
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
    if ((nullptr != in_result) &&
        !(m_roundsSilently && (Support::CONV_FRACTIONAL_TRUNCATION == in_result->GetConversionResult())))
    {
        Support::ConversionUtilities::CheckConversionResultUnsafe(m_listener, in_result);
    }
}

void ETConvert::ConvertWhole(Support::SqlData* io_target)
{
    m_held.m_isFilled = false;
    Support::SqlData* source = m_sourceRequest.GetSqlData();
    source->SetNull(false);
    source->SetLength(0);
    m_sourceRequest.SetOffset(0);
    m_sourceRequest.SetMaxSize(-1);
    m_operand->RetrieveData(m_sourceRequest);
    if (m_converter.IsNull())
    {
        m_converter =
            Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToSqlConverter(
                *source, *io_target, m_listener);
    }
    Support::AutoPtr<Support::ConversionResult> result(m_converter->Convert(*source, *io_target));
    m_held.m_isNull = io_target->IsNull();
    if (m_held.m_isNull)
    {
        m_held.m_bytes.clear();
    }
    else
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(io_target->GetBuffer());
        m_held.m_bytes.assign(bytes, bytes + io_target->GetLength());
    }
    if (m_isConstantOperand)
    {
        // Held before the check, so a failing constant fails again on every later row.
        m_held.m_isFilled = true;
        m_held.m_conversionResult = result;
        CheckResult(m_held.m_conversionResult.Get());
        return;
    }
    CheckResult(result.Get());
    m_held.m_isFilled = true;
}

bool ETConvert::RetrieveData(ETDataRequest& io_request)
{
    Support::SqlData* target = io_request.GetSqlData();
    const bool isLaterPiece = m_held.m_isFilled && (0 < io_request.GetOffset());
    if (!isLaterPiece)
    {
        if (m_isConstantOperand && m_held.m_isFilled)
        {
            CheckResult(m_held.m_conversionResult.Get());
        }
        else
        {
            ConvertWhole(target);
        }
    }
    if (m_held.m_isNull)
    {
        target->SetNull(true);
        return false;
    }
    return io_request.WritePiece(m_held.m_bytes.data(), static_cast<korva_uint32>(m_held.m_bytes.size()));
}
} // namespace SQLEngine
} // namespace Korva
