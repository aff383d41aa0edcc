#include "SQLEngine/Parser/PSParseTreeBuilder.h"

#include "SQLEngine/Parser/PSLimitChecker.h"
#include "SQLEngine/Parser/PSThrow.h"

#include <new>

namespace Korva
{
namespace SQLEngine
{
PSParseTreeBuilder::PSParseTreeBuilder(PSLimitChecker* in_checker, const Support::korva_wstring& in_statement)
    : m_statement(in_statement.GetAsUTF8()), m_limitChecker(in_checker)
{
    if (nullptr == in_checker)
    {
        PSThrow::InvalidArgument("PSParseTreeBuilder", __LINE__);
    }
    in_checker->CheckMaxStatementLen(static_cast<korva_uint32>(in_statement.GetLength()));
    m_lexer.reset(new PSLexer());
}

PSParseTreeBuilder::~PSParseTreeBuilder()
{
    // The lexer goes first: nothing may read token texts once the buffers are gone.
    m_lexer.reset();
    ClearUTF8Buffer();
}

char* PSParseTreeBuilder::AllocateUTF8Buffer(unsigned int in_size)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[in_size]());
    if (!buffer)
    {
        return nullptr;
    }
    m_buffers.push_back(std::move(buffer));
    return m_buffers.back().get();
}

void PSParseTreeBuilder::ClearUTF8Buffer()
{
    m_buffers.clear();
}

} // namespace SQLEngine
} // namespace Korva
