// The store behind SQLSetConnectAttr and SQLGetConnectAttr: keeps SQL_ATTR_ASYNC_ENABLE and
// SQL_ATTR_METADATA_ID itself, hands the other connection attributes and custom attributes to the
// data-store connection, and keeps statement attributes set on the connection for its statements.
#ifndef KORVA_ODBC_CONNECTIONATTRIBUTES_H
#define KORVA_ODBC_CONNECTIONATTRIBUTES_H

#include "odbc/Attributes.h"

namespace Korva
{
namespace ODBC
{
class Connection;
class EnvironmentAttributes;

class ConnectionAttributes : public Attributes
{
public:
    ConnectionAttributes(Connection* in_connection, EnvironmentAttributes* in_environmentAttributes);
    ~ConnectionAttributes() override;

    // Does exactly SetAttribute.
    void AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length) override;

    // Writes the value into the application's buffer.
    void GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                      SQLINTEGER* out_length) override;

    // Checks the id and value, stores the value where it is kept and tells the listeners.
    void SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;

    // The current value, owned by its keeper; throws for an id nobody answers.
    Support::AttributeData* GetAttribute(SQLINTEGER in_attribute);

    // The value the ODBC layer keeps, or null.
    Support::AttributeData* GetODBCAttribute(SQLINTEGER in_attribute);

    // A statement option the application set on the connection (as an ODBC 2 application sets
    // SQL_MAX_ROWS or SQL_QUERY_TIMEOUT), the default of the statements allocated later; null when
    // it set none.
    Support::AttributeData* GetStatementDefault(SQLINTEGER in_attribute);

    bool IsConnectionAttributeSet(SQLINTEGER in_attribute);
    bool IsCustomAttribute(SQLINTEGER in_attribute);
    Support::AttributeType GetCustomAttributeType(SQLINTEGER in_attribute);

private:
    void SetDefaults();

    // Stores the value under the id, deleting any former one.
    void Keep(SQLINTEGER in_attribute, Support::AttributeData* in_value);

    Connection* m_connection;
    [[maybe_unused]] EnvironmentAttributes* m_environmentAttributes;
};
} // namespace ODBC
} // namespace Korva

#endif
