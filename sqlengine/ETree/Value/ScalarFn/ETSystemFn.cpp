#include "sqlengine/ETree/Value/ScalarFn/ETSystemFn.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringUnits.h"
#include "support/AttributeData.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

ETConnectionTextFn::ETConnectionTextFn(DSIExtDataEngineContext* in_context, korva_int32 in_key)
{
    if (nullptr == in_context)
    {
        PSThrow::InvalidArgument("ETree/Value/ETConnectionTextFn", __LINE__);
    }
    const Support::AttributeData* value =
        in_context->GetProperty(static_cast<DSI::DSIConnPropertyKey>(in_key));
    const korva_wstring* text = value->GetWStringValue();
    if (nullptr != text)
    {
        m_text = *text;
    }
}

bool ETConnectionTextFn::RetrieveData(ETDataRequest& io_request)
{
    return ETStringUnits<korva_wstring>::Write(m_text, io_request);
}

ETDatabaseFn::ETDatabaseFn(DSIExtDataEngineContext* in_context)
    : ETConnectionTextFn(in_context, DSI::DSI_CONN_CURRENT_CATALOG)
{
}

korva_wstring ETDatabaseFn::GetLogString() const
{
    return korva_wstring("ETDatabaseFn");
}

ETUserFn::ETUserFn(DSIExtDataEngineContext* in_context) : ETConnectionTextFn(in_context, DSI::DSI_USER_NAME)
{
}

korva_wstring ETUserFn::GetLogString() const
{
    return korva_wstring("ETUserFn");
}

ETIfNullFn::ETIfNullFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                       Support::AutoPtr<ETValueList> in_args)
    : ETBinaryFnT<unsigned char, unsigned char>(in_argTypes, in_args)
{
    GetArgRequest(0).SetMaxSize(0);
}

korva_wstring ETIfNullFn::GetLogString() const
{
    return korva_wstring("ETIfNullFn");
}

bool ETIfNullFn::RetrieveData(ETDataRequest& io_request)
{
    ETDataRequest& probe = GetArgRequest(0);
    probe.GetSqlData()->SetNull(false);
    GetArgNode(0)->RetrieveData(probe);
    if (probe.GetSqlData()->IsNull())
    {
        return GetArgNode(1)->RetrieveData(io_request);
    }
    return GetArgNode(0)->RetrieveData(io_request);
}

korva_wstring ETNullFn::GetLogString() const
{
    return korva_wstring("ETNullFn");
}

bool ETNullFn::RetrieveData(ETDataRequest& io_request)
{
    io_request.GetSqlData()->SetNull(true);
    return false;
}

} // namespace SQLEngine
} // namespace Korva
