// What the grammar's actions share: making a non-terminal with its children, the checks of
// row counts and escape words, and the fold of a LIMIT into the TOP of its query. The generated
// parser includes this header; its macros use the parser's own names (builder, yylloc, YYABORT).
#ifndef KORVA_SQLENGINE_PSGRAMMAR_H
#define KORVA_SQLENGINE_PSGRAMMAR_H

#include "sqlengine/Parser/PSLimitChecker.h"
#include "sqlengine/Parser/PSParseTreeBuilder.h"

#include <cstring>
#include <initializer_list>

namespace Korva
{
namespace SQLEngine
{

class PSGrammar
{
public:
    PSGrammar() = delete;

    // A new non-terminal with the given children in order; null when it or any child is null.
    static PSParseNode* Make(PSParseTreeBuilder* in_builder, PSNonTerminalType in_type,
                             std::initializer_list<PSParseNode*> in_children);

    // True when in_text equals in_word, ignoring the case of ASCII letters.
    static bool IsWord(const char* in_text, const char* in_word);

    // Raises "InvalidSqlDataTypeSpecified" with the word: a name stands where a data type or an
    // interval name must.
    [[noreturn]] static void ThrowInvalidDataType(const char* in_word);

    // True for a TOP or LIMIT value the grammar takes: an unsigned integer literal or a parameter.
    static bool IsRowCount(PSParseNode* in_value);

    // The length of the node's text, by which a refused row count moves the error marker back.
    static korva_int32 TextLength(PSParseNode* in_node);

    // Outcome of folding a LIMIT into a query.
    enum FoldResult
    {
        FOLD_DONE,
        // The LIMIT applies to no query specification: report a syntax error at the lowered column.
        FOLD_SYNTAX_ERROR,
        // A node could not be made.
        FOLD_NO_NODE
    };

    // Moves the value of in_limit (a PS_NT_LIMIT, or a null node for no LIMIT) into the TOP of
    // in_query. Raises "TopAndLimit" when the query already has a TOP; on FOLD_SYNTAX_ERROR
    // io_lastColumn has been lowered.
    static FoldResult FoldLimit(PSParseTreeBuilder* in_builder, PSParseNode* in_limit, PSParseNode* in_query,
                                int& io_lastColumn);

    // A WITH clause's queries put in place of the names that read them: every table reference of
    // in_query (and of a later query of the list) whose unqualified table name is one of the
    // list's names becomes that query as a derived table, under the reference's correlation name
    // or else the query's name, with the query's column list unless the reference gives its own.
    // in_list is a PS_NT_TABLE_REFERENCE_LIST of (query, name, column list) references. Returns
    // in_query, or null when a node could not be made.
    static PSParseNode* ApplyWith(PSParseTreeBuilder* in_builder, PSParseNode* in_list,
                                  PSParseNode* in_query);
};

} // namespace SQLEngine
} // namespace Korva

// Action helpers. PS_TRY ends the parse without a report when a node could not be made.
#define PS_TRY(expr)                                                                                         \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expr))                                                                                         \
            YYABORT;                                                                                         \
    } while (0)
#define PS_NULL() builder->BuildNullNode()
#define PS_ID(text) builder->BuildIdentifierNode(text)
#define PS_LIT(text, type) builder->BuildLiteralNode(text, type)
#define PS_FLAG(type, flag) builder->BuildFlagNode(type, flag)
#define PS_MAKE(type, ...) Korva::SQLEngine::PSGrammar::Make(builder, type, {__VA_ARGS__})
#define PS_CHECKER builder->GetLimitChecker()
#define PS_CHECK(check, text) PS_CHECKER->check(Korva::Support::korva_wstring(text))
// Ends the parse when an escape's word is not the expected one, without a report.
#define PS_WORD(text, word)                                                                                  \
    do                                                                                                       \
    {                                                                                                        \
        if (!Korva::SQLEngine::PSGrammar::IsWord(text, word))                                                \
            YYABORT;                                                                                         \
    } while (0)
// A syntax error found by an action: the marker moves back by in_back bytes.
#define PS_SYNTAX_ERROR(back)                                                                                \
    do                                                                                                       \
    {                                                                                                        \
        yylloc.last_column -= static_cast<int>(back);                                                        \
        yyerror(&yylloc, builder, "syntax error");                                                           \
        YYABORT;                                                                                             \
    } while (0)
#define PS_CHECK_ROW_COUNT(value)                                                                            \
    do                                                                                                       \
    {                                                                                                        \
        if (!Korva::SQLEngine::PSGrammar::IsRowCount(value))                                                 \
            PS_SYNTAX_ERROR(Korva::SQLEngine::PSGrammar::TextLength(value));                                 \
    } while (0)
#define PS_FOLD(limit, query)                                                                                \
    do                                                                                                       \
    {                                                                                                        \
        switch (Korva::SQLEngine::PSGrammar::FoldLimit(builder, limit, query, yylloc.last_column))           \
        {                                                                                                    \
        case Korva::SQLEngine::PSGrammar::FOLD_DONE:                                                         \
            break;                                                                                           \
        case Korva::SQLEngine::PSGrammar::FOLD_SYNTAX_ERROR:                                                 \
            yyerror(&yylloc, builder, "syntax error");                                                       \
            YYABORT;                                                                                         \
        case Korva::SQLEngine::PSGrammar::FOLD_NO_NODE:                                                      \
            YYABORT;                                                                                         \
        }                                                                                                    \
    } while (0)
// The four set operations: the LIMIT after each operand folds into that operand.
#define PS_SETOP(type, left, leftLimit, right, rightLimit)                                                   \
    do                                                                                                       \
    {                                                                                                        \
        PS_FOLD(leftLimit, left);                                                                            \
        PS_FOLD(rightLimit, right);                                                                          \
        PS_TRY(yyval.m_node = PS_MAKE(type, left, right));                                                   \
    } while (0)
#define PS_INTERVAL(type, sign, text, leading, fractional)                                                   \
    PS_TRY(yyval.m_node = builder->BuildIntervalLiteralNode(type, sign, text, leading, fractional))
#define PS_INTERVAL_TYPE(type, leading, fractional)                                                          \
    PS_TRY(yyval.m_node = builder->BuildIntervalDataTypeNode(type, leading, fractional))
#define PS_FUNC(name, args)                                                                                  \
    PS_TRY(yyval.m_node = PS_MAKE(Korva::SQLEngine::PS_NT_FUNC, builder->BuildScalarFnNode(name), args))

#endif
