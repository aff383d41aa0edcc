// Errors of the SASL session and transport. They are Thrift transport errors, so the Zevo clients
// treat a failed negotiation like any other broken transport.
#ifndef KORVA_DRAVO_SASLEXCEPTION_H
#define KORVA_DRAVO_SASLEXCEPTION_H

#include <thrift/transport/TTransportException.h>

#include <string>

namespace sasl
{

// A failure of the security layer's encode or decode.
class SaslException : public apache::thrift::transport::TTransportException
{
public:
    explicit SaslException(const std::string& in_message)
        : TTransportException(TTransportException::UNKNOWN, in_message)
    {
    }
};

// A failure of the client session or of the SASL library's start-up.
class SaslClientImplException : public SaslException
{
public:
    explicit SaslClientImplException(const std::string& in_message) : SaslException(in_message) {}
};

// A failure of a server session.
class SaslServerImplException : public SaslException
{
public:
    explicit SaslServerImplException(const std::string& in_message) : SaslException(in_message) {}
};

// A wrapped frame larger than the session accepts.
class SaslExceedRecBufSizeException : public apache::thrift::transport::TTransportException
{
public:
    SaslExceedRecBufSizeException() : TTransportException(TTransportException::UNKNOWN, std::string()) {}
};

} // namespace sasl

#endif
