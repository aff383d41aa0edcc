/*
 * Builds and rewrites parse trees for the grammar's actions; new nodes come from the
 * PSParseTreeBuilder or are registered with it, since it owns them. Make turns a failed child into
 * a failed parent, so errors travel upward as null. FoldLimit moves a LIMIT value into the TOP
 * slot of its select and relies on IsRowCount having accepted that value. ApplyWith copies the
 * queries of a WITH clause into the table references that name them, working from the first query
 * to the last.
 */
#include "sqlengine/Parser/PSGrammar.h"

#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/SESqlErrorException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{

// All children are checked before the node is built, so a failed child leaves no half-filled
// parent behind. A null pointer means failure, whereas an absent clause is passed as a null node
// (PS_DT_NULL), which is a valid child.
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

// Letters are folded by hand, so the result does not depend on the locale, and bytes that are not
// ASCII letters must match exactly. Only in_text may be null.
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
    // The loop stops at the end of the shorter word, so both must end here: "fn" against "fnx"
    // compares NUL with 'x' and fails.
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
    // A LIMIT after anything but a single select has no TOP slot to go into. For LIMIT 10 the
    // column drops by 2 + 6 = 8.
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

    // The count is a new node because the old value is removed along with its LIMIT below.
    // Anything but a literal is cast to a parameter without a check, which holds only for values
    // that IsRowCount accepts.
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
    // The query has not been changed yet, so a failure here leaves its tree as it was.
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

namespace
{
// The copy of a subtree, every node of it registered with the builder (which owns them all).
PSParseNode* CloneRegistered(PSParseTreeBuilder* in_builder, PSParseNode* in_node)
{
    PSParseNode* copy = in_node->Clone();
    std::vector<PSParseNode*> pending{copy};
    // Each node of the copy must be adopted, not just its root, because the builder owns nodes one
    // by one. The explicit stack keeps deep subtrees from using up the call stack.
    while (!pending.empty())
    {
        PSParseNode* node = pending.back();
        pending.pop_back();
        in_builder->Adopt(node);
        for (korva_uint32 i = 0; i < node->GetChildCount(); ++i)
        {
            pending.push_back(node->GetChild(i));
        }
    }
    return copy;
}

bool IsNullNode(PSParseNode* in_node)
{
    return (nullptr == in_node) || (PS_DT_NULL == in_node->GetDataType());
}

// The name of a table reference's table when it is one bare name (no catalog, no schema).
const Support::korva_wstring* BareTableName(PSParseNode* in_reference)
{
    PSParseNode* table = in_reference->GetChild(0);
    if ((PS_DT_NON_TERMINAL != table->GetDataType()) || (PS_NT_TABLE_NAME != table->GetNonTerminalType()))
    {
        return nullptr;
    }
    PSParseNode* schema = table->GetChild(0);
    // A catalog or schema qualifier makes this an ordinary table, even when its last part equals a
    // WITH name.
    if (!IsNullNode(schema->GetChild(0)) || !IsNullNode(schema->GetChild(1)))
    {
        return nullptr;
    }
    return &table->GetChild(1)->ToString();
}

// Puts the first in_count queries of in_list in place of the references under in_node that name
// them.
void PutQueriesInPlace(PSParseTreeBuilder* in_builder, PSParseNode* in_list, korva_uint32 in_count,
                       PSParseNode* in_node)
{
    std::vector<PSParseNode*> pending{in_node};
    while (!pending.empty())
    {
        PSParseNode* node = pending.back();
        pending.pop_back();
        if (PS_DT_NON_TERMINAL != node->GetDataType())
        {
            continue;
        }
        const Support::korva_wstring* name =
            (PS_NT_TABLE_REFERENCE == node->GetNonTerminalType()) ? BareTableName(node) : nullptr;
        PSParseNode* query = nullptr;
        // Only the first in_count queries are candidates, so a query that reads its own name or a
        // later one keeps an ordinary table reference.
        for (korva_uint32 q = 0; (nullptr != name) && (nullptr == query) && (q < in_count); ++q)
        {
            if (name->IsEqual(in_list->GetChild(q)->GetChild(1)->ToString(), false))
            {
                query = in_list->GetChild(q);
            }
        }
        if (nullptr != query)
        {
            // The copy is whole already (a name it reads again is a table's): not walked into.
            node->SetChild(0, CloneRegistered(in_builder, query->GetChild(0)));
            // Child 1 is the reference's correlation name. Without one, FROM a becomes the query
            // under the name a, so that a qualifier such as a.x still has something to refer to.
            if (IsNullNode(node->GetChild(1)))
            {
                node->SetChild(1, CloneRegistered(in_builder, query->GetChild(1)));
            }
            if (IsNullNode(node->GetChild(2)) && !IsNullNode(query->GetChild(2)))
            {
                node->SetChild(2, CloneRegistered(in_builder, query->GetChild(2)));
            }
            continue;
        }
        for (korva_uint32 i = 0; i < node->GetChildCount(); ++i)
        {
            pending.push_back(node->GetChild(i));
        }
    }
}
} // namespace

PSParseNode* PSGrammar::ApplyWith(PSParseTreeBuilder* in_builder, PSParseNode* in_list, PSParseNode* in_query)
{
    if ((nullptr == in_list) || (nullptr == in_query))
    {
        return nullptr;
    }
    // Two queries of one name (in any letter case) would leave the reader's unsaid: SQL refuses it.
    for (korva_uint32 q = 1; q < in_list->GetChildCount(); ++q)
    {
        const Support::korva_wstring& name = in_list->GetChild(q)->GetChild(1)->ToString();
        for (korva_uint32 earlier = 0; earlier < q; ++earlier)
        {
            if (name.IsEqual(in_list->GetChild(earlier)->GetChild(1)->ToString(), false))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_DUPLICATE_WITH_NAME), {name});
            }
        }
    }
    // A query reads the ones before it; the statement reads them all.
    for (korva_uint32 q = 1; q < in_list->GetChildCount(); ++q)
    {
        // The upward order matters: when query q is copied anywhere, its own references have
        // already been replaced. If b reads a and the statement reads b, a goes into b first, and
        // the copy of b then carries it along.
        PutQueriesInPlace(in_builder, in_list, q, in_list->GetChild(q)->GetChild(0));
    }
    PutQueriesInPlace(in_builder, in_list, in_list->GetChildCount(), in_query);
    return in_query;
}

} // namespace SQLEngine
} // namespace Korva
