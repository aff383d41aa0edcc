/*
 * Implements a security context that cannot be made: the constructor throws, so the token methods
 * never get an object to work on.
 */
#include "odbc/LocalSecurityContext.h"

#include "odbc/Exceptions/ODBCInternalException.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const Support::korva_wstring FEATURE_NOT_SUPPORTED("FeatureNotSupported");
}

LocalSecurityContext::LocalSecurityContext(LocalIntegratedSecurityManager* in_manager,
                                           const Support::korva_wstring& in_name)
    : m_manager(in_manager), m_text("")
{
    throw ODBCInternalException(FEATURE_NOT_SUPPORTED);
}

LocalSecurityContext::~LocalSecurityContext() {}

std::vector<unsigned char> LocalSecurityContext::GetToken()
{
    throw ODBCInternalException(FEATURE_NOT_SUPPORTED);
}

void LocalSecurityContext::UpdateToken(std::unique_ptr<unsigned char[]> in_token)
{
    // The unique_ptr parameter owns the buffer, so the token is freed although the call throws.
    throw ODBCInternalException(FEATURE_NOT_SUPPORTED);
}
} // namespace ODBC
} // namespace Korva
