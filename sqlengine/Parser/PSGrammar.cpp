#include "sqlengine/Parser/PSGrammar.h"

#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{

PSParseNode* PSGrammar::Make(PSParseTreeBuilder* in_builder, PSNonTerminalType in_type,
                             std::initializer_list<PSParseNode*> in_children)
{
    for (PSParseNode* child : in_children)
    {
        if (!child)
        {
            return nullptr;
        }
    }
    PSParseNode* node = in_builder->BuildNonTerminalNode(in_type);
    if (!node)
    {
        return nullptr;
    }
    for (PSParseNode* child : in_children)
    {
        node->AddChild(child);
    }
    return node;
}

void PSGrammar::ThrowInvalidDataType(const char* in_word)
{
    // The word is the lexer's copy of UTF-8 text, whatever the application's byte encoding.
    throw SESqlErrorException(
        SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED),
        {Support::korva_wstring(reinterpret_cast<const unsigned char*>(in_word),
                                static_cast<korva_int32>(std::strlen(in_word)), Support::ENC_UTF8)});
}

bool PSGrammar::IsWord(const char* in_text, const char* in_word)
{
    if (!in_text)
    {
        return false;
    }
    for (; *in_text && *in_word; ++in_text, ++in_word)
    {
        char a = *in_text;
        char b = *in_word;
        if (a >= 'A' && a <= 'Z')
        {
            a = static_cast<char>(a - 'A' + 'a');
        }
        if (b >= 'A' && b <= 'Z')
        {
            b = static_cast<char>(b - 'A' + 'a');
        }
        if (a != b)
        {
            return false;
        }
    }
    return *in_text == *in_word;
}

bool PSGrammar::IsRowCount(PSParseNode* in_value)
{
    switch (in_value->GetDataType())
    {
    case PS_DT_LITERAL:
        return in_value->GetLiteralType() == PS_LITERAL_USINT;
    case PS_DT_PARAMETER:
        return true;
    default:
        return false;
    }
}

korva_int32 PSGrammar::TextLength(PSParseNode* in_node)
{
    return in_node->ToString().GetLength();
}

PSGrammar::FoldResult PSGrammar::FoldLimit(PSParseTreeBuilder* in_builder, PSParseNode* in_limit,
                                           PSParseNode* in_query, int& io_lastColumn)
{
    if (in_limit->GetDataType() == PS_DT_NULL)
    {
        return FOLD_DONE;
    }
    PSParseNode* value = in_limit->GetChild(0);
    if (in_query->GetDataType() != PS_DT_NON_TERMINAL ||
        in_query->GetNonTerminalType() != PS_NT_SELECT_STATEMENT)
    {
        // "LIMIT " and the value: the marker goes back before the clause.
        io_lastColumn -= TextLength(value) + 6;
        return FOLD_SYNTAX_ERROR;
    }
    PSParseNode* oldTop = in_query->GetChild(1);
    if (oldTop->GetDataType() != PS_DT_NULL)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TOP_AND_LIMIT));
    }

    PSParseNode* count = nullptr;
    if (value->GetDataType() == PS_DT_LITERAL)
    {
        count = in_builder->BuildLiteralNode(value->ToString().GetAsPlatformString().c_str(),
                                             value->GetLiteralType());
    }
    else
    {
        count = in_builder->BuildParameterNode(static_cast<PSParameterParseNode*>(value)->GetIndex());
    }
    PSParseNode* selectLimit = Make(in_builder, PS_NT_SELECT_LIMIT, {count, in_builder->BuildNullNode()});
    if (!selectLimit)
    {
        return FOLD_NO_NODE;
    }
    in_builder->Remove(oldTop);
    in_query->SetChild(1, selectLimit);
    in_builder->Remove(value);
    in_builder->Remove(in_limit);
    return FOLD_DONE;
}

} // namespace SQLEngine
} // namespace Korva
