#include "sqlengine/ETree/Value/ETParameter.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETParameter::ETParameter(const void* in_input, korva_uint32 in_length, bool in_isDefaultValue,
                         Support::SqlData* in_output)
    : m_hasInput(false), m_isDefaultValue(in_isDefaultValue), m_output(in_output)
{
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
    return io_request.WritePiece(m_input.data(), static_cast<korva_uint32>(m_input.size()));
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
