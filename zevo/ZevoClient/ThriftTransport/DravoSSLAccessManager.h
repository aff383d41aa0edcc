// The access manager of the TLS sockets: its address rule is asked first (it never decides alone);
// whether the certificate names the host is the socket's own check (DravoTSSLSocket::NamesHost),
// the rule of RFC 6125 rather than the library's looser one.
#ifndef KORVA_DRAVO_DRAVOSSLACCESSMANAGER_H
#define KORVA_DRAVO_DRAVOSSLACCESSMANAGER_H

#include <thrift/transport/TSSLSocket.h>

namespace Korva
{
namespace Dravo
{

struct DravoSettings;

class DravoSSLAccessManager : public apache::thrift::transport::DefaultClientAccessManager
{
public:
    explicit DravoSSLAccessManager(const DravoSettings& in_settings) : m_settings(in_settings) {}

    // The relaxations the settings allow are applied per socket by the socket itself, so that
    // one accepted certificate never loosens the checks of another.
    using DefaultClientAccessManager::verify;

    const DravoSettings& GetSettings() const { return m_settings; }

private:
    const DravoSettings& m_settings;
};

} // namespace Dravo
} // namespace Korva

#endif
