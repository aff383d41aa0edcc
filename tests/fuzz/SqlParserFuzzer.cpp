// SQL text as an application sends it, through the lexer, the grammar and the parse-tree builder
// with their limit checks. A refused statement is an answer; a crash or a hang is the fault.
#include "FuzzSupport.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "support/ErrorException.h"
#include "tests/sqlengine/StubConnection.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static StubConnection* s_connection = new StubConnection();
    try
    {
        std::unique_ptr<Korva::SQLEngine::PSRootParseNode> root(
            Korva::SQLEngine::PSParser::Parse(s_connection, ZevoFuzz::Utf8Text(in_data, in_size), false));
    }
    catch (const Korva::Support::ErrorException&)
    {
    }
    return 0;
}
