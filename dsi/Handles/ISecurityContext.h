// One integrated-security context of a data store connection.
#ifndef KORVA_DSI_ISECURITYCONTEXT_H
#define KORVA_DSI_ISECURITYCONTEXT_H

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class ISecurityContext
{
public:
    virtual ~ISecurityContext() {}

    // The current security token.
    virtual std::vector<unsigned char> GetToken() = 0;

    // Hands the context the peer's answer, which it owns from then on.
    virtual void UpdateToken(std::unique_ptr<unsigned char[]> in_token) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
