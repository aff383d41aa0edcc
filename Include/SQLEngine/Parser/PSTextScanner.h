// Cuts a statement text into the parser's tokens with their byte positions, for code that edits
// or inspects a text it does not parse: white space and comments lie between tokens, and a string
// literal or a quoted identifier is one token, so a search over tokens never looks inside them.
#ifndef KORVA_SQLENGINE_PSTEXTSCANNER_H
#define KORVA_SQLENGINE_PSTEXTSCANNER_H

#include <cstddef>
#include <string>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
// One token: its code (a named token, or the byte of a one-character token; T_INVALID_CHAR also
// for a word the parser would refuse, such as an unknown SQL_ type name) and where it lies.
struct PSScannedToken
{
    int m_token;
    std::size_t m_offset;
    std::size_t m_length;
};

class PSTextScanner
{
public:
    // Every token of the UTF-8 text, in order, up to its end or its first NUL byte. Never raises
    // for the text's content: no connection limit or reserved keyword applies.
    static std::vector<PSScannedToken> Scan(const std::string& in_utf8Text);
};

} // namespace SQLEngine
} // namespace Korva

#endif
