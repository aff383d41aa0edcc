// Builds the parse tree of one statement. So far it holds what the lexer needs: the statement's
// limit checker, its lexer and the text buffers that token values point into.
#ifndef KORVA_SQLENGINE_PSPARSETREEBUILDER_H
#define KORVA_SQLENGINE_PSPARSETREEBUILDER_H

#include "SQLEngine/Parser/PSLexer.h"
#include "support/korva_wstring.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class PSLimitChecker;

class PSParseTreeBuilder
{
public:
    // Keeps the statement in UTF-8 and checks its length in UTF-16 code units before any token is
    // read; a null checker is an invalid argument.
    PSParseTreeBuilder(PSLimitChecker* in_checker, const Support::korva_wstring& in_statement);

    ~PSParseTreeBuilder();

    PSParseTreeBuilder(const PSParseTreeBuilder&) = delete;
    PSParseTreeBuilder& operator=(const PSParseTreeBuilder&) = delete;

    // A zero-filled buffer of in_size bytes, freed with the others; null when no memory is left.
    char* AllocateUTF8Buffer(unsigned int in_size);

    // Frees every buffer handed out.
    void ClearUTF8Buffer();

    PSLexer* GetLexer() { return m_lexer.get(); }

    PSLimitChecker* GetLimitChecker() { return m_limitChecker; }

    // The statement in UTF-8.
    const std::string& GetStatement() const { return m_statement; }

private:
    std::unique_ptr<PSLexer> m_lexer;
    std::string m_statement;
    PSLimitChecker* m_limitChecker;
    std::vector<std::unique_ptr<char[]>> m_buffers;
};

} // namespace SQLEngine
} // namespace Korva

#endif
