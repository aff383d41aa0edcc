// Connection strings as an application passes them to SQLDriverConnect, parsed and written back
// the way the driver completes them. A refused string is an answer; a crash is the fault.
#include "FuzzSupport.h"
#include "dsi/Data/DSITypes.h"
#include "odbc/ConnectionSettings/ConnectionSettingParser.h"
#include "support/ErrorException.h"

using Korva::ODBC::ConnectionSettingParser;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    Korva::DSI::DSIConnSettingRequestMap settings;
    Korva::DSI::DSIConnSettingRequestMap output;
    bool isDriverFirst = false;
    try
    {
        isDriverFirst = ConnectionSettingParser::ParseConnectionString(ZevoFuzz::Utf8Text(in_data, in_size),
                                                                       settings, output);
    }
    catch (const Korva::Support::ErrorException&)
    {
    }
    // Entries parsed before an error stay, and are written back like any others.
    ConnectionSettingParser::BuildConnectionString(output, isDriverFirst);
    for (const auto& entry : settings)
    {
        ConnectionSettingParser::FormatAttrValue(entry.second.GetWStringValue());
    }
    return 0;
}
