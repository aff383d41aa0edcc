// The data-store side of an ODBC connection. Only property access is declared so far; the other
// operations of the interface come with the connection base.
#ifndef KORVA_DSI_ICONNECTION_H
#define KORVA_DSI_ICONNECTION_H

#include "dsi/DSIConnPropertyKey.h"

namespace Korva
{
namespace Support
{
class AttributeData;
}

namespace DSI
{
class IConnection
{
public:
    virtual ~IConnection() {}

    // The property under in_key, owned by the connection; a key it does not hold raises.
    virtual Support::AttributeData* GetProperty(DSIConnPropertyKey in_key) = 0;
};

} // namespace DSI
} // namespace Korva

#endif
