// The client side of the SASL transport (this driver's own, in the Thrift library's namespace as
// TSaslTransport is): it speaks first, naming its mechanism and sending the mechanism's initial
// response.
#ifndef KORVA_DRAVO_TSASLCLIENTTRANSPORT_H
#define KORVA_DRAVO_TSASLCLIENTTRANSPORT_H

#include "zevo/ZevoClient/ThriftTransport/TSaslTransport.h"

namespace apache
{
namespace thrift
{
namespace transport
{

class TSaslClientTransport : public TSaslTransport
{
public:
    // in_saslClient may be null when the owner attaches the session after construction.
    TSaslClientTransport(std::shared_ptr<sasl::TSasl> in_saslClient, std::shared_ptr<TTransport> in_transport,
                         uint32_t in_bufferSize = 2048);

protected:
    void handleSaslStartMessage() override;
};

} // namespace transport
} // namespace thrift
} // namespace apache

#endif
