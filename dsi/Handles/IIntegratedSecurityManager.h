// What the ODBC layer offers a data store that asks for integrated (operating-system) security.
#ifndef KORVA_DSI_IINTEGRATEDSECURITYMANAGER_H
#define KORVA_DSI_IINTEGRATEDSECURITYMANAGER_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class ISecurityContext;

class IIntegratedSecurityManager
{
public:
    virtual ~IIntegratedSecurityManager() {}

    virtual void EnableThreadImpersonation(bool in_enable) = 0;

    // A new context for the named target, owned by the caller.
    virtual ISecurityContext* GetNewSecurityContext(const Support::korva_wstring& in_targetName,
                                                    bool in_isDelegated) = 0;

    // The name of the user the process runs as.
    virtual Support::korva_wstring GetUserName() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
