/*
 * Sets up what the rest of the driver leans on: the constructor opens the log, sets the driver
 * properties and registers the message package, and CreateEnvironment then makes environments that
 * are given this driver. The log is created first because the constructor's next steps already
 * write to it, and deleted last because the destructor logs too. GetDriverLog lends out that same
 * object, so its pointer is good only while the driver lives.
 */
#include "zevo/Core/DravoDriver.h"

#include "dsi/Diagnostics/DSILog.h"
#include "dsi/Diagnostics/DSIMessageSource.h"
#include "support/AttributeData.h"
#include "support/EncodingType.h"
#include "support/ScopeGuard.h"
#include "zevo/Core/DravoEnvironment.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/WebHDFS/DravoCurlLibrary.h"

namespace Korva
{
namespace Dravo
{
using Support::AttributeData;
using Support::korva_wstring;
using Support::ScopeGuard;

const char* const DRAVO_MESSAGES_FILE_NAME = "KorvaZevoODBCMessages";
const char* const DRAVO_LOG_FILE_NAME_POSTFIX = ".log";

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoDriver";
} // namespace

DravoDriver::DravoDriver(const korva_wstring& in_vendorName, const korva_wstring& in_driverName)
    : m_driverLog(nullptr)
{
    // The file is named after the driver: a driver name of "Zevo" gives "Zevo.log".
    m_driverLog =
        new DSI::DSILog(korva_wstring(in_driverName.GetAsPlatformString() + DRAVO_LOG_FILE_NAME_POSTFIX));
    // A constructor that throws never has its destructor run, so this guard frees the log if a
    // step below fails. Once Dismiss is reached, the destructor is the one to delete it.
    ScopeGuard undo([this]() { delete m_driverLog; });
    m_driverLog->LogFunctionEntrance(NS, CLS, "DravoDriver");
    SetDriverPropertyValues(in_driverName);
    DSI::DSIMessageSource* source = static_cast<DSI::DSIMessageSource*>(GetMessageSource());
    source->RegisterMessages(DRAVO_MESSAGES_FILE_NAME, DRAVO_COMPONENT_ID);
    // With an empty vendor name the message source keeps the vendor name it already has.
    if (in_vendorName.GetLength() > 0)
    {
        source->SetVendorName(in_vendorName);
    }
    undo.Dismiss();
    // libcurl is loaded and initialised by the first WebHDFS request (DravoCurlLibrary), not here.
}

DravoDriver::~DravoDriver()
{
    m_driverLog->LogFunctionEntrance(NS, CLS, "~DravoDriver");
    DravoCurlLibrary::CleanUp();
    delete m_driverLog;
}

DSI::IEnvironment* DravoDriver::CreateEnvironment()
{
    m_driverLog->LogFunctionEntrance(NS, CLS, "CreateEnvironment");
    return new DravoEnvironment(this);
}

Support::ILogger* DravoDriver::GetDriverLog()
{
    return m_driverLog;
}

void DravoDriver::SetDriverPropertyValues(const korva_wstring& in_driverName)
{
    SetProperty(DSI::DSI_DRIVER_NAME,
                AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_driverName)));
    SetProperty(DSI::DSI_DRIVER_VER,
                AttributeData::MakeNewWStringAttributeData(new korva_wstring(DRAVO_DRIVER_VERSION)));
    SetProperty(DSI::DSI_DATABASE_CHAR_ENCODING, AttributeData::MakeNewInt16AttributeData(Support::ENC_UTF8));
    SetProperty(DSI::DSI_DATABASE_WCHAR_ENCODING,
                AttributeData::MakeNewInt16AttributeData(Support::ENC_UTF16_LE));
    // An exact numeric's text keeps the zero before its point (0.5, -0.0100), as applications'
    // number parsers and SQL literals expect.
    SetProperty(DSI::DSI_KEEP_NUMSTRING_LEADING_ZERO, AttributeData::MakeNewUInt32AttributeData(1));
}
} // namespace Dravo
} // namespace Korva
