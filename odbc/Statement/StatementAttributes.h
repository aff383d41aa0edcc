// The store behind SQLSetStmtAttr and SQLGetStmtAttr: keeps the ODBC-only statement attributes
// itself, maps the array and binding attributes onto the statement's descriptors, switches the
// application descriptors, and hands the other attributes to the data store's statement. It
// takes its first values from the connection's store and listens to it afterwards.
#ifndef KORVA_ODBC_STATEMENTATTRIBUTES_H
#define KORVA_ODBC_STATEMENTATTRIBUTES_H

#include "odbc/Attributes.h"
#include "support/KorvaTypes.h"

#include <map>

namespace Korva
{
namespace Support
{
class AttributeData;
}

namespace ODBC
{
class ConnectionAttributes;
class Descriptor;
class Statement;

class StatementAttributes : public Attributes
{
public:
    // Takes the defaults, then registers with the connection's store (neither is owned).
    StatementAttributes(Statement* in_statement, ConnectionAttributes* in_connectionAttributes);

    // Unregisters from the connection's store.
    ~StatementAttributes() override;

    // A statement attribute set on the connection: set here too, with all the checks.
    void AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length) override;

    // Writes the value into the application's buffer.
    void GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                      SQLINTEGER* out_stringLength) override;

    // Checks the id and value and stores the value where it is kept.
    void SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;

    // The current value of a kept, data-store or custom attribute (not owned by the caller).
    Support::AttributeData* GetAttribute(korva_int32 in_attribute);

    // SQL_ATTR_CURSOR_TYPE only forward-only; SQL_ATTR_CONCURRENCY only read-only;
    // SQL_ATTR_CURSOR_SENSITIVITY unspecified or insensitive; SQL_ATTR_USE_BOOKMARKS and
    // SQL_ATTR_CURSOR_SCROLLABLE only off; SQL_ATTR_ASYNC_ENABLE, SQL_ATTR_KEYSET_SIZE and
    // SQL_ATTR_SIMULATE_CURSOR only their defaults; anything else.
    static bool IsValueSupported(korva_int32 in_attribute, const Support::AttributeData* in_value);

    // The attributes whose only supported value is their default: another is HYC00.
    static bool IsOnlyItsDefault(korva_int32 in_attribute);

    // Whether the data store's statement has a custom property of that id.
    bool IsCustomAttribute(korva_int32 in_attribute);

    // HY092 for an id that is not custom.
    Support::AttributeType GetCustomAttributeType(korva_int32 in_attribute);

    // Puts back the values replaced by substitutions; the cursor states call it on closing.
    void RevertToSavedSettings();

    // The numeric descriptor-header options (SQL_BIND_TYPE among them) the application set on the
    // connection, applied once the statement's descriptors exist.
    void SetDescriptorDefaults();

    // A new value (owned by the caller) holding the ODBC default of an attribute this store or
    // the data store keeps.
    static Support::AttributeData* GetNewODBCSpecDefaultValue(korva_int32 in_attribute);

private:
    void SetODBCAttrDefaults();
    void SetDSIStmtPropDefaults();

    // The data-store connection's SQL_ATTR_AUTO_IPD as 0 or 1; false when it has none.
    bool GetAutoIPD(korva_uint32& out_value);

    // The descriptor that holds a descriptor header attribute, and its field.
    Descriptor* GetHeaderDescriptor(korva_int32 in_attribute, SQLSMALLINT& out_field);

    void SetDescHandleAttr(korva_int32 in_attribute, SQLPOINTER in_handle);

    // Stores a kept value, deleting the one it replaces.
    void Keep(korva_int32 in_attribute, Support::AttributeData* in_value);

    Statement* m_statement;
    ConnectionAttributes* m_connectionAttributes;
    std::map<korva_int32, Support::AttributeData*> m_savedSettings;
};
} // namespace ODBC
} // namespace Korva

#endif
