/*
 * Parses hexadecimal text into bytes once, at construction, so that each retrieval only writes out
 * the stored bytes.
 */
#include "sqlengine/ETree/Value/ETBinaryLiteral.h"

#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>
#include <string>

namespace Korva
{
namespace SQLEngine
{
ETBinaryLiteral::ETBinaryLiteral(const Support::korva_wstring& in_text)
{
    const std::string digits = in_text.GetAsUTF8();
    // Two digits make one byte: "0AFF" has four digits and gives the two bytes 0A and FF. The
    // vector must have its size before the parser writes into it.
    m_bytes.resize(digits.size() / 2);
    DSI::DSITypeUtilities::HexStringToBinary(digits.data(), static_cast<korva_uint32>(digits.size()),
                                             m_bytes.data());
}

ETBinaryLiteral::~ETBinaryLiteral() {}

Support::korva_wstring ETBinaryLiteral::GetLogString() const
{
    return Support::korva_wstring("ETBinaryLiteral");
}

bool ETBinaryLiteral::RetrieveData(ETDataRequest& io_request)
{
    return io_request.WritePiece(m_bytes.data(), static_cast<korva_uint32>(m_bytes.size()));
}

} // namespace SQLEngine
} // namespace Korva
