/*
 * Rewrites SQL text by byte position: the scanner gives each token's range in the input, and the
 * bytes outside a rewritten range are copied through unchanged. The TOP rewrite works in two
 * stages, first collecting removals and insertions against the original offsets, then applying
 * them in one pass ordered by position while it tracks where each parameter marker lands. The
 * rewrite of quoted names needs no such list, because its replacements never move, so it writes
 * its result while it walks the tokens. Neither rewrite keeps state between calls or depends on
 * the other having run.
 */
#include "zevo/SQLizer/DravoFallbackText.h"

#include "SQLEngine/Parser/PSParserTokens.h"
#include "SQLEngine/Parser/PSTokenScanner.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
namespace
{
using SQLEngine::PSToken;

// A replacement of the bytes [m_begin, m_end) by m_text; m_movedMarker is the number of the
// parameter whose marker m_text holds (0 for none).
struct Edit
{
    size_t m_begin;
    size_t m_end;
    std::string m_text;
    korva_uint16 m_movedMarker;
};

// The length is compared first, so a longer name that merely starts with the word does not match.
// A quoted name keeps its quotation marks in its range, so "minus" in quotes is 7 bytes against 5
// and stays an ordinary name.
bool IsWord(const std::string& in_text, const PSToken& in_token, const char* in_word)
{
    const size_t length = in_token.m_end - in_token.m_begin;
    return (T_IDENTIFIER == in_token.m_kind) && (length == std::strlen(in_word)) &&
           (0 == strncasecmp(in_text.c_str() + in_token.m_begin, in_word, length));
}

// UNION and EXCEPT are keywords; INTERSECT and MINUS are names to the lexer.
bool IsSetOperator(const std::string& in_text, const PSToken& in_token)
{
    return (T_UNION == in_token.m_kind) || (T_EXCEPT == in_token.m_kind) ||
           IsWord(in_text, in_token, "INTERSECT") || IsWord(in_text, in_token, "MINUS");
}

// Whether the query block whose SELECT is token in_select follows a set operator within its
// parentheses.
bool FollowsSetOperator(const std::string& in_text, const std::vector<PSToken>& in_tokens, size_t in_select)
{
    int depth = 0;
    // Walking backwards, a closing parenthesis enters a nested group, whose set operators belong
    // to other blocks and are passed over.
    for (size_t i = in_select; i-- > 0;)
    {
        const int kind = in_tokens[i].m_kind;
        if (')' == kind)
        {
            ++depth;
        }
        else if ('(' == kind)
        {
            // An opening parenthesis at depth 0 is the one around this block; a set operator
            // before it belongs to the outer query.
            if (0 == depth)
            {
                return false;
            }
            --depth;
        }
        else if ((0 == depth) && IsSetOperator(in_text, in_tokens[i]))
        {
            return true;
        }
    }
    return false;
}

// The index of the last token of the query block after in_from: the token before the
// parenthesis that closes the block's own, or the last token. The token count when a set
// operator ends the block.
size_t LastTokenOfBlock(const std::string& in_text, const std::vector<PSToken>& in_tokens, size_t in_from)
{
    int depth = 0;
    for (size_t i = in_from; i < in_tokens.size(); ++i)
    {
        const int kind = in_tokens[i].m_kind;
        if ('(' == kind)
        {
            ++depth;
        }
        else if (')' == kind)
        {
            if (0 == depth)
            {
                return i - 1;
            }
            --depth;
        }
        else if ((0 == depth) && IsSetOperator(in_text, in_tokens[i]))
        {
            return in_tokens.size();
        }
    }
    return in_tokens.size() - 1;
}
} // namespace

std::string DravoFallbackText::WriteTopAsLimit(const std::string& in_utf8Text,
                                               std::vector<korva_uint16>& out_markerNumbers)
{
    // Cleared before anything else, so that the early return below also leaves it empty.
    out_markerNumbers.clear();
    const std::vector<PSToken> tokens = SQLEngine::PSTokenScanner::ScanClosed(in_utf8Text);
    std::vector<Edit> edits;
    std::vector<std::pair<size_t, korva_uint16>> markers;
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        if ('?' == tokens[i].m_kind)
        {
            // Markers are numbered from 1 in text order and stored with their input offset, which
            // later identifies a TOP count that is a marker.
            markers.emplace_back(tokens[i].m_begin, static_cast<korva_uint16>(markers.size() + 1));
        }
    }
    bool isMarkerMoved = false;
    for (size_t i = 0; i + 2 < tokens.size(); ++i)
    {
        if (T_SELECT != tokens[i].m_kind)
        {
            continue;
        }
        size_t top = i + 1;
        if ((T_DISTINCT == tokens[top].m_kind) || (T_ALL == tokens[top].m_kind))
        {
            ++top;
        }
        // For SELECT DISTINCT TOP 5 a, with SELECT at i = 0, top is 2, count is 3 and the select
        // list starts at 4.
        const size_t count = top + 1;
        // The bound is tested first because the tests after it index up to count + 1. That token
        // must exist: it tells PERCENT apart and marks where the removal ends.
        if ((count + 1 >= tokens.size()) || (T_TOP != tokens[top].m_kind) ||
            ((T_USINT_LIT != tokens[count].m_kind) && ('?' != tokens[count].m_kind)) ||
            (T_PERCENT == tokens[count + 1].m_kind) || FollowsSetOperator(in_utf8Text, tokens, i))
        {
            continue;
        }
        const size_t last = LastTokenOfBlock(in_utf8Text, tokens, count + 1);
        if (last >= tokens.size())
        {
            continue;
        }
        // An edit whose begin equals its end removes nothing and only inserts.
        Edit limit{tokens[last].m_end, tokens[last].m_end, " LIMIT ", 0};
        limit.m_text.append(in_utf8Text, tokens[count].m_begin, tokens[count].m_end - tokens[count].m_begin);
        if ('?' == tokens[count].m_kind)
        {
            for (const std::pair<size_t, korva_uint16>& marker : markers)
            {
                if (marker.first == tokens[count].m_begin)
                {
                    limit.m_movedMarker = marker.second;
                }
            }
            isMarkerMoved = true;
        }
        // The removal runs up to the next token, so the blank after the count goes too: "SELECT
        // TOP 5 a" becomes "SELECT a".
        edits.push_back(Edit{tokens[top].m_begin, tokens[count + 1].m_begin, std::string(), 0});
        edits.push_back(limit);
    }
    if (edits.empty())
    {
        return in_utf8Text;
    }
    // A removal and an insertion never overlap; an insertion at a removal's end comes after it.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& in_left, const Edit& in_right)
                     { return in_left.m_begin < in_right.m_begin; });
    std::string text;
    std::vector<std::pair<size_t, korva_uint16>> placed;
    size_t copied = 0;
    size_t next = 0;
    // Copies input up to in_end and records the output offset of each marker copied. A marker that
    // lies before copied was inside a removed range; it is skipped here and placed with the LIMIT
    // that now holds it.
    const auto copyTo = [&](size_t in_end)
    {
        for (; (next < markers.size()) && (markers[next].first < in_end); ++next)
        {
            if (markers[next].first >= copied)
            {
                placed.emplace_back(text.size() + (markers[next].first - copied), markers[next].second);
            }
        }
        text.append(in_utf8Text, copied, in_end - copied);
        copied = in_end;
    };
    for (const Edit& edit : edits)
    {
        copyTo(edit.m_begin);
        if (0 != edit.m_movedMarker)
        {
            placed.emplace_back(text.size() + edit.m_text.find('?'), edit.m_movedMarker);
        }
        text += edit.m_text;
        copied = std::max(copied, edit.m_end);
    }
    copyTo(in_utf8Text.size());
    if (isMarkerMoved)
    {
        // Pairs order by output offset first. "SELECT TOP ? a FROM t WHERE b = ?" becomes "SELECT
        // a FROM t WHERE b = ? LIMIT ?", so the numbers returned are 2, 1.
        std::stable_sort(placed.begin(), placed.end());
        for (const std::pair<size_t, korva_uint16>& marker : placed)
        {
            out_markerNumbers.push_back(marker.second);
        }
    }
    return text;
}

std::string DravoFallbackText::WriteQuotedNames(const std::string& in_utf8Text)
{
    const std::vector<PSToken> tokens = SQLEngine::PSTokenScanner::ScanClosed(in_utf8Text);
    std::string text;
    size_t copied = 0;
    for (const PSToken& token : tokens)
    {
        // A quoted name is an identifier token whose range starts at its quotation mark; plain
        // names are left in the pending copy.
        if ((T_IDENTIFIER != token.m_kind) || ('"' != in_utf8Text[token.m_begin]) ||
            (token.m_end - token.m_begin < 2))
        {
            continue;
        }
        text.append(in_utf8Text, copied, token.m_begin - copied);
        text += '`';
        // Runs over the bytes between the outer quotation marks. Going byte by byte is enough in
        // UTF-8, where neither quote character occurs inside a longer sequence. The name "a""b`c"
        // becomes `a"b``c`.
        for (size_t at = token.m_begin + 1; at + 1 < token.m_end; ++at)
        {
            const char c = in_utf8Text[at];
            if ('"' == c)
            {
                // The lexer took this name whole, so a quotation mark inside it is doubled.
                ++at;
            }
            text += c;
            if ('`' == c)
            {
                text += '`';
            }
        }
        text += '`';
        copied = token.m_end;
    }
    // Copies what follows the last quoted name, which is the whole text when there was none.
    text.append(in_utf8Text, copied, std::string::npos);
    return text;
}
} // namespace Dravo
} // namespace Korva
