// Parsing helpers and a structural comparison of parse trees for the SQL text generators' tests:
// a rendered statement must parse back to the tree it was rendered from.
#ifndef KORVA_TESTS_SQLENGINE_PARSETREECOMPARE_H
#define KORVA_TESTS_SQLENGINE_PARSETREECOMPARE_H

#include "StubConnection.h"

#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ParseTreeCompare
{
using Korva::SQLEngine::PSParseNode;

// The length is passed explicitly, so the text needs no terminating zero and its bytes are decoded
// as UTF-8 whatever the platform's own encoding is.
inline Korva::Support::korva_wstring FromUTF8(const std::string& in_text)
{
    return Korva::Support::korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                                         static_cast<korva_int32>(in_text.size()), Korva::Support::ENC_UTF8);
}

// The caller owns the returned tree. The stub connection lasts only for the parse call, while the
// tree goes on living after it.
inline std::unique_ptr<Korva::SQLEngine::PSRootParseNode> Parse(const std::string& in_statement)
{
    StubConnection connection;
    return std::unique_ptr<Korva::SQLEngine::PSRootParseNode>(
        Korva::SQLEngine::PSParser::Parse(&connection, FromUTF8(in_statement), false));
}

// The statements of a corpus file, one a line; lines starting with "#" are comments.
inline std::vector<std::string> ReadStatements(const std::string& in_path)
{
    // A path that cannot be opened gives an empty list rather than an error, so a caller that
    // loops over the result would then check nothing.
    std::ifstream in(in_path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
    {
        // rfind with position 0 matches only at the very start of the line: "#x" is skipped, while
        // " #x" is kept as a statement.
        if (!line.empty() && (0 != line.rfind("#", 0)))
        {
            lines.push_back(line);
        }
    }
    return lines;
}

// What a dialect writes differently from the parsed form and reads back as another tree.
struct Rewrites
{
    // Transact-SQL concatenates with "+", which reads back as an addition.
    bool m_concatAsPlus = false;
};

// Declared ahead of its definition because DiffCrossChain and Diff call each other.
std::string Diff(PSParseNode* in_original, PSParseNode* in_back, const Rewrites& in_rewrites,
                 const std::string& in_path);

// The class is tested first because flag nodes also carry a non-terminal type and must not pass
// for a non-terminal here.
inline bool IsKind(PSParseNode* in_node, Korva::SQLEngine::PSNonTerminalType in_kind)
{
    return (Korva::SQLEngine::PS_DT_NON_TERMINAL == in_node->GetDataType()) &&
           (in_kind == in_node->GetNonTerminalType());
}

// A FROM list of several items is written as cross joins that group from the left.
inline std::string DiffCrossChain(PSParseNode* in_list, korva_uint32 in_count, PSParseNode* in_back,
                                  const Rewrites& in_rewrites, const std::string& in_path)
{
    if (1 == in_count)
    {
        return Diff(in_list->GetChild(0), in_back, in_rewrites, in_path);
    }
    if (!IsKind(in_back, Korva::SQLEngine::PS_NT_CROSS_JOIN) || (2 != in_back->GetChildCount()))
    {
        return in_path + ": expected a cross join for the FROM list, got " +
               in_back->GetLogString().GetAsUTF8();
    }
    std::string left =
        DiffCrossChain(in_list, in_count - 1, in_back->GetChild(0), in_rewrites, in_path + "/0");
    // The left side is reported before the right one, so the difference returned is the first in
    // the order of the list.
    if (!left.empty())
    {
        return left;
    }
    return Diff(in_list->GetChild(in_count - 1), in_back->GetChild(1), in_rewrites, in_path + "/1");
}

// The first difference between two trees, or the empty text when they are equal.
inline std::string Diff(PSParseNode* in_original, PSParseNode* in_back, const Rewrites& in_rewrites,
                        const std::string& in_path)
{
    using namespace Korva::SQLEngine;
    std::string here = in_path + " " + in_original->GetLogString().GetAsUTF8() + " vs " +
                       in_back->GetLogString().GetAsUTF8();
    // Equal classes are what allow the switch to look at one node's class only and cast both nodes
    // to the same type.
    if (in_original->GetDataType() != in_back->GetDataType())
    {
        return here + ": classes differ";
    }
    switch (in_original->GetDataType())
    {
    case PS_DT_NON_TERMINAL:
    {
        PSNonTerminalType kind = in_original->GetNonTerminalType();
        // The mapping goes one way: a concatenation may come back as an addition, but an original
        // addition must stay one. The operands are still compared below.
        if (in_rewrites.m_concatAsPlus && (PS_NT_CONCAT_SIGN == kind))
        {
            kind = PS_NT_BINARY_PLUS_SIGN;
        }
        if (kind != in_back->GetNonTerminalType())
        {
            return here + ": kinds differ";
        }
        if ((PS_NT_TABLE_REFERENCE_LIST == kind) && (in_original->GetChildCount() > 1))
        {
            // A list holding an outer join escape is not expected as a chain; it goes on to the
            // item-by-item comparison below.
            bool hasEscape = false;
            for (korva_uint32 i = 0; i < in_original->GetChildCount(); ++i)
            {
                hasEscape = hasEscape || IsKind(in_original->GetChild(i), PS_NT_OUTER_JOIN_VT);
            }
            if (!hasEscape)
            {
                // The list read back must hold a single item, the whole chain. Returning from here
                // also bypasses the child count check, which would reject three items against one.
                if (1 != in_back->GetChildCount())
                {
                    return here + ": expected one cross-join chain";
                }
                return DiffCrossChain(in_original, in_original->GetChildCount(), in_back->GetChild(0),
                                      in_rewrites, in_path + "/0");
            }
        }
        break;
    }
    case PS_DT_FLAG:
        if ((in_original->GetNonTerminalType() != in_back->GetNonTerminalType()) ||
            (in_original->GetFlagValue() != in_back->GetFlagValue()))
        {
            return here + ": flags differ";
        }
        break;
    case PS_DT_LITERAL:
        if (in_original->GetLiteralType() != in_back->GetLiteralType())
        {
            return here + ": literal types differ";
        }
        // A literal must agree in type and also in text, so it shares the text check of the cases
        // below.
        [[fallthrough]];
    case PS_DT_IDENTIFIER:
    case PS_DT_SCALARFN:
    case PS_DT_INTERVAL_DATATYPE:
        if (in_original->ToString() != in_back->ToString())
        {
            return here + ": texts differ";
        }
        break;
    case PS_DT_INTERVAL_LITERAL:
    {
        auto* original = static_cast<PSIntervalLiteralParseNode*>(in_original);
        auto* back = static_cast<PSIntervalLiteralParseNode*>(in_back);
        if ((original->GetLiteralType() != back->GetLiteralType()) ||
            (original->ToString() != back->ToString()) ||
            (original->GetLeadingFieldPrecision() != back->GetLeadingFieldPrecision()) ||
            (original->GetFractionalSecondsPrecision() != back->GetFractionalSecondsPrecision()))
        {
            return here + ": interval literals differ";
        }
        break;
    }
    case PS_DT_PARAMETER:
    {
        auto* original = static_cast<PSParameterParseNode*>(in_original);
        auto* back = static_cast<PSParameterParseNode*>(in_back);
        if ((original->GetIndex() != back->GetIndex()) ||
            (original->IsDefaultValue() != back->IsDefaultValue()))
        {
            return here + ": parameters differ";
        }
        break;
    }
    case PS_DT_NULL:
        break;
    }
    // Checked before the loop so that each index is valid in both trees; a missing or extra child
    // is reported at the parent.
    if (in_original->GetChildCount() != in_back->GetChildCount())
    {
        return here + ": child counts differ";
    }
    for (korva_uint32 i = 0; i < in_original->GetChildCount(); ++i)
    {
        std::string diff = Diff(in_original->GetChild(i), in_back->GetChild(i), in_rewrites,
                                in_path + "/" + std::to_string(i));
        if (!diff.empty())
        {
            return diff;
        }
    }
    return std::string();
}
} // namespace ParseTreeCompare

#endif
