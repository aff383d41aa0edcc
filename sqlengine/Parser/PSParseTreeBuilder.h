// Builds the parse tree of one statement: runs the generated parser over the lexer's tokens,
// makes every node the grammar asks for and keeps it in one collection, records the first error,
// and hands the tree to a PSRootParseNode or raises PSParserException.
#ifndef KORVA_SQLENGINE_PSPARSETREEBUILDER_H
#define KORVA_SQLENGINE_PSPARSETREEBUILDER_H

#include "SQLEngine/Parser/PSParseNode.h"
#include "sqlengine/Parser/PSErrorInfo.h"
#include "sqlengine/Parser/PSLexer.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class IWStringConverter;
}
namespace SQLEngine
{
class PSLimitChecker;
class PSRootParseNode;

class PSParseTreeBuilder
{
public:
    // The deepest tree a parse hands on. Later stages walk trees recursively, so a statement nested
    // deeper (a chain of thousands of operators, say) is refused here rather than overflowing the
    // calling thread's stack there; every statement a person writes stays far below it.
    static constexpr korva_uint32 MAX_TREE_DEPTH = 3000;

    // Checks the statement's length against the limit before any token is read.
    PSParseTreeBuilder(PSLimitChecker* in_limitChecker, const Support::korva_wstring& in_statement);

    // Deletes the lexer, every node not handed over, the text buffers and any parser stack.
    ~PSParseTreeBuilder();

    PSParseTreeBuilder(const PSParseTreeBuilder&) = delete;
    PSParseTreeBuilder& operator=(const PSParseTreeBuilder&) = delete;

    // Parses the statement; the new root owns every node and belongs to the caller.
    PSRootParseNode* BuildParseTree();

    // A zero-filled buffer of in_size bytes, freed with the others; null when no memory is left.
    char* AllocateUTF8Buffer(unsigned int in_size);

    // Frees every buffer handed out.
    void ClearUTF8Buffer();

    PSLexer* GetLexer() { return m_lexer.get(); }
    PSLimitChecker* GetLimitChecker() { return m_limitChecker; }

    // The statement in UTF-8.
    const std::string& GetStatement() const { return m_statement; }

    // Node factories for the grammar actions: each registers the new node and returns it, or
    // returns null (registering nothing) when there is no memory for it.
    PSParseNode* BuildNonTerminalNode(PSNonTerminalType in_type);
    PSParseNode* BuildNonTerminalNodeAndAdd(PSNonTerminalType in_type, PSParseNode* in_child);
    PSParseNode* BuildNonTerminalNodeAndAdd(PSNonTerminalType in_type, PSParseNode* in_first,
                                            PSParseNode* in_second);
    PSParseNode* BuildFlagNode(PSNonTerminalType in_type, PSFlagValue in_flag);
    PSParseNode* BuildIdentifierNode(const char* in_utf8);
    PSParseNode* BuildLiteralNode(const char* in_utf8, PSLiteralType in_type);
    PSParseNode* BuildScalarFnNode(const char* in_utf8);
    PSParseNode* BuildNullNode();
    // The statement's next parameter number, which then goes up by one.
    PSParseNode* BuildParameterNode();
    // The given number; the statement's numbering is untouched.
    PSParseNode* BuildParameterNode(korva_uint16 in_index);
    // An empty place of a CALL argument list; takes the next parameter number.
    PSParseNode* BuildDefaultParameterNode();
    // Raises "LeadingPrecisionRangeError" or "FractionalPrecisionRangeError" for a precision
    // outside its range.
    PSParseNode* BuildIntervalLiteralNode(PSLiteralType in_type, PSParseNode* in_sign, PSParseNode* in_text,
                                          PSParseNode* in_leading, PSParseNode* in_fractional);
    // A PS_NT_DATA_TYPE whose only child is the interval data-type node.
    PSParseNode* BuildIntervalDataTypeNode(PSIntervalDataType in_type, PSParseNode* in_leading,
                                           PSParseNode* in_fractional);

    // Registers a node made elsewhere (a copy of a registered one), to be deleted with the others.
    void Adopt(PSParseNode* in_node) { Register(in_node); }

    // Deletes a registered node and drops it from the collection; unknown nodes are ignored.
    void Remove(PSParseNode* in_node);

    // The tree's top node, set by the grammar's start rule.
    void SetRoot(PSParseNode* in_root) { m_root = in_root; }

    // Error recording.
    void OnError(korva_int32 in_position);
    void SetErrorMessageAndPosition(const Support::korva_wstring& in_message, korva_int32 in_position);
    void SetErrorMessageId(const Support::korva_wstring& in_msgKey);
    void SetErrorMessageIdAndParams(const Support::korva_wstring& in_msgKey,
                                    const std::vector<Support::korva_wstring>& in_msgParams);

    // The parser's grown stack block: the builder owns it so that an exception raised by an
    // action cannot leak it.
    void* AllocateParserStack(size_t in_size);
    void FreeParserStack(void* in_block);

    // The node's text as an unsigned number in strict mode, or in_default when the node is
    // absent or no literal.
    static korva_uint32 ConvertLiteralNodeToUInt32(PSParseNode* in_node, korva_uint32 in_default);

    // The tree as indented lines, one node a line.
    Support::korva_wstring GetStringRepresentation();

    // Path helpers kept for text handling of quoted names.
    static bool ExtractQuotes(char* io_text);
    static bool FixPath(char* io_text);

private:
    PSRootParseNode* MakeRoot();
    // Raises "MaxParseTreeDepthExceeded" when the tree is deeper than MAX_TREE_DEPTH.
    void CheckTreeDepth() const;
    PSParseNode* Register(PSParseNode* in_node);
    const Support::korva_wstring& Decode(const char* in_utf8);
    void CheckPrecisions(korva_uint32 in_leading, korva_uint32 in_fractional);
    [[noreturn]] void RaiseParserError();

    PSParseNode* m_root;
    std::unique_ptr<PSLexer> m_lexer;
    std::vector<PSParseNode*>* m_nodes;
    korva_uint16 m_nextParamNumber;
    std::string m_statement;
    Support::IWStringConverter* m_converter;
    Support::korva_wstring m_scratch;
    PSLimitChecker* m_limitChecker;
    PSErrorInfo m_errorInfo;
    std::vector<std::unique_ptr<char[]>> m_buffers;
    void* m_parserStack;
};

} // namespace SQLEngine
} // namespace Korva

#endif
