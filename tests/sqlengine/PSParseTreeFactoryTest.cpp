/*
 * Checks the sub-trees that the factory builds for column references, null tests, comparisons and
 * compound conditions, by their node types, their parts and the SQL rendered from them. The
 * factory hands out detached sub-trees in an AutoPtr, and Owned gives their nodes to a root so
 * that they are freed with the test. Parts() shows which qualifiers are absent, which the rendered
 * text alone does not always reveal. The last test covers refused arguments and who owns the
 * conditions afterwards.
 */
#include "ErrorExpect.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSParseTreeFactory.h"
#include "sqlengine/Parser/PSSql92Generator.h"
#include "sqlengine/Parser/PSTreeWalker.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;

namespace
{
// Owns a factory-made sub-tree by registering all its nodes with a root.
class Owned
{
public:
    // Detach comes first so that the AutoPtr no longer owns the top node; the walk then registers
    // it and its descendants with m_root. Keeping both owners would free the top node twice.
    explicit Owned(AutoPtr<PSNonTerminalParseNode> in_top) : m_top(in_top.Detach())
    {
        PSTreeWalker walker(m_top);
        while (walker.HasMore())
        {
            m_root.AddParseNode(walker.GetNext());
        }
    }

    // The pointer is borrowed: the node lives as long as this object and must not be freed or
    // handed to a new owner.
    PSNonTerminalParseNode* Top() const { return m_top; }

    // Rendered as a fragment because a filter or column reference is not a complete statement, and
    // m_top is not set as the root node of m_root.
    std::string Text()
    {
        PSSql92Generator generator(false);
        return generator.GenerateSqlFragment(m_top).GetAsUTF8();
    }

private:
    // Owns the registered nodes, while m_top merely points at one of them.
    PSRootParseNode m_root;
    PSNonTerminalParseNode* m_top;
};

// The classes and texts of the four parts of a column reference.
std::string Parts(PSParseNode* in_reference)
{
    std::string parts;
    for (korva_uint32 i = 0; i < in_reference->GetChildCount(); ++i)
    {
        PSParseNode* part = in_reference->GetChild(i);
        // An absent part is a null node and is written as the word null, so a reference without a
        // schema reads k,null,t,c.
        parts += (PS_DT_NULL == part->GetDataType()) ? std::string("null") : part->ToString().GetAsUTF8();
        // The comma goes between parts, with none after the last.
        parts += (i + 1 < in_reference->GetChildCount()) ? "," : "";
    }
    return parts;
}

const korva_wstring EMPTY;
} // namespace

TEST(ParseTreeFactory, ColumnReferenceHasAnAbsentPartForEachEmptyQualifier)
{
    // The arguments run column, table, schema, catalog, the reverse of the order of the children.
    Owned alone(PSParseTreeFactory::BuildColumnReference(korva_wstring("c"), EMPTY, EMPTY, EMPTY));
    EXPECT_EQ(PS_NT_COLUMN_REFERENCE, alone.Top()->GetNonTerminalType());
    EXPECT_EQ("null,null,null,c", Parts(alone.Top()));
    EXPECT_EQ("\"c\"", alone.Text());
    Owned qualified(PSParseTreeFactory::BuildColumnReference(korva_wstring("c"), korva_wstring("t"), EMPTY,
                                                             korva_wstring("k")));
    EXPECT_EQ("k,null,t,c", Parts(qualified.Top()));
    // A missing schema between a catalog and a table leaves two dots in a row, so "k" cannot be
    // read as a schema. Missing parts in front of the first name leave nothing, as in "c" above.
    EXPECT_EQ("\"k\"..\"t\".\"c\"", qualified.Text());
}

TEST(ParseTreeFactory, FiltersShareTheColumnReferenceWhateverTheArgumentOrder)
{
    // This builder takes column, catalog, schema, table, whereas the comparison builder below
    // takes column, table, schema, catalog. The parameters are all strings, so the compiler does
    // not notice a swap; equal parts from both calls show that the two orders are mapped
    // correctly.
    Owned isNull(PSParseTreeFactory::BuildIsNullFilter(true, korva_wstring("c"), korva_wstring("k"), EMPTY,
                                                       korva_wstring("t")));
    Owned isNotNull(PSParseTreeFactory::BuildIsNullFilter(false, korva_wstring("c"), EMPTY, EMPTY, EMPTY));
    Owned equals(PSParseTreeFactory::BuildBinaryComparisonFilter(
        SE_COMP_EQ, korva_wstring("5"), PS_LITERAL_USINT, korva_wstring("c"), korva_wstring("t"), EMPTY,
        korva_wstring("k")));
    EXPECT_EQ("k,null,t,c", Parts(isNull.Top()->GetChild(0)->GetChild(0)));
    EXPECT_EQ("k,null,t,c", Parts(equals.Top()->GetChild(0)->GetChild(0)));
    // IS NULL and IS NOT NULL differ just in the flag held by child 1.
    EXPECT_EQ(PS_FLAG_IS, isNull.Top()->GetChild(1)->GetFlagValue());
    EXPECT_EQ(PS_NT_IS_OR_IS_NOT, isNull.Top()->GetChild(1)->GetNonTerminalType());
    EXPECT_EQ(PS_FLAG_NOT, isNotNull.Top()->GetChild(1)->GetFlagValue());
    EXPECT_EQ("\"k\"..\"t\".\"c\" IS NULL", isNull.Text());
    EXPECT_EQ("\"c\" IS NOT NULL", isNotNull.Text());
    EXPECT_EQ("\"k\"..\"t\".\"c\" = 5", equals.Text());
}

TEST(ParseTreeFactory, ComparisonsRenderWithTheirOperators)
{
    // The literal is passed with its quotes and comes out unchanged; the factory adds none.
    const std::pair<SEComparisonType, const char*> cases[] = {
        {SE_COMP_EQ, "\"c\" = 'x'"},  {SE_COMP_NE, "\"c\" <> 'x'"}, {SE_COMP_GT, "\"c\" > 'x'"},
        {SE_COMP_GE, "\"c\" >= 'x'"}, {SE_COMP_LT, "\"c\" < 'x'"},  {SE_COMP_LE, "\"c\" <= 'x'"}};
    for (const auto& entry : cases)
    {
        Owned filter(PSParseTreeFactory::BuildBinaryComparisonFilter(
            entry.first, korva_wstring("'x'"), PS_LITERAL_CHARSTR, korva_wstring("c"), EMPTY, EMPTY, EMPTY));
        EXPECT_EQ(entry.second, filter.Text());
    }
    Owned le(PSParseTreeFactory::BuildBinaryComparisonFilter(SE_COMP_LE, korva_wstring("1"), PS_LITERAL_USINT,
                                                             korva_wstring("c"), EMPTY, EMPTY, EMPTY));
    // The operator is held as the type of the top node, not as a child.
    EXPECT_EQ(PS_NT_LESS_THAN_OR_EQUALS_OP, le.Top()->GetNonTerminalType());
}

TEST(ParseTreeFactory, CompoundFilterTakesTheConditionsOver)
{
    AutoPtr<PSNonTerminalParseNode> left =
        PSParseTreeFactory::BuildIsNullFilter(true, korva_wstring("a"), EMPTY, EMPTY, EMPTY);
    AutoPtr<PSNonTerminalParseNode> right = PSParseTreeFactory::BuildBinaryComparisonFilter(
        SE_COMP_GT, korva_wstring("1"), PS_LITERAL_USINT, korva_wstring("b"), EMPTY, EMPTY, EMPTY);
    // Both conditions are detached because the compound takes them over; an AutoPtr still holding
    // one would free it a second time.
    Owned both(PSParseTreeFactory::BuildCompoundFilter(left.Detach(), right.Detach(), PS_NT_OR));
    // The compound brings its own parentheses, which keep an OR together when it is placed under
    // an AND.
    EXPECT_EQ("(\"a\" IS NULL OR \"b\" > 1)", both.Text());
}

TEST(ParseTreeFactory, RefusalsHandOutNothing)
{
    const std::vector<std::string> factory = {"PSParseTreeFactory"};
    // The first three calls leave the column name empty but give at least one qualifier, so the
    // missing column is the reason for the refusal. The fourth has a column but a comparison type
    // cast from a number the factory does not accept.
    std::vector<std::function<void()>> calls = {
        []
        {
            PSParseTreeFactory::BuildColumnReference(EMPTY, korva_wstring("t"), korva_wstring("s"),
                                                     korva_wstring("k"));
        },
        [] {
            PSParseTreeFactory::BuildIsNullFilter(true, EMPTY, korva_wstring("k"), EMPTY, korva_wstring("t"));
        },
        []
        {
            PSParseTreeFactory::BuildBinaryComparisonFilter(SE_COMP_EQ, korva_wstring("1"), PS_LITERAL_USINT,
                                                            EMPTY, korva_wstring("t"), EMPTY, EMPTY);
        },
        []
        {
            PSParseTreeFactory::BuildBinaryComparisonFilter(static_cast<SEComparisonType>(6),
                                                            korva_wstring("1"), PS_LITERAL_USINT,
                                                            korva_wstring("c"), EMPTY, EMPTY, EMPTY);
        }};
    for (const std::function<void()>& call : calls)
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(call);
        EXPECT_EQ("InvalidArgument", raised.m_key);
        EXPECT_EQ(factory, ErrorExpect::WithoutLine(raised));
    }
    // Refused compounds leave the conditions with the caller.
    Owned condition(PSParseTreeFactory::BuildIsNullFilter(true, korva_wstring("a"), EMPTY, EMPTY, EMPTY));
    // Two ways to be refused: NOT is no connective for two conditions, even when both are given,
    // and AND lacks its right-hand condition.
    for (PSNonTerminalType connective : {PS_NT_NOT, PS_NT_AND})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                // Top() is passed without giving up ownership, which is right just because the
                // call is refused. If it succeeded, the compound and the Owned object would both
                // own the node.
                PSParseTreeFactory::BuildCompoundFilter(
                    condition.Top(), connective == PS_NT_NOT ? condition.Top() : nullptr, connective);
            });
        EXPECT_EQ("InvalidArgument", raised.m_key);
    }
    // Rendering the condition once more shows that neither refusal freed or changed it.
    EXPECT_EQ("\"a\" IS NULL", condition.Text());
}
} // namespace ZEVO_UNITY_ID
