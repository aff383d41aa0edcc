#include "dsi/Diagnostics/DSIMessageSource.h"

#include "dsi/Diagnostics/DSIMessageManager.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"

#include <exception>
#include <limits>

using namespace Korva::Support;

namespace Korva
{
namespace DSI
{
namespace
{
const char LOG_NAMESPACE[] = "Korva::DSI";
const char LOG_CLASS[] = "DSIMessageSource";
// The placeholder warnings have always been logged under this spelling.
const char LOG_FUNCTION_WARNINGS[] = "GetParmeterizedMessage";
const char LOG_FUNCTION_ERRORS[] = "GetParameterizedMessage";

const char PREVIOUS_ERROR_FORMAT[] =
    "Previous error occurred while generating the parameterized error message "
    "for error message \"%s\" with arguments %s.";

// "[" then each parameter in double quotes, separated by ", ", then "]".
std::string MessageParamsToString(const std::vector<korva_wstring>& in_params)
{
    std::string result = "[";
    for (std::size_t i = 0; i < in_params.size(); ++i)
    {
        if (0 != i)
        {
            result += ", ";
        }
        result += "\"" + in_params[i].GetAsPlatformString() + "\"";
    }
    result += "]";
    return result;
}
} // namespace

DSIMessageSource::DSIMessageSource(bool in_useVendorPrefix)
    : m_messageManager(new DSIMessageManager(in_useVendorPrefix))
{
    SetVendorName(korva_wstring("Korva"));
}

DSIMessageSource::~DSIMessageSource() {}

void DSIMessageSource::LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                                   korva_int32 in_componentId, korva_wstring& out_text)
{
    korva_int32 nativeErrorCode = 0;
    LoadMessage(in_locale, in_key, in_componentId, out_text, nativeErrorCode);
}

void DSIMessageSource::LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                                   korva_int32 in_componentId, korva_wstring& out_text,
                                   korva_int32& out_nativeErrorCode)
{
    m_messageManager->GetErrorMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
}

void DSIMessageSource::LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                                   korva_int32 in_componentId, const std::vector<korva_wstring>& in_params,
                                   korva_wstring& out_text)
{
    korva_int32 nativeErrorCode = 0;
    LoadMessage(in_locale, in_key, in_componentId, in_params, out_text, nativeErrorCode);
}

void DSIMessageSource::LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                                   korva_int32 in_componentId, const std::vector<korva_wstring>& in_params,
                                   korva_wstring& out_text, korva_int32& out_nativeErrorCode)
{
    m_messageManager->GetErrorMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
    // Diagnostic texts (native code -1) are not messages and keep any "%" they hold.
    if (-1 != out_nativeErrorCode)
    {
        out_text = GetParameterizedMessage(out_text, in_params);
    }
}

void DSIMessageSource::RegisterMessages(const std::string& in_packageName, korva_int32 in_componentId)
{
    m_messageManager->RegisterMessages(in_packageName, std::vector<korva_int32>(1, in_componentId));
}

void DSIMessageSource::RegisterMessages(const std::string& in_packageName,
                                        const std::vector<korva_int32>& in_componentIds)
{
    m_messageManager->RegisterMessages(in_packageName, in_componentIds);
}

void DSIMessageSource::SetVendorName(const korva_wstring& in_vendorName)
{
    m_messageManager->SetVendorName(in_vendorName);
}

korva_int32 DSIMessageSource::GetParameterIndex(const korva_wstring& in_text, korva_int32 in_position,
                                                korva_int32& out_first, korva_int32& out_second)
{
    static const korva_wstring percent("%");

    out_first = in_text.Find(percent, in_position);
    out_second = (-1 == out_first) ? -1 : in_text.Find(percent, out_first + 1);
    if (-1 == out_second)
    {
        return -1;
    }

    korva_int64 number = 0;
    try
    {
        number = NumberConverter::ConvertWStringToInt32(
            in_text.Substr(out_first + 1, out_second - out_first - 1), true);
    }
    catch (const ErrorException&)
    {
        return -1;
    }
    // Every index below -1 is out of range alike; keep the smallest one representable.
    korva_int64 index = number - 1;
    if (index < std::numeric_limits<korva_int32>::min())
    {
        index = std::numeric_limits<korva_int32>::min();
    }
    return static_cast<korva_int32>(index);
}

korva_wstring DSIMessageSource::GetParameterizedMessage(const korva_wstring& in_text,
                                                        const std::vector<korva_wstring>& in_params)
{
    // Until the driver is registered there is no log for the warnings: leave the text as it is.
    IDriver* driver = DSIDriverSingleton::GetDSIDriver();
    if (nullptr == driver)
    {
        return in_text;
    }
    ILogger* log = driver->GetDriverLog();

    try
    {
        std::string identification;
        korva_int32 closing = in_text.Find(korva_wstring(")"), 0);
        if (-1 != closing)
        {
            identification = in_text.Substr(0, closing + 1).GetAsPlatformString();
        }

        const korva_int32 paramCount = static_cast<korva_int32>(in_params.size());
        std::vector<bool> used(in_params.size(), false);
        korva_wstring result("");
        korva_int32 position = 0;
        while (-1 != position)
        {
            korva_int32 first = -1;
            korva_int32 second = -1;
            korva_int32 index = GetParameterIndex(in_text, position, first, second);
            if (-1 == second)
            {
                result += in_text.Substr(position);
                position = -1;
            }
            else if ((0 <= index) && (index < paramCount))
            {
                result += in_text.Substr(position, first - position);
                result += in_params[index];
                if (used[index] && (nullptr != log))
                {
                    log->LogWarning(
                        LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_WARNINGS,
                        "The parameter with index = %i has been used multiple times in error        "
                        "                     message %s\n.",
                        index, identification.c_str());
                }
                used[index] = true;
                position = second + 1;
            }
            else if (-1 == index)
            {
                // Not a placeholder: the second "%" may still open the next one.
                result += in_text.Substr(position, second - position);
                position = second;
            }
            else
            {
                result += in_text.Substr(position, second + 1 - position);
                if (nullptr != log)
                {
                    log->LogWarning(LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_WARNINGS,
                                    "The parameter with index = %i is out of range in error message %s\n.",
                                    index, identification.c_str());
                }
                position = second + 1;
            }
        }

        for (korva_int32 i = 0; (i < paramCount) && (nullptr != log); ++i)
        {
            if (!used[i])
            {
                log->LogWarning(LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_WARNINGS,
                                "The parameter with index = %i has not been used in error message %s\n.", i,
                                identification.c_str());
            }
        }
        return result;
    }
    catch (const ErrorException& e)
    {
        if (nullptr != log)
        {
            try
            {
                log->LogError(LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_ERRORS, "ErrorException thrown: \"%s\".",
                              e.GetMessageKeyOrText().GetAsPlatformString().c_str());
                log->LogError(LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_ERRORS, PREVIOUS_ERROR_FORMAT,
                              in_text.GetAsPlatformString().c_str(),
                              MessageParamsToString(in_params).c_str());
            }
            catch (...)
            {
                // The text is still returned when even the log fails.
            }
        }
    }
    catch (const std::exception& e)
    {
        if (nullptr != log)
        {
            try
            {
                log->LogError(LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_ERRORS, "%s", e.what());
                log->LogError(LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_ERRORS, PREVIOUS_ERROR_FORMAT,
                              in_text.GetAsPlatformString().c_str(),
                              MessageParamsToString(in_params).c_str());
            }
            catch (...)
            {
            }
        }
    }
    catch (...)
    {
        if (nullptr != log)
        {
            try
            {
                log->LogError(
                    LOG_NAMESPACE, LOG_CLASS, LOG_FUNCTION_ERRORS,
                    "Unknown error occurred while generating the parameterized error message for error "
                    "message \"%s\" with arguments %s.",
                    in_text.GetAsPlatformString().c_str(), MessageParamsToString(in_params).c_str());
            }
            catch (...)
            {
            }
        }
    }
    return in_text;
}
} // namespace DSI
} // namespace Korva
