// The ODBC escape sequences of a text sent to Zevo as written (the fallback of a statement the
// translated road cannot take), each replaced by the ZevoQL the translated road writes for it:
// {fn ...}, {d ...}, {t ...}, {ts ...}, {oj ...} and {escape ...}, braced or in the long vendor
// form. The lexer finds them, so string literals, quoted names and comments stay as written; a
// brace that opens no escape stays too. Then each string literal is written as ZevoQL reads it.
#ifndef KORVA_DRAVO_DRAVOESCAPEREWRITER_H
#define KORVA_DRAVO_DRAVOESCAPEREWRITER_H

#include "SQLEngine/Parser/PSTokenScanner.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoEscapeRewriter
{
public:
    // The text with its escapes replaced. An escape that ZevoQL has no text for (a procedure call,
    // an interval literal, an unknown function, a CONVERT to a type without a ZevoQL CAST, a date
    // that is none, an escape left open) raises "DravoEscapeNotWritable" (42000) naming it.
    static std::string Rewrite(const std::string& in_utf8Text);

    // The text with each SQL string literal written as the translated road writes a string, so
    // Zevo reads the value SQL means ('it''s' is one literal; a backslash is no escape in SQL):
    // the last step, after Rewrite and after the markers were found. io_markers, the markers'
    // offsets in ascending order, are moved to their places in the text returned.
    static std::string WriteStringLiterals(const std::string& in_utf8Text, std::vector<size_t>& io_markers);

private:
    explicit DravoEscapeRewriter(const std::string& in_utf8Text);

    // The bytes from in_begin to in_end, which span the tokens [in_first, in_last), with every
    // escape among those tokens replaced.
    std::string RewriteSpan(size_t in_first, size_t in_last, size_t in_begin, size_t in_end, int in_depth);

    // The tokens [in_first, in_last) rewritten; empty for none.
    std::string RewriteTokens(size_t in_first, size_t in_last, int in_depth);

    // The index of the token that closes the escape opened at in_open; the token count if none.
    size_t FindClose(size_t in_open) const;

    // The index of the first token of the escape's body after the opener at in_open; in_open if
    // the opener is a vendor form whose header is not the standard one.
    size_t FindBody(size_t in_open) const;

    // The replacement of the escape whose body is [in_body, in_close); writes nothing and returns
    // false when the body opens no escape.
    bool WriteEscape(size_t in_open, size_t in_body, size_t in_close, int in_depth, std::string& out_text);

    std::string WriteFunction(size_t in_open, size_t in_body, size_t in_close, int in_depth);

    std::string WriteDateTime(size_t in_open, size_t in_body, size_t in_close);

    [[noreturn]] void ThrowNotWritable(size_t in_open, size_t in_close, const std::string& in_reason) const;

    std::string TokenText(size_t in_index) const;

    bool IsOpener(size_t in_index) const;

    bool IsCloser(size_t in_index) const;

    const std::string& m_text;
    std::vector<SQLEngine::PSToken> m_tokens;
};
} // namespace Dravo
} // namespace Korva

#endif
