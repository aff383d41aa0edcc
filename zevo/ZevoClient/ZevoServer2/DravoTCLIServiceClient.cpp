/*
 * Turns the server's statuses into driver errors and sets up the statement runner for the
 * ZevoServer2 protocol by giving its base class a wire built on the caller's session. The status
 * functions are static and hold no state, so the fetcher uses them without a client. A status that
 * is not plain success is written out as one text, logged at DEBUG and then raised, with the
 * server's message when there is one and with the whole text when there is none.
 */
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceWire.h"

namespace Korva
{
namespace Dravo
{
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTCLIServiceClient";

// The generated name of a status code; a code the IDL does not name, by its number.
std::string StatusCodeName(int in_code)
{
    // The lookup is by plain integer because a reply can carry a number that the generated table
    // lacks; 99, if absent there, prints as STATUS_CODE_99 instead of failing while an error is
    // being reported.
    const auto it = CLI::_TStatusCode_VALUES_TO_NAMES.find(in_code);
    if (it != CLI::_TStatusCode_VALUES_TO_NAMES.end())
    {
        return it->second;
    }
    return "STATUS_CODE_" + std::to_string(in_code);
}
} // namespace

// The session pointer is moved on into the wire, so in_session is empty once the base class is
// built and must not be read in the body.
DravoTCLIServiceClient::DravoTCLIServiceClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                               Support::IWarningListener& in_warningListener,
                                               Support::IWarningListener* in_statementWarningListener,
                                               IDravoTransportFactory& in_factory,
                                               std::shared_ptr<DravoTCLIServiceSession> in_session)
    : DravoStatementRunner(
          in_log, in_settings, in_warningListener, in_statementWarningListener, false,
          std::make_unique<DravoTCLIServiceWire>(in_log, in_settings, in_factory, std::move(in_session)))
{
}

std::string DravoTCLIServiceClient::LogTStatusToString(const CLI::TStatus& in_status)
{
    std::string text = "TStatus.statusCode=" + StatusCodeName(in_status.statusCode);
    text += " TStatus.infoMessages=";
    for (const std::string& message : in_status.infoMessages)
    {
        text += "\"" + message + "\"";
    }
    text += " TStatus.sqlState=" + in_status.sqlState;
    text += " TStatus.errorCode=" + std::to_string(in_status.errorCode);
    text += " TStatus.errorMessage=\"" + in_status.errorMessage + "\"";
    // A field the server left out still prints its default above, so the flags are what tells an
    // errorCode of 0 that was sent from one that never came.
    auto flag = [](bool in_set) { return in_set ? "true" : "false"; };
    text += std::string(" TStatus.__isset.errorCode: ") + flag(in_status.__isset.errorCode);
    text += std::string(" TStatus.__isset.errorMessage: ") + flag(in_status.__isset.errorMessage);
    text += std::string(" TStatus.__isset.infoMessages: ") + flag(in_status.__isset.infoMessages);
    text += std::string(" TStatus.__isset.sqlState: ") + flag(in_status.__isset.sqlState);
    return text;
}

void DravoTCLIServiceClient::ThrowOnNotSuccess(const CLI::TStatus& in_status, const std::string& in_operation,
                                               Support::ILogger& in_log)
{
    // SUCCESS_WITH_INFO_STATUS does not pass here: a caller that accepts it has to look at the
    // code itself before calling.
    if (in_status.statusCode == CLI::TStatusCode::SUCCESS_STATUS)
    {
        return;
    }
    const std::string text = LogTStatusToString(in_status);
    in_log.LogDebug(NS, CLS, "ThrowOnNotSuccess", "Zevo operation %s returned non-SUCCESS status: %s",
                    in_operation.c_str(), text.c_str());
    if (!in_status.errorMessage.empty())
    {
        // The server's syntax and semantic errors (its SQL state of class 42) are the
        // application's to mend: 42000 with the server's own words.
        const bool isSyntaxOrAccessError =
            in_status.sqlState.size() == 5 && in_status.sqlState.compare(0, 2, "42") == 0;
        // The class is taken from the first two characters of a full five-character state: 42S02
        // gives DIAG_42000, while 08S01, a bare 42 or an empty state gives DIAG_HY000.
        throw ErrorException(isSyntaxOrAccessError ? Support::DIAG_42000 : Support::DIAG_HY000,
                             DRAVO_COMPONENT_ID, korva_wstring("DravoTCLIServiceClientStatusError"),
                             {korva_wstring(std::to_string(in_status.errorCode)),
                              DravoUtils::FromUTF8(in_status.errorMessage)},
                             -1, -1);
    }
    // Without a message the operation's name and the status text are all there is to tell, so both
    // go into the error.
    ThrowDravoError("ErrorFromZevoWithEmptyErrorMsg", {DravoUtils::FromUTF8(in_operation + " " + text)});
}
} // namespace Dravo
} // namespace Korva
