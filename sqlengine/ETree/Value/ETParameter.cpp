#include "sqlengine/ETree/Value/ETParameter.h"

#include "sqlengine/DSIExtParameterValue.h"

#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/SESqlEngineException.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// How much of a bound text an error quotes, in UTF-16 units.
const korva_int32 ET_PARAMETER_QUOTED_UNITS = 64;

// Whether values of the two types are held alike, so that the bytes of one are a value of the
// other: the same value kind (CHAR and VARCHAR, DECIMAL and NUMERIC count as one), and for text the
// same encoding.
bool IsETParameterLayoutAlike(const Support::SqlTypeMetadata& in_input,
                              const Support::SqlTypeMetadata& in_asked)
{
    if (DSIExtParameterValue::ValueKindOf(in_input.GetTDWType()) !=
        DSIExtParameterValue::ValueKindOf(in_asked.GetTDWType()))
    {
        return false;
    }
    const bool isText = in_input.IsCharacterType() || in_input.IsWideCharacterType();
    return !isText || (in_input.GetEncoding() == in_asked.GetEncoding());
}
} // namespace

ETParameter::ETParameter(const void* in_input, korva_uint32 in_length, bool in_isDefaultValue,
                         Support::SqlData* in_output)
    : ETParameter(in_input, in_length, in_isDefaultValue, in_output, nullptr, nullptr)
{
}

ETParameter::ETParameter(const void* in_input, korva_uint32 in_length, bool in_isDefaultValue,
                         Support::SqlData* in_output, Support::SqlTypeMetadata* in_inputType,
                         Support::IWarningListener* in_listener)
    : m_hasInput(false), m_isDefaultValue(in_isDefaultValue), m_output(in_output), m_listener(in_listener),
      m_convertedType(Support::TDW_UNASSIGNED), m_isConvertedNull(true)
{
    if (nullptr != in_inputType)
    {
        m_inputRequest.Attach(new ETDataRequest(in_inputType, true));
        m_inputRequest->SetMaxSize(-1);
    }
    SetInputData(in_input, in_length);
}

ETParameter::~ETParameter() {}

void ETParameter::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitParameter(this);
}

ETNodeType ETParameter::GetNodeType() const
{
    return ET_NT_PARAMETER;
}

korva_uint32 ETParameter::GetChildCount() const
{
    return 0;
}

ETNode* ETParameter::GetChild(korva_uint32)
{
    PSThrow::InvalidArgument("ETree/Value/ETParameter", __LINE__);
}

Support::korva_wstring ETParameter::GetLogString() const
{
    return Support::korva_wstring("ETParameter");
}

void ETParameter::Open() {}

void ETParameter::Close() {}

bool ETParameter::IsOpen() const
{
    return true;
}

bool ETParameter::RetrieveData(ETDataRequest& io_request)
{
    Support::SqlData* data = io_request.GetSqlData();
    if (!m_hasInput)
    {
        data->SetNull(true);
        return false;
    }
    if (m_inputRequest.IsNull() ||
        IsETParameterLayoutAlike(*m_inputRequest->GetSqlData()->GetMetadata(), *data->GetMetadata()))
    {
        return io_request.WritePiece(m_input.data(), static_cast<korva_uint32>(m_input.size()));
    }
    // A later piece comes from the value converted for the first.
    const korva_int32 asked = data->GetMetadata()->GetTDWType();
    if ((asked != m_convertedType) || (0 >= io_request.GetOffset()))
    {
        if (asked != m_convertedType)
        {
            ConvertInput(data);
        }
        if (!m_conversionResult.IsNull())
        {
            CheckConversion(*data->GetMetadata());
        }
    }
    if (m_isConvertedNull)
    {
        data->SetNull(true);
        return false;
    }
    return io_request.WritePiece(m_converted.data(), static_cast<korva_uint32>(m_converted.size()));
}

void ETParameter::CheckConversion(const Support::SqlTypeMetadata& in_asked)
{
    try
    {
        Support::ConversionUtilities::CheckConversionResultUnsafe(m_listener, m_conversionResult.Get());
    }
    catch (const Support::ErrorException& e)
    {
        const Support::SqlTypeMetadata& input = *m_inputRequest->GetSqlData()->GetMetadata();
        if ((Support::DIAG_22018 != e.GetStateKey()) ||
            !(input.IsCharacterType() || input.IsWideCharacterType()))
        {
            throw;
        }
        // A bound text read as a number (arithmetic beside one): the error names the text.
        Support::korva_wstring text(m_input.data(), static_cast<korva_int32>(m_input.size()),
                                    input.GetEncoding());
        if (text.GetLength() > ET_PARAMETER_QUOTED_UNITS)
        {
            text = text.Substr(0, ET_PARAMETER_QUOTED_UNITS) + Support::korva_wstring("...");
        }
        Support::korva_wstring typeName;
        DSI::DSITypeUtilities::GetDefaultTypeName(in_asked.GetSqlType(), typeName);
        throw SESqlEngineException(Support::DIAG_22018, Support::korva_wstring("MarkerTextIsNoNumber"),
                                   {text, typeName}, -1, -1);
    }
}

void ETParameter::ConvertInput(Support::SqlData* io_target)
{
    m_convertedType = Support::TDW_UNASSIGNED;
    m_conversionResult.Attach(nullptr);
    Support::SqlData* source = m_inputRequest->GetSqlData();
    m_inputRequest->SetOffset(0);
    m_inputRequest->SetMaxSize(-1);
    m_inputRequest->WritePiece(m_input.data(), static_cast<korva_uint32>(m_input.size()));
    m_converter =
        Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToSqlConverter(
            *source, *io_target, m_listener);
    m_conversionResult.Attach(m_converter->Convert(*source, *io_target));
    m_isConvertedNull = io_target->IsNull();
    m_converted.clear();
    if (!m_isConvertedNull)
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(io_target->GetBuffer());
        m_converted.assign(bytes, bytes + io_target->GetLength());
    }
    m_convertedType = io_target->GetMetadata()->GetTDWType();
}

ETParameter* ETParameter::GetAsParameter()
{
    return this;
}

const ETParameter* ETParameter::GetAsParameter() const
{
    return this;
}

bool ETParameter::IsDefaultValue() const
{
    return m_isDefaultValue;
}

void ETParameter::SetInputData(const void* in_input, korva_uint32 in_length)
{
    m_convertedType = Support::TDW_UNASSIGNED;
    m_hasInput = (nullptr != in_input);
    if (m_hasInput)
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(in_input);
        m_input.assign(bytes, bytes + in_length);
    }
    else
    {
        m_input.clear();
    }
}

} // namespace SQLEngine
} // namespace Korva
