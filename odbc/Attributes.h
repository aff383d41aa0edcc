// The common base of the handles' attribute stores: it owns the values, turns an application's
// attribute value into an AttributeData and back into the application's buffer, and tells its
// listeners about every change.
#ifndef KORVA_ODBC_ATTRIBUTES_H
#define KORVA_ODBC_ATTRIBUTES_H

#include "odbc/IAttributeChangedListener.h"
#include "support/AttributeData.h"
#include "support/CriticalSection.h"

#include <sql.h>

#include <map>
#include <vector>

namespace Korva
{
namespace Support
{
class IWarningListener;
}

namespace ODBC
{
class Attributes : public IAttributeChangedListener
{
public:
    // The warning listener (not owned) receives truncation warnings of text values.
    explicit Attributes(Support::IWarningListener* in_warningListener);

    // Deletes every value; the listeners are not owned.
    ~Attributes() override;

    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    // Writes the attribute's value into the application's buffer.
    virtual void GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                              SQLINTEGER* out_stringLength) = 0;

    // Sets the attribute from the application's value.
    virtual void SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) = 0;

    // Removes the listener's one entry; an unknown listener is ignored.
    virtual void UnregisterListener(IAttributeChangedListener* in_listener);

    // Appends the listener unless it is already registered.
    void RegisterListener(IAttributeChangedListener* in_listener);

    // Calls every listener in registration order.
    void NotifyAttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length);

    // Writes a stored value into an application buffer by its type. Integers fill their own
    // width whatever the buffer length; text is written in the driver-manager encoding with
    // lengths in bytes, cut to fit with a 01004 warning.
    static void ExtractAttrData(Support::IWarningListener* in_warningListener,
                                const Support::AttributeData* in_data, SQLINTEGER in_bufferLength,
                                SQLPOINTER out_value, SQLINTEGER* out_stringLength);

    // A new value (owned by the caller) read from an application's attribute value; integers
    // arrive in the pointer itself, text as SQLWCHAR text with its length in bytes.
    static Support::AttributeData* MakeNewAttrData(SQLPOINTER in_value, Support::AttributeType in_type,
                                                   SQLINTEGER in_length);

protected:
    std::map<korva_int32, Support::AttributeData*> m_values;
    std::vector<IAttributeChangedListener*> m_listeners;
    Support::IWarningListener* m_warningListener;
    Support::CriticalSection m_criticalSection;
};
} // namespace ODBC
} // namespace Korva

#endif
