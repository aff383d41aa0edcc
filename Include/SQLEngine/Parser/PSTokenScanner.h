// The tokens of a statement as the SQL lexer reads them, each with the bytes it spans in the
// UTF-8 text, for code that edits or inspects a text it does not parse: white space and comments
// make no token, and a string literal or a quoted name is one token, so a search over tokens never
// looks inside them.
#ifndef KORVA_SQLENGINE_PSTOKENSCANNER_H
#define KORVA_SQLENGINE_PSTOKENSCANNER_H

#include <cstddef>
#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class IConnection;
}

namespace SQLEngine
{
struct PSToken
{
    // The lexer's token code (a one-character token is its byte, '?' a parameter marker).
    int m_kind;
    // Byte offsets into the text: the token is [m_begin, m_end).
    std::size_t m_begin;
    std::size_t m_end;
};

class PSTokenScanner
{
public:
    // Every token up to the end of the text (or its first NUL byte), vendor escapes read as
    // tokens; no limit of the connection applies but its identifier length. The lexer's errors
    // (an identifier too long, text that is not UTF-8) are raised.
    static std::vector<PSToken> Scan(DSI::IConnection* in_connection, const std::string& in_utf8Text);

    // Every token as Scan gives it, without a connection and never raising for the text's
    // content: a word the lexer refuses is one T_INVALID_CHAR token, and no name is too long. A
    // block comment ("/*" to the first "*/", outside literals and names) gives no token; one never
    // closed is a "/" and a "*" token, and the rest reads as SQL.
    static std::vector<PSToken> ScanAll(const std::string& in_utf8Text);

    // The tokens of ScanAll up to the first quotation mark (', " or `) that is never closed: the
    // rest of the text lies inside a broken literal or name.
    static std::vector<PSToken> ScanClosed(const std::string& in_utf8Text);

    // The byte offsets of the parameter markers, left to right: the "?" tokens of ScanClosed,
    // which reads past a word the lexer refuses and a name of any length (a text the translation
    // refuses still has its markers), and stops before a quotation mark that is never closed (a
    // value written there would land inside a broken literal or name, and could close it).
    static std::vector<std::size_t> FindMarkers(const std::string& in_utf8Text);
};
} // namespace SQLEngine
} // namespace Korva

#endif
