#include "ErrorExpect.h"
#include "ParseTreeCompare.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"
#include "sqlengine/Parser/PSTransactSqlGenerator.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
std::string Render(const std::string& in_statement)
{
    auto root = ParseTreeCompare::Parse(in_statement);
    PSTransactSqlGenerator generator;
    generator.SetRootNode(root.get());
    return generator.GenerateSqlStatement().GetAsUTF8();
}

// A CONVERT call built by hand, with the name and argument nodes given.
PSNonTerminalParseNode* Convert(ParseTreeNodes& io_nodes, const char* in_name,
                                std::initializer_list<PSParseNode*> in_arguments)
{
    PSParseNode* fn =
        io_nodes.Node(PS_NT_FUNC, {io_nodes.Add(new PSScalarFnParseNode(korva_wstring(in_name))),
                                   io_nodes.Node(PS_NT_PARAMETER_LIST, in_arguments)});
    return io_nodes.Node(PS_NT_SCALAR_FN, {fn})->GetAsNonTerminalParseNode();
}

PSParseNode* TypeName(ParseTreeNodes& io_nodes, const char* in_name)
{
    return io_nodes.Add(new PSLiteralParseNode(korva_wstring(in_name), PS_LITERAL_DATATYPE));
}

struct TextCase
{
    const char* m_statement;
    const char* m_text;
};

class TransactSqlLayout : public testing::TestWithParam<TextCase>
{
};
} // namespace

TEST_P(TransactSqlLayout, WritesTheExactText)
{
    EXPECT_EQ(GetParam().m_text, Render(GetParam().m_statement));
}

INSTANTIATE_TEST_SUITE_P(
    Functions, TransactSqlLayout,
    testing::Values(
        // Listed functions go in the escape whatever their case, keeping the case written.
        TextCase{"SELECT {fn lcase(a)}", "SELECT {FN lcase(\"a\") } "},
        TextCase{"SELECT {fn CURTIME()}", "SELECT {FN CURTIME() } "},
        TextCase{"SELECT ABS(a), {fn SUBSTRING(a, 1, 2)}", "SELECT ABS(\"a\") , SUBSTRING(\"a\", 1, 2) "},
        TextCase{"SELECT current_timestamp(), CURRENT_TIMESTAMP(a)",
                 "SELECT current_timestamp, CURRENT_TIMESTAMP"},
        TextCase{"SELECT CONVERT(x, SQL_INTEGER)", "SELECT CONVERT (int, \"x\")"},
        TextCase{"SELECT CONVERT(x, SQL_NUMERIC), CONVERT(x, SQL_TIMESTAMP), CONVERT(x, SQL_TYPE_TIMESTAMP)",
                 "SELECT CONVERT (numeric, \"x\"), CONVERT (datetime, \"x\"), CONVERT (datetime, \"x\")"},
        TextCase{"SELECT CONVERT(x, SQL_GUID), CONVERT(x, SQL_DOUBLE), CONVERT(x, SQL_WLONGVARCHAR)",
                 "SELECT CONVERT (uniqueidentifier, \"x\"), CONVERT (float, \"x\"), CONVERT (ntext, \"x\")"},
        TextCase{"SELECT CAST(x AS SQL_REAL), CAST(x AS INTEGER)",
                 "SELECT CAST(\"x\" AS real) , CAST(\"x\" AS INTEGER) "},
        // Everything else is the SQL-92 text, but concatenation.
        TextCase{"SELECT a || b FROM t WHERE a <> b",
                 "SELECT \"a\" + \"b\" FROM \"t\" WHERE \"a\" <> \"b\""}));

TEST(TransactSqlGenerator, ConvertIsRecognisedWhateverItsCase)
{
    ParseTreeNodes nodes;
    PSTransactSqlGenerator generator;
    PSNonTerminalParseNode* convert =
        Convert(nodes, "convert", {nodes.Leaf("x"), TypeName(nodes, "sql_varchar")});
    EXPECT_EQ("CONVERT (varchar, \"x\")", generator.GenerateSqlFragment(convert).GetAsUTF8());
}

TEST(TransactSqlGenerator, TypeNamesWithoutATransactTypeAreRefused)
{
    for (const char* name : {"SQL_INTERVAL_DAY", "sql_bogus"})
    {
        ParseTreeNodes nodes;
        PSTransactSqlGenerator generator;
        PSNonTerminalParseNode* convert = Convert(nodes, "CONVERT", {nodes.Leaf("x"), TypeName(nodes, name)});
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { generator.GenerateSqlFragment(convert); });
        EXPECT_EQ("InvalidSqlDataTypeSpecified", raised.m_key);
        korva_wstring upper(name);
        upper.ToUpper();
        EXPECT_EQ(std::vector<std::string>{upper.GetAsUTF8()}, raised.m_params);
    }
}

TEST(TransactSqlGenerator, ConvertWithThreeArgumentsIsRefused)
{
    ParseTreeNodes nodes;
    PSTransactSqlGenerator generator;
    PSNonTerminalParseNode* convert =
        Convert(nodes, "CONVERT", {nodes.Leaf("x"), TypeName(nodes, "SQL_INTEGER"), nodes.Leaf("y")});
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { generator.GenerateConvertScalarFn(convert); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSTransactSqlGenerator"}, ErrorExpect::WithoutLine(raised));
}

TEST(TransactSqlGenerator, FunctionListIgnoresCase)
{
    EXPECT_TRUE(IsUnRecognizedTransactFn(korva_wstring("Week")));
    EXPECT_TRUE(IsUnRecognizedTransactFn(korva_wstring("MOD")));
    EXPECT_FALSE(IsUnRecognizedTransactFn(korva_wstring("CONVERT")));
    EXPECT_FALSE(IsUnRecognizedTransactFn(korva_wstring("IFNULL")));
    EXPECT_FALSE(IsUnRecognizedTransactFn(korva_wstring()));
}
} // namespace ZEVO_UNITY_ID
