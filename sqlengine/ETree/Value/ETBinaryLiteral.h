// A binary literal: the bytes its hexadecimal text gives, parsed once, delivered whole.
#ifndef KORVA_SQLENGINE_ETBINARYLITERAL_H
#define KORVA_SQLENGINE_ETBINARYLITERAL_H

#include "sqlengine/ETree/Value/ETLiteral.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETBinaryLiteral : public ETLiteral
{
public:
    // Pairs of hexadecimal digits; an odd count or another character raises the hex parser's error.
    explicit ETBinaryLiteral(const Support::korva_wstring& in_text);
    ~ETBinaryLiteral() override;

    Support::korva_wstring GetLogString() const override;

    // The whole value, whatever offset and size limit the request carries; false.
    bool RetrieveData(ETDataRequest& io_request) override;

private:
    std::vector<korva_uint8> m_bytes;
};

} // namespace SQLEngine
} // namespace Korva

#endif
