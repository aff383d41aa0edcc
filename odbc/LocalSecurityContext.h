// A security context of the local integrated-security manager; refuses to exist as well.
#ifndef KORVA_ODBC_LOCALSECURITYCONTEXT_H
#define KORVA_ODBC_LOCALSECURITYCONTEXT_H

#include "dsi/Handles/ISecurityContext.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace ODBC
{
class LocalIntegratedSecurityManager;

class LocalSecurityContext : public DSI::ISecurityContext
{
public:
    // Raises "FeatureNotSupported" (HY000).
    LocalSecurityContext(LocalIntegratedSecurityManager* in_manager, const Support::korva_wstring& in_name);

    ~LocalSecurityContext() override;

    // Raises "FeatureNotSupported".
    std::vector<unsigned char> GetToken() override;

    // Raises "FeatureNotSupported".
    void UpdateToken(std::unique_ptr<unsigned char[]> in_token) override;

private:
    [[maybe_unused]] LocalIntegratedSecurityManager* m_manager;
    Support::korva_wstring m_text;
};
} // namespace ODBC
} // namespace Korva

#endif
