/*
 * Turns one SQL statement into a node tree by running yyparse with the builder itself as argument.
 * The grammar's actions call the node factories, which record each new node in m_nodes, so
 * ownership lies in that flat list and not in the links between nodes. Errors are either recorded
 * in m_errorInfo and raised once yyparse returns, or thrown straight out of an action. After a
 * clean parse the depth is checked, and the top node and the list then pass together to a
 * PSRootParseNode. From then on the builder has no list and can make no more nodes.
 */
#include "sqlengine/Parser/PSParseTreeBuilder.h"

#include "PSSqlGrammar.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLimitChecker.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSParserException.h"
#include "sqlengine/Parser/PSParserLogicException.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"
#include "sqlengine/Parser/PSTreeWalker.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/WideStringConverter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

using Korva::Support::korva_wstring;

namespace Korva
{
namespace SQLEngine
{

namespace
{
const char* const CLASS_PATH = "PSParseTreeBuilder";

// The converter that decodes node texts: the process's one when the driver has made it.
Support::IWStringConverter* GetConverter()
{
    if (Support::Platform::s_platform)
    {
        return Support::Platform::s_platform->GetWStringConverter();
    }
    // Made on the first call that finds no platform object, then shared by later builders in the
    // same position.
    static Support::WideStringConverter s_converter;
    return &s_converter;
}
} // namespace

PSParseTreeBuilder::PSParseTreeBuilder(PSLimitChecker* in_limitChecker, const korva_wstring& in_statement)
    : m_root(nullptr), m_nodes(nullptr), m_nextParamNumber(1), m_statement(in_statement.GetAsUTF8()),
      m_converter(nullptr), m_scratch(L""), m_limitChecker(in_limitChecker), m_parserStack(nullptr)
{
    if (!m_limitChecker)
    {
        PSThrow::InvalidArgument(CLASS_PATH, __LINE__);
    }
    // Measured on the wide string, not on its UTF-8 copy. It runs before m_nodes is allocated
    // because a constructor that throws gets no destructor call, and that raw pointer would leak.
    m_limitChecker->CheckMaxStatementLen(static_cast<korva_uint32>(in_statement.GetLength()));
    m_lexer.reset(new PSLexer());
    m_nodes = new std::vector<PSParseNode*>();
    m_converter = GetConverter();
    m_errorInfo.Clear();
}

PSParseTreeBuilder::~PSParseTreeBuilder()
{
    // The lexer goes first: nothing may read token texts once the buffers are gone.
    m_lexer.reset();
    // Null once MakeRoot has handed the list over. Otherwise each entry is deleted once, so a node
    // must never be registered twice.
    if (m_nodes)
    {
        for (PSParseNode* node : *m_nodes)
        {
            delete node;
        }
        delete m_nodes;
    }
    ClearUTF8Buffer();
    // Non-null only if yyparse was left by an exception before it freed its grown stack; freeing
    // null does nothing.
    std::free(m_parserStack);
}

PSRootParseNode* PSParseTreeBuilder::BuildParseTree()
{
    try
    {
        m_lexer->SetStringToParse(m_statement);
    }
    catch (...)
    {
        throw PSParserLogicException(L"LexerScannerInitFail");
    }
    m_nextParamNumber = 1;

    int result = yyparse(this);

    // Looked at before the result code, because a recorded error carries a message or position
    // while a non-zero result alone yields only the general failure below.
    if (m_errorInfo.m_hasError)
    {
        ClearUTF8Buffer();
        RaiseParserError();
    }
    ClearUTF8Buffer();
    if (result != 0)
    {
        throw PSParserLogicException(L"UknownParsingFailure");
    }
    // Must precede MakeRoot: if it throws, m_nodes still belongs to the builder and the destructor
    // frees the whole tree.
    CheckTreeDepth();
    return MakeRoot();
}

void PSParseTreeBuilder::CheckTreeDepth() const
{
    if (!m_root)
    {
        return;
    }
    // Iterative, so that measuring a deep tree is itself safe.
    std::vector<std::pair<PSParseNode*, korva_uint32>> pending;
    // The top node counts as depth 1, so a chain of 3000 nodes passes and one of 3001 is refused.
    // Visiting order does not matter, as each entry carries its own depth.
    pending.emplace_back(m_root, 1);
    while (!pending.empty())
    {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > MAX_TREE_DEPTH)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_MAX_PARSE_TREE_DEPTH_EXCEEDED),
                                      {Support::NumberConverter::ConvertUInt32ToWString(MAX_TREE_DEPTH)});
        }
        const korva_uint32 count = node->GetChildCount();
        for (korva_uint32 i = 0; i < count; ++i)
        {
            PSParseNode* child = node->GetChild(i);
            if (child)
            {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
}

void PSParseTreeBuilder::RaiseParserError()
{
    // A message key set by a grammar action takes precedence over the parser's own message and the
    // marked statement.
    if (!m_errorInfo.m_msgKey.IsEqual(korva_wstring(L""), true))
    {
        if (m_errorInfo.m_msgParams.empty())
        {
            throw PSParserException(m_errorInfo, m_errorInfo.m_msgKey);
        }
        throw PSParserException(m_errorInfo, m_errorInfo.m_msgKey, m_errorInfo.m_msgParams);
    }
    // The statement with a marker right after the token at which the parser stopped.
    std::string marked = m_statement;
    size_t offset = 0;
    if (m_errorInfo.m_position > 0)
    {
        // Positions count from 1: in "SELECT x FROM", position 9 gives offset 8 and the marker
        // lands right after "x". Positions of 0 or below leave it at the front. The clamp matters
        // because std::string::insert throws for an offset past the end.
        offset = std::min(static_cast<size_t>(m_errorInfo.m_position - 1), marked.size());
    }
    marked.insert(offset, "<<< ??? >>>");
    std::vector<korva_wstring> params;
    params.push_back(m_errorInfo.m_parserMsg);
    params.push_back(korva_wstring(marked));
    throw PSParserException(m_errorInfo, L"ParsingFailure", params);
}

char* PSParseTreeBuilder::AllocateUTF8Buffer(unsigned int in_size)
{
    // The trailing parentheses zero the array. Its address stays valid when m_buffers grows, since
    // only the owning pointers move.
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

// Passes null through unrecorded, which lets the factories hand over the result of a nothrow new
// without checking it first.
PSParseNode* PSParseTreeBuilder::Register(PSParseNode* in_node)
{
    if (in_node)
    {
        m_nodes->push_back(in_node);
    }
    return in_node;
}

// The result refers to m_scratch, so it holds only until the next call; decode and use one text
// before starting another.
const korva_wstring& PSParseTreeBuilder::Decode(const char* in_utf8)
{
    m_converter->ConvertToWString(in_utf8, -3, Support::ENC_UTF8, m_scratch);
    return m_scratch;
}

PSParseNode* PSParseTreeBuilder::BuildNonTerminalNode(PSNonTerminalType in_type)
{
    return Register(new (std::nothrow) PSNonTerminalParseNode(in_type));
}

PSParseNode* PSParseTreeBuilder::BuildNonTerminalNodeAndAdd(PSNonTerminalType in_type, PSParseNode* in_child)
{
    PSParseNode* node = BuildNonTerminalNode(in_type);
    return node ? node->AddChild(in_child) : nullptr;
}

PSParseNode* PSParseTreeBuilder::BuildNonTerminalNodeAndAdd(PSNonTerminalType in_type, PSParseNode* in_first,
                                                            PSParseNode* in_second)
{
    PSParseNode* node = BuildNonTerminalNode(in_type);
    // The second child goes to whatever the first AddChild returns, and the last return value is
    // the result, so AddChild must return the node that is to carry on.
    return node ? node->AddChild(in_first)->AddChild(in_second) : nullptr;
}

PSParseNode* PSParseTreeBuilder::BuildFlagNode(PSNonTerminalType in_type, PSFlagValue in_flag)
{
    return Register(new (std::nothrow) PSFlagParseNode(in_type, in_flag));
}

PSParseNode* PSParseTreeBuilder::BuildIdentifierNode(const char* in_utf8)
{
    return Register(new (std::nothrow) PSIdentifierParseNode(Decode(in_utf8)));
}

PSParseNode* PSParseTreeBuilder::BuildLiteralNode(const char* in_utf8, PSLiteralType in_type)
{
    return Register(new (std::nothrow) PSLiteralParseNode(Decode(in_utf8), in_type));
}

PSParseNode* PSParseTreeBuilder::BuildScalarFnNode(const char* in_utf8)
{
    return Register(new (std::nothrow) PSScalarFnParseNode(Decode(in_utf8)));
}

PSParseNode* PSParseTreeBuilder::BuildNullNode()
{
    return Register(new (std::nothrow) PSNullParseNode());
}

PSParseNode* PSParseTreeBuilder::BuildParameterNode()
{
    PSParseNode* node = Register(new (std::nothrow) PSParameterParseNode(m_nextParamNumber, false));
    // The number is used up only when a node was made, so a failed allocation leaves no gap.
    if (node)
    {
        ++m_nextParamNumber;
    }
    return node;
}

PSParseNode* PSParseTreeBuilder::BuildParameterNode(korva_uint16 in_index)
{
    return Register(new (std::nothrow) PSParameterParseNode(in_index, false));
}

// Shares the counter with the plain markers: a marker, an empty place and another marker, built in
// that order, get 1, 2 and 3.
PSParseNode* PSParseTreeBuilder::BuildDefaultParameterNode()
{
    PSParseNode* node = Register(new (std::nothrow) PSParameterParseNode(m_nextParamNumber, true));
    if (node)
    {
        ++m_nextParamNumber;
    }
    return node;
}

void PSParseTreeBuilder::CheckPrecisions(korva_uint32 in_leading, korva_uint32 in_fractional)
{
    // The leading field needs at least one digit, so 0 fails here but passes as a fractional
    // precision; 9 is the top for both.
    if (in_leading < 1 || in_leading > 9)
    {
        throw PSParserException(m_errorInfo, L"LeadingPrecisionRangeError");
    }
    if (in_fractional > 9)
    {
        throw PSParserException(m_errorInfo, L"FractionalPrecisionRangeError");
    }
}

// in_text must be a real node, while the sign and both precisions may be null. For the text ' 5 '
// in its apostrophes, the cut leaves the inner three characters, the trim leaves 5, and a "-" sign
// makes it -5.
PSParseNode* PSParseTreeBuilder::BuildIntervalLiteralNode(PSLiteralType in_type, PSParseNode* in_sign,
                                                          PSParseNode* in_text, PSParseNode* in_leading,
                                                          PSParseNode* in_fractional)
{
    korva_wstring text = in_text->ToString();
    if (text.GetLength() > 1)
    {
        // The lexer leaves the apostrophes in place.
        text = text.Substr(1, text.GetLength() - 2);
        text.Trim();
        // A PSNullParseNode reads as "NULL", so without the type check that word would end up in
        // front of the number.
        if (in_sign && in_sign->GetDataType() == PS_DT_LITERAL)
        {
            text = in_sign->ToString() + text;
        }
    }
    // An absent precision counts as 9 for both fields.
    korva_uint32 leading = ConvertLiteralNodeToUInt32(in_leading, 9);
    korva_uint32 fractional = ConvertLiteralNodeToUInt32(in_fractional, 9);
    CheckPrecisions(leading, fractional);
    return Register(new (std::nothrow) PSIntervalLiteralParseNode(in_type, text, leading, fractional));
}

PSParseNode* PSParseTreeBuilder::BuildIntervalDataTypeNode(PSIntervalDataType in_type,
                                                           PSParseNode* in_leading,
                                                           PSParseNode* in_fractional)
{
    // Registered at once, so it is still freed with the others if CheckPrecisions throws below.
    PSParseNode* dataType = BuildNonTerminalNode(PS_NT_DATA_TYPE);
    if (!dataType)
    {
        return nullptr;
    }
    korva_uint32 leading = ConvertLiteralNodeToUInt32(in_leading, 9);
    korva_uint32 fractional = ConvertLiteralNodeToUInt32(in_fractional, 9);
    CheckPrecisions(leading, fractional);
    PSParseNode* interval =
        Register(new (std::nothrow) PSIntervalDataTypeParseNode(in_type, leading, fractional));
    if (!interval)
    {
        return nullptr;
    }
    return dataType->AddChild(interval);
}

// Searches the list from the front, so the cost grows with the number of nodes. Only the list
// entry goes: a parent or m_root still pointing at the node would dangle, so unlink it first.
void PSParseTreeBuilder::Remove(PSParseNode* in_node)
{
    auto found = std::find(m_nodes->begin(), m_nodes->end(), in_node);
    if (found != m_nodes->end())
    {
        delete *found;
        m_nodes->erase(found);
    }
}

void PSParseTreeBuilder::OnError(korva_int32 in_position)
{
    // Drops only the pointer to the tree; its nodes stay in m_nodes and are deleted from there.
    m_root = nullptr;
    m_errorInfo.m_position = in_position;
    m_errorInfo.m_hasError = true;
}

void PSParseTreeBuilder::SetErrorMessageAndPosition(const korva_wstring& in_message, korva_int32 in_position)
{
    m_errorInfo.m_parserMsg = in_message;
    m_errorInfo.m_hasMsgAndPos = true;
    OnError(in_position);
}

void PSParseTreeBuilder::SetErrorMessageId(const korva_wstring& in_msgKey)
{
    m_errorInfo.m_msgKey = in_msgKey;
    OnError(-1);
}

void PSParseTreeBuilder::SetErrorMessageIdAndParams(const korva_wstring& in_msgKey,
                                                    const std::vector<korva_wstring>& in_msgParams)
{
    m_errorInfo.m_msgKey = in_msgKey;
    m_errorInfo.m_msgParams = in_msgParams;
    OnError(-1);
}

void* PSParseTreeBuilder::AllocateParserStack(size_t in_size)
{
    // Only the newest block is tracked. While the stack grows, the parser still holds the older
    // one and returns it through FreeParserStack.
    m_parserStack = std::malloc(in_size);
    return m_parserStack;
}

void PSParseTreeBuilder::FreeParserStack(void* in_block)
{
    // The parser frees the previous block after moving its stacks into the next one.
    if (in_block == m_parserStack)
    {
        // Keeps the destructor from freeing this block again. When an older block comes back, the
        // pointer stays on the newer one.
        m_parserStack = nullptr;
    }
    std::free(in_block);
}

korva_uint32 PSParseTreeBuilder::ConvertLiteralNodeToUInt32(PSParseNode* in_node, korva_uint32 in_default)
{
    // A PSNullParseNode is no literal either, so an omitted precision takes the default instead of
    // having "NULL" converted.
    if (!in_node || in_node->GetDataType() != PS_DT_LITERAL)
    {
        return in_default;
    }
    return Support::NumberConverter::ConvertWStringToUInt32(in_node->ToString(), true);
}

PSRootParseNode* PSParseTreeBuilder::MakeRoot()
{
    if (!m_root)
    {
        return nullptr;
    }
    // Allocated before any member changes: if this throws, the builder still owns everything.
    PSRootParseNode* root = new PSRootParseNode();
    root->SetRootNode(m_root);
    root->SetParseNodeCollection(m_nodes);
    m_root = nullptr;
    // Without this the destructor would delete the nodes under the caller's tree. Register and
    // Remove need the list, so a builder serves one successful parse.
    m_nodes = nullptr;
    return root;
}

korva_wstring PSParseTreeBuilder::GetStringRepresentation()
{
    // Works only while m_root is set, that is, before MakeRoot clears it and not after a recorded
    // error.
    if (!m_root)
    {
        PSThrow::InvalidOperation("GetStringRepresentation", CLASS_PATH, __LINE__);
    }
    korva_wstring text(L"");
    PSTreeWalker walker(m_root);
    korva_uint32 lastDepth = 0;
    while (walker.HasMore())
    {
        for (korva_uint32 i = 0; i < lastDepth; ++i)
        {
            text += L"\t";
        }
        // Read before GetNext, which moves the walker on; afterwards the level would be that of
        // the following node.
        korva_uint32 depth = walker.GetNextLevel();
        PSParseNode* node = walker.GetNext();
        text += node->ToString();
        if (!walker.HasMore() || walker.GetNextLevel() != depth)
        {
            text += L"\n";
        }
        lastDepth = depth;
    }
    return text;
}

// Cuts at most one trailing character, in place: "dir/" becomes "dir" and "a//" becomes "a/".
// Texts of up to two characters and a drive root such as "C:/" stay whole.
bool PSParseTreeBuilder::FixPath(char* io_text)
{
    size_t length = std::strlen(io_text);
    if (length > 2)
    {
        char last = io_text[length - 1];
        bool driveRoot = (length == 3 && io_text[1] == ':');
        if ((last == '.' || last == '/' || last == '\\') && !driveRoot)
        {
            io_text[length - 1] = '\0';
        }
    }
    return true;
}

// Strips an outer pair of quotes in place and returns true if the text had no quotes or exactly
// that pair. The edits remain even when it returns false, so the caller must not expect the old
// text back.
bool PSParseTreeBuilder::ExtractQuotes(char* io_text)
{
    bool removedLeading = false;
    if (io_text[0] == '"')
    {
        // The full old length is moved, which covers the remaining characters and the terminator.
        std::memmove(io_text, io_text + 1, std::strlen(io_text));
        removedLeading = true;
    }
    size_t length = std::strlen(io_text);
    // The checks below read the last two characters, so shorter texts have to be settled here.
    if (length <= 1)
    {
        return removedLeading ? false : (std::strchr(io_text, '"') == nullptr);
    }
    bool removedClosing = false;
    if (io_text[length - 1] == '"')
    {
        io_text[length - 1] = '\0';
        removedClosing = true;
    }
    else if (io_text[length - 2] == '"' &&
             (io_text[length - 1] == '.' || io_text[length - 1] == '/' || io_text[length - 1] == '\\'))
    {
        // The closing quote may sit before one trailing separator: "dir"/ has become dir"/ by now,
        // and moving the slash over the quote gives dir/.
        io_text[length - 2] = io_text[length - 1];
        io_text[length - 1] = '\0';
        removedClosing = true;
    }
    bool otherQuote = std::strchr(io_text, '"') != nullptr;
    if (!removedLeading && !removedClosing)
    {
        return !otherQuote;
    }
    // A quote inside the pair still fails: "a"b" is cut to a"b and returns false.
    return removedLeading && removedClosing && !otherQuote;
}

} // namespace SQLEngine
} // namespace Korva
