/*
 * Wraps a reentrant flex scanner and its input buffer behind untyped handles. SetStringToParse
 * must come first; each call releases the previous buffer and scanner before making new ones, so
 * one object can serve several texts in turn.
 */
#include "sqlengine/Parser/PSLexer.h"

#include "SQLEngine/Parser/PSParserTokens.h"
#include "sqlengine/Parser/PSParserLogicException.h"

#include "PSSqlLexer.h"

namespace Korva
{
namespace SQLEngine
{
PSLexer::PSLexer() : m_buffer(nullptr), m_scanner(nullptr) {}

PSLexer::~PSLexer()
{
    FreeBuffer();
    FreeScanner();
}

void PSLexer::SetStringToParse(const std::string& in_utf8Text)
{
    FreeBuffer();
    FreeScanner();
    m_input = in_utf8Text;
    yyscan_t scanner = nullptr;
    if (0 != yylex_init(&scanner))
    {
        throw PSParserLogicException(Support::korva_wstring(L"LexerScannerInitFail"));
    }
    m_scanner = scanner;
    // The scanner works on its own copy, which ends at the text's first NUL byte.
    m_buffer = yy_scan_string(m_input.c_str(), scanner);
}

std::string PSLexer::GetTokens() const
{
    if (nullptr == m_buffer)
    {
        return std::string();
    }
    // During a scan flex puts a NUL after the token it has just matched, so a copy taken then ends
    // with that token.
    const char* bytes = static_cast<YY_BUFFER_STATE>(m_buffer)->yy_ch_buf;
    return (nullptr == bytes) ? std::string() : std::string(bytes);
}

std::string PSLexer::GetLastTokenFlexed() const
{
    if (nullptr == m_scanner)
    {
        return std::string();
    }
    const char* text = yyget_extra(m_scanner);
    return (nullptr == text) ? std::string() : std::string(text);
}

void PSLexer::FreeBuffer()
{
    // Deleting a buffer needs its scanner, which is why callers free the buffer before the
    // scanner. Clearing the pointer makes a second call harmless.
    if ((nullptr != m_buffer) && (nullptr != m_scanner))
    {
        yy_delete_buffer(static_cast<YY_BUFFER_STATE>(m_buffer), m_scanner);
    }
    m_buffer = nullptr;
}

void PSLexer::FreeScanner()
{
    if (nullptr != m_scanner)
    {
        yylex_destroy(m_scanner);
    }
    m_scanner = nullptr;
}

} // namespace SQLEngine
} // namespace Korva
