// One scanner instance over the UTF-8 text of one statement.
#ifndef KORVA_SQLENGINE_PSLEXER_H
#define KORVA_SQLENGINE_PSLEXER_H

#include <string>

namespace Korva
{
namespace SQLEngine
{
class PSLexer
{
public:
    PSLexer();

    // Frees the scanner buffer, then the scanner.
    ~PSLexer();

    PSLexer(const PSLexer&) = delete;
    PSLexer& operator=(const PSLexer&) = delete;

    // Keeps a copy of the text and sets a scanner up over it; the text ends at its first NUL byte.
    // Raises PSParserLogicException "LexerScannerInitFail" when no scanner can be made.
    void SetStringToParse(const std::string& in_utf8Text);

    // The scanner handle to pass to yylex.
    void* GetScanner() const { return m_scanner; }

    // A copy of the text given to SetStringToParse.
    std::string GetInput() const { return m_input; }

    // The bytes of the scanner's buffer.
    std::string GetTokens() const;

    // The text of the last token matched by any rule but white space.
    std::string GetLastTokenFlexed() const;

    void FreeBuffer();
    void FreeScanner();

private:
    void* m_buffer;
    void* m_scanner;
    std::string m_input;
};

} // namespace SQLEngine
} // namespace Korva

#endif
