// The message source of the driver: message keys to the texts an application reads.
#ifndef KORVA_DSI_DSIMESSAGESOURCE_H
#define KORVA_DSI_DSIMESSAGESOURCE_H

#include "support/AutoPtr.h"
#include "support/IMessageSource.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIMessageManager;

// The driver owns one; every diagnostic text of the process is looked up through it.
class DSIMessageSource : public Support::IMessageSource
{
public:
    // Sets the vendor name "Korva"; the data store's driver may replace it.
    explicit DSIMessageSource(bool in_useVendorPrefix);

    ~DSIMessageSource() override;

    DSIMessageSource(const DSIMessageSource&) = delete;
    DSIMessageSource& operator=(const DSIMessageSource&) = delete;

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, Support::korva_wstring& out_text) override;

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, Support::korva_wstring& out_text,
                     korva_int32& out_nativeErrorCode) override;

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, const std::vector<Support::korva_wstring>& in_params,
                     Support::korva_wstring& out_text) override;

    // A found text gets its "%n%" placeholders replaced by the parameters.
    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, const std::vector<Support::korva_wstring>& in_params,
                     Support::korva_wstring& out_text, korva_int32& out_nativeErrorCode) override;

    // Registers a package of the data store for component ids not registered yet.
    void RegisterMessages(const std::string& in_packageName, korva_int32 in_componentId);
    void RegisterMessages(const std::string& in_packageName, const std::vector<korva_int32>& in_componentIds);

    void SetVendorName(const Support::korva_wstring& in_vendorName);

    // Finds the next placeholder at or after in_position: out_first and out_second are the
    // positions of its two "%" (out_second -1 when there is none); the result is the
    // parameter index counted from 0, or -1 when the text between them is not a number.
    static korva_int32 GetParameterIndex(const Support::korva_wstring& in_text, korva_int32 in_position,
                                         korva_int32& out_first, korva_int32& out_second);

    // Replaces "%1%", "%2%" ... by the parameters; misused placeholders are logged as warnings
    // in the driver log. Without a registered driver, or when anything fails, the text stays.
    static Support::korva_wstring
    GetParameterizedMessage(const Support::korva_wstring& in_text,
                            const std::vector<Support::korva_wstring>& in_params);

private:
    Support::AutoPtr<DSIMessageManager> m_messageManager;
};
} // namespace DSI
} // namespace Korva

#endif
