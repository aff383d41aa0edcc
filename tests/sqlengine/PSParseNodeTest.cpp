/*
 * Builds parse nodes singly or as small trees and checks their texts, log strings, children,
 * clones, visitor calls and ownership. Calls expected to fail are handed to ErrorExpect::Run, and
 * the message key and parameters that come back are compared. Nodes made through ParseTreeNodes
 * are left to that helper; nodes made with new are held by the test or handed to a
 * PSRootParseNode, which deletes what its collection lists. The last part checks that the
 * per-thread pool of freed nodes stays visible to the address sanitizer, and is skipped in builds
 * without it.
 */
#include "ErrorExpect.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with the macro tested above, Clang through __has_feature.
#define ZEVO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test needs its own nested #if. A compiler without __has_feature could not parse the
// call, even behind a failed defined() in the same condition.
#define ZEVO_TEST_ASAN 1
#endif
#endif
#if defined(ZEVO_TEST_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
// Converts to UTF-8 so that a result compares with a plain literal and GoogleTest can print it
// when a test fails.
std::string Text(const korva_wstring& in_text)
{
    return in_text.GetAsUTF8();
}

// ---- Kinds and their two texts ----

struct KindCase
{
    // Kept as a plain number, so the rows also pin the values of the enumeration: if
    // PS_NT_EQUALS_OP stopped being 38, its row would fail.
    int m_kind;
    const char* m_logName;
    // The SQL keyword or sign of the kind, or the log name once more where the kind has no such
    // text.
    const char* m_sqlText;
};

class NonTerminalKindTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(NonTerminalKindTest, NodeCopiesBothTexts)
{
    PSNonTerminalParseNode node(static_cast<PSNonTerminalType>(GetParam().m_kind));
    EXPECT_EQ(GetParam().m_logName, Text(node.GetLogString()));
    EXPECT_EQ(GetParam().m_sqlText, Text(node.ToString()));
    EXPECT_EQ(GetParam().m_kind, node.GetNonTerminalType());
}

// The SQL text does not identify a kind: 8, 19 and 127 give "+", and 7 and 126 give "-". Nor can
// it be worked out from the log name: PS_NT_OUTER_JOIN reads "RIGHT OUTER JOIN", and the searched
// DELETE has a keyword while the searched UPDATE repeats its name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NonTerminalKindTest,
    ::testing::Values(
        KindCase{0, "PS_NT_ACTION_LIST", "PS_NT_ACTION_LIST"}, KindCase{38, "PS_NT_EQUALS_OP", "="},
        KindCase{70, "PS_NT_NOT_EQUALS_OP", "!="}, KindCase{92, "PS_NT_OUTER_JOIN", "RIGHT OUTER JOIN"},
        KindCase{28, "PS_NT_DATE_LITERAL_STR", "PS_NT_DATE_LITERAL_STR"},
        KindCase{105, "PS_NT_SET_QUANTIFIER", "PS_NT_SET_QUANTIFIER"},
        KindCase{7, "PS_NT_BINARY_MINUS_SIGN", "-"}, KindCase{126, "PS_NT_UNARY_MINUS_SIGN", "-"},
        KindCase{8, "PS_NT_BINARY_PLUS_SIGN", "+"}, KindCase{19, "PS_NT_CONCAT_SIGN", "+"},
        KindCase{127, "PS_NT_UNARY_PLUS_SIGN", "+"}, KindCase{79, "PS_NT_OUTER_JOIN_VT", "OJ"},
        KindCase{122, "PS_NT_TIME_LITERAL", "t"}, KindCase{123, "PS_NT_TIMESTAMP_LITERAL", "ts"},
        KindCase{112, "PS_NT_STDDEV", "PS_NT_STDDEV"},
        KindCase{30, "PS_NT_DELETE_STATEMENT_SEARCHED", "DELETE"},
        KindCase{135, "PS_NT_UPDATE_STATEMENT_SEARCHED", "PS_NT_UPDATE_STATEMENT_SEARCHED"},
        KindCase{142, "PS_NT_WHERE_CLAUSE", "WHERE"}));

TEST(NonTerminalKindMapsTest, HoldEveryKindButTheThreeWithoutTexts)
{
    // The numbers 0 to 142 make 143 kinds. Without 125 and 134, which are refused below, 141
    // remain.
    EXPECT_EQ(141u, PSNonTerminalParseNode::s_typesToStringMap.size());
    EXPECT_EQ(141u, PSNonTerminalParseNode::s_typesToSQLMap.size());
    int keywordTexts = 0;
    for (const auto& entry : PSNonTerminalParseNode::s_typesToSQLMap)
    {
        // at() throws for a missing key, so the loop also shows that each key of the SQL map has a
        // log name; as the sizes agree, both maps hold the same keys. Entries whose two texts are
        // equal are not counted: 141 less 64 leaves 77 that repeat the log name.
        if (entry.second != PSNonTerminalParseNode::s_typesToStringMap.at(entry.first))
        {
            ++keywordTexts;
        }
    }
    EXPECT_EQ(64, keywordTexts);
    // The values just outside both ends and the two gaps between them. The constructor itself
    // raises, so no node of such a kind comes into being.
    for (int kind : {-1, 125, 134, 143})
    {
        ErrorExpect::Raised raised =
            ErrorExpect::Run([kind] { PSNonTerminalParseNode node(static_cast<PSNonTerminalType>(kind)); });
        EXPECT_EQ("InvalidArgument", raised.m_key) << kind;
        EXPECT_EQ(std::vector<std::string>{"PSNonTerminalParseNode"}, ErrorExpect::WithoutLine(raised));
    }
}

// ---- Children ----

TEST(NonTerminalChildrenTest, IndexesAndNullChildren)
{
    ParseTreeNodes tree;
    PSParseNode* a = tree.Leaf("a");
    PSParseNode* b = tree.Leaf("b");
    PSParseNode* c = tree.Leaf("c");
    PSParseNode* node = tree.Node(PS_NT_COLUMN_NAME_LIST, {a, b});
    // AddChild puts the child at the end, here at index 2, and returns the node it was called on,
    // so calls can be chained.
    EXPECT_EQ(node, node->AddChild(c));
    ASSERT_EQ(3u, node->GetChildCount());
    EXPECT_EQ(c, node->GetChild(2));

    // With three children the valid indexes are 0 to 2. SetChild refuses 3 as well: it replaces a
    // child and does not append one. Null is refused by AddChild.
    for (const std::function<void()>& call :
         std::vector<std::function<void()>>{[node] { node->GetChild(3); },
                                            [node, a] { node->SetChild(3, a); },
                                            [node] { node->AddChild(nullptr); }})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(call);
        EXPECT_EQ("InvalidArgument", raised.m_key);
        // The last parameter is a source line, which moves with edits to the node classes. It is
        // left out of this comparison, and the next check asks merely that it is there.
        EXPECT_EQ(std::vector<std::string>{"PSNonTerminalParseNode"}, ErrorExpect::WithoutLine(raised));
        EXPECT_TRUE(ErrorExpect::EndsWithLine(raised));
    }
    // The refused AddChild must not leave a null slot behind.
    EXPECT_EQ(3u, node->GetChildCount());

    // c now stands at index 0 and at index 2, so a node may be a child twice. A walk over such a
    // tree meets it twice, and DeleteSubTree would delete it twice.
    node->SetChild(0, c);
    EXPECT_EQ(c, node->GetChild(0));
    EXPECT_EQ(node, node->GetAsNonTerminalParseNode());

    // Index 0 is valid, so the operation itself is refused. The error names the base class
    // PSParseNode although the object is a non-terminal node.
    ErrorExpect::Raised take = ErrorExpect::Run([node] { node->TakeChild(0); });
    EXPECT_EQ("InvalidOperation", take.m_key);
    EXPECT_EQ((std::vector<std::string>{"TakeChild", "PSParseNode"}), ErrorExpect::WithoutLine(take));
}

// Each operation a leaf class does not have is refused with its name.
TEST(LeafNodeTest, OperationsALeafDoesNotHave)
{
    PSNullParseNode leaf;
    PSIdentifierParseNode other(korva_wstring("x"));
    struct Refusal
    {
        const char* m_operation;
        std::function<void()> m_call;
    };
    // The arguments are a real node and index 0, so the refusals come from the class of the leaf.
    // The lambdas refer to the two local nodes and must not be called after this test body ends.
    std::vector<Refusal> refusals = {
        {"AddChild", [&] { leaf.AddChild(&other); }},
        {"SetChild", [&] { leaf.SetChild(0, &other); }},
        {"TakeChild", [&] { leaf.TakeChild(0); }},
        {"GetFlagValue", [&] { leaf.GetFlagValue(); }},
        {"GetIntervalDataType", [&] { leaf.GetIntervalDataType(); }},
        {"GetLiteralType", [&] { leaf.GetLiteralType(); }},
        {"GetNonTerminalType", [&] { leaf.GetNonTerminalType(); }},
        {"GetAsNonTerminalParseNode", [&] { leaf.GetAsNonTerminalParseNode(); }},
    };
    for (const Refusal& refusal : refusals)
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(refusal.m_call);
        EXPECT_EQ(3, raised.m_component);
        EXPECT_EQ("InvalidOperation", raised.m_key) << refusal.m_operation;
        EXPECT_EQ((std::vector<std::string>{refusal.m_operation, "PSParseNode"}),
                  ErrorExpect::WithoutLine(raised));
    }
    // Asking a leaf for its child count is allowed and gives 0, so a tree walk such as
    // DeleteSubTree needs no test for leaves.
    EXPECT_EQ(0u, leaf.GetChildCount());
    // GetChild counts as an operation a leaf has: with no children index 0 is out of range, so the
    // key is InvalidArgument and not InvalidOperation.
    ErrorExpect::Raised child = ErrorExpect::Run([&] { leaf.GetChild(0); });
    EXPECT_EQ("InvalidArgument", child.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSParseNode"}, ErrorExpect::WithoutLine(child));
}

// ---- Texts and log strings ----

struct LeafTextCase
{
    // A function and not a finished node, because the table lives for the whole run while the test
    // needs a new node that it can own and delete.
    std::function<PSParseNode*()> m_make;
    PSDataType m_dataType;
    const char* m_text;
    const char* m_logString;
};

class LeafTextTest : public ::testing::TestWithParam<LeafTextCase>
{
};

TEST_P(LeafTextTest, TextLogStringAndClone)
{
    std::unique_ptr<PSParseNode> node(GetParam().m_make());
    EXPECT_EQ(GetParam().m_dataType, node->GetDataType());
    EXPECT_EQ(GetParam().m_text, Text(node->ToString()));
    EXPECT_EQ(GetParam().m_logString, Text(node->GetLogString()));

    // Clone hands the caller a new node to delete. The original is still alive here; that a copy
    // can outlive its source is tested further down.
    std::unique_ptr<PSParseNode> copy(node->Clone());
    EXPECT_EQ(GetParam().m_dataType, copy->GetDataType());
    EXPECT_EQ(GetParam().m_text, Text(copy->ToString()));
    EXPECT_EQ(GetParam().m_logString, Text(copy->GetLogString()));
}

// The usual log string is the name of the data type, a colon and the text. The rows pin the
// exceptions: the null node has the name alone, the parameter logs its index 3 while its text is
// "?", and the interval nodes add "; " and a description that can be empty. The percent sign and
// the backslash of the literal must come through unchanged, so the text may not be used as a
// format string.
INSTANTIATE_TEST_SUITE_P(
    Leaves, LeafTextTest,
    ::testing::Values(
        LeafTextCase{[] { return new PSNullParseNode(); }, PS_DT_NULL, "NULL", "PS_DT_NULL"},
        LeafTextCase{[] { return new PSIdentifierParseNode(korva_wstring("abc")); }, PS_DT_IDENTIFIER, "abc",
                     "PS_DT_IDENTIFIER: abc"},
        LeafTextCase{[] { return new PSLiteralParseNode(korva_wstring("'50%\\'"), PS_LITERAL_CHARSTR); },
                     PS_DT_LITERAL, "'50%\\'", "PS_DT_LITERAL: '50%\\'"},
        LeafTextCase{[] { return new PSParameterParseNode(3, false); }, PS_DT_PARAMETER, "?",
                     "PS_DT_PARAMETER: 3"},
        LeafTextCase{[] { return new PSScalarFnParseNode(korva_wstring("UCASE")); }, PS_DT_SCALARFN, "UCASE",
                     "PS_DT_SCALARFN: UCASE"},
        LeafTextCase{[] { return new PSFlagParseNode(PS_NT_ORDERING_SPECIFICATION_OPT, PS_FLAG_DESC); },
                     PS_DT_FLAG, "DESC", "PS_DT_FLAG: DESC"},
        LeafTextCase{[] { return new PSFlagParseNode(PS_NT_NOT_NULL, PS_FLAG_NOT_NULL); }, PS_DT_FLAG,
                     "NOT NULL", "PS_DT_FLAG: NOT NULL"},
        LeafTextCase{[] { return new PSFlagParseNode(PS_NT_INVALID, PS_FLAG_RETURN_VALUE); }, PS_DT_FLAG,
                     "? = ", "PS_DT_FLAG: ? = "},
        LeafTextCase{[] { return new PSFlagParseNode(PS_NT_DERIVED_COLUMN, PS_FLAG_STAR); }, PS_DT_FLAG, "*",
                     "PS_DT_FLAG: *"},
        LeafTextCase{[]
                     {
                         // The two precisions, 9 and 9, appear neither in the text nor in the log
                         // string.
                         return new PSIntervalLiteralParseNode(PS_LITERAL_INTERVAL_DAY_TO_SECOND,
                                                               korva_wstring("1 02:03:04"), 9, 9);
                     },
                     PS_DT_INTERVAL_LITERAL, "1 02:03:04",
                     "PS_DT_INTERVAL_LITERAL: 1 02:03:04; Day-Second Interval"},
        LeafTextCase{[] {
                         // The sign belongs to the text and is kept. In the row after this one the
                         // literal type is not an interval, so there is no description and the log
                         // string ends with "; ".
                         return new PSIntervalLiteralParseNode(PS_LITERAL_INTERVAL_YEAR, korva_wstring("-5"),
                                                               2, 9);
                     },
                     PS_DT_INTERVAL_LITERAL, "-5", "PS_DT_INTERVAL_LITERAL: -5; Year Interval"},
        LeafTextCase{[]
                     { return new PSIntervalLiteralParseNode(PS_LITERAL_CHARSTR, korva_wstring("5"), 9, 9); },
                     PS_DT_INTERVAL_LITERAL, "5", "PS_DT_INTERVAL_LITERAL: 5; "},
        LeafTextCase{[] { return new PSIntervalDataTypeParseNode(PS_INTERVAL_DAY_TO_SECOND, 4, 6); },
                     PS_DT_INTERVAL_DATATYPE, "INTERVAL DAY(4) TO SECOND(6)",
                     "PS_DT_INTERVAL_DATATYPE: INTERVAL DAY(4) TO SECOND(6); "}));

TEST(FlagNodeTest, FlagsWithoutTextAreInvalidArguments)
{
    // The constructor accepts these values. The error comes when a text is asked for, which may be
    // far from the place where the flag was chosen.
    for (int flag : {1, 6, 7, 8, 16, 19, 20, 22, 25, 27, -1})
    {
        PSFlagParseNode node(PS_NT_UPDATE_SOURCE, static_cast<PSFlagValue>(flag));
        for (const std::function<void()>& call :
             std::vector<std::function<void()>>{[&] { node.ToString(); }, [&] { node.GetLogString(); }})
        {
            ErrorExpect::Raised raised = ErrorExpect::Run(call);
            EXPECT_EQ("InvalidArgument", raised.m_key) << flag;
            EXPECT_EQ(std::vector<std::string>{"PSFlagParseNode"}, ErrorExpect::WithoutLine(raised));
        }
        // The getters work even though both text calls failed, and they return the constructor's
        // values unchanged, including -1.
        EXPECT_EQ(flag, node.GetFlagValue());
        EXPECT_EQ(PS_NT_UPDATE_SOURCE, node.GetNonTerminalType());
    }
}

struct IntervalTypeCase
{
    PSIntervalDataType m_type;
    unsigned m_leading;
    // Shown in the text where the type ends in seconds, and kept by the node in the other types
    // too.
    unsigned m_fractional;
    const char* m_text;
    short m_sqlType;
};

class IntervalDataTypeTest : public ::testing::TestWithParam<IntervalTypeCase>
{
};

TEST_P(IntervalDataTypeTest, TextAndCode)
{
    PSIntervalDataTypeParseNode node(GetParam().m_type, GetParam().m_leading, GetParam().m_fractional);
    EXPECT_EQ(GetParam().m_text, Text(node.ToString()));
    EXPECT_EQ(GetParam().m_sqlType, node.GetSqlType());
    EXPECT_EQ(GetParam().m_type, node.GetIntervalDataType());
    // Both precisions come back even if the text shows one of them: YEAR with 2 and 6 prints
    // YEAR(2), and the getter still returns 6.
    EXPECT_EQ(GetParam().m_leading, node.GetLeadingFieldPrecision());
    EXPECT_EQ(GetParam().m_fractional, node.GetFractionalSecondsPrecision());
}

// The thirteen rows have distinct codes from 101 to 113: the six single fields take 101 to 106,
// the seven ranges 107 to 113. SECOND alone differs in its text: the parentheses hold the
// fractional precision, so 9 and 3 print SECOND(3) and the 9 is not shown. A precision of 0 is
// printed as (0), not dropped.
INSTANTIATE_TEST_SUITE_P(
    Types, IntervalDataTypeTest,
    ::testing::Values(
        IntervalTypeCase{PS_INTERVAL_YEAR, 2, 6, "INTERVAL YEAR(2)", 101},
        IntervalTypeCase{PS_INTERVAL_YEAR_TO_MONTH, 2, 6, "INTERVAL YEAR(2) TO MONTH", 107},
        IntervalTypeCase{PS_INTERVAL_MONTH, 3, 6, "INTERVAL MONTH(3)", 102},
        IntervalTypeCase{PS_INTERVAL_DAY, 4, 6, "INTERVAL DAY(4)", 103},
        IntervalTypeCase{PS_INTERVAL_DAY_TO_HOUR, 4, 6, "INTERVAL DAY(4) TO HOUR", 108},
        IntervalTypeCase{PS_INTERVAL_DAY_TO_MINUTE, 4, 6, "INTERVAL DAY(4) TO MINUTE", 109},
        IntervalTypeCase{PS_INTERVAL_DAY_TO_SECOND, 4, 6, "INTERVAL DAY(4) TO SECOND(6)", 110},
        IntervalTypeCase{PS_INTERVAL_HOUR, 5, 6, "INTERVAL HOUR(5)", 104},
        IntervalTypeCase{PS_INTERVAL_HOUR_TO_MINUTE, 5, 6, "INTERVAL HOUR(5) TO MINUTE", 111},
        IntervalTypeCase{PS_INTERVAL_HOUR_TO_SECOND, 5, 0, "INTERVAL HOUR(5) TO SECOND(0)", 112},
        IntervalTypeCase{PS_INTERVAL_MINUTE, 9, 6, "INTERVAL MINUTE(9)", 105},
        IntervalTypeCase{PS_INTERVAL_MINUTE_TO_SECOND, 9, 9, "INTERVAL MINUTE(9) TO SECOND(9)", 113},
        IntervalTypeCase{PS_INTERVAL_SECOND, 9, 3, "INTERVAL SECOND(3)", 106}));

TEST(IntervalDataTypeTest2, CodeOutsideTheEnumerationIsInvalidArgument)
{
    // The constructor takes the value 13 without complaint; GetSqlType is the call that raises,
    // having no code for it.
    PSIntervalDataTypeParseNode node(static_cast<PSIntervalDataType>(13), 2, 6);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { node.GetSqlType(); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSIntervalDataTypeParseNode"}, ErrorExpect::WithoutLine(raised));
}

TEST(ScalarFnNodeTest, SetStringLeavesTheName)
{
    PSScalarFnParseNode node(korva_wstring("LCASE"));
    // The call is accepted without an error but changes neither the text, the log string nor a
    // later clone. Code that needs another function name has to build a new node.
    node.SetString(korva_wstring("other"));
    EXPECT_EQ("LCASE", Text(node.ToString()));
    EXPECT_EQ("PS_DT_SCALARFN: LCASE", Text(node.GetLogString()));
    std::unique_ptr<PSParseNode> copy(node.Clone());
    EXPECT_EQ("LCASE", Text(copy->ToString()));
}

TEST(ParameterNodeTest, IndexAndDefault)
{
    PSParameterParseNode node(7, true);
    EXPECT_EQ(7, node.GetIndex());
    EXPECT_TRUE(node.IsDefaultValue());
    std::unique_ptr<PSParseNode> copy(node.Clone());
    // Clone returns the base type. The copy of a parameter node is a parameter node, so the
    // static_cast is valid.
    EXPECT_EQ(7, static_cast<PSParameterParseNode*>(copy.get())->GetIndex());
    EXPECT_TRUE(static_cast<PSParameterParseNode*>(copy.get())->IsDefaultValue());
}

// ---- Visitor ----

class RecordingVisitor : public IParseTreeVisitor
{
public:
    // Each operation leaves its own letter, so a node class that called the wrong one would show
    // up as a wrong letter in the final text.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode*) override { m_seen += "N"; }
    void VisitNullParseNode(PSNullParseNode*) override { m_seen += "0"; }
    void VisitFlagParseNode(PSFlagParseNode*) override { m_seen += "F"; }
    void VisitIdentifierParseNode(PSIdentifierParseNode*) override { m_seen += "I"; }
    void VisitParameterParseNode(PSParameterParseNode*) override { m_seen += "P"; }
    void VisitLiteralParseNode(PSLiteralParseNode*) override { m_seen += "L"; }
    void VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode*) override { m_seen += "V"; }
    void VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode*) override { m_seen += "T"; }
    void VisitScalarFnParseNode(PSScalarFnParseNode*) override { m_seen += "S"; }
    // One character per call, in the order of the calls.
    std::string m_seen;
};

TEST(VisitorTest, EachClassCallsItsOwnOperation)
{
    ParseTreeNodes tree;
    std::vector<PSParseNode*> nodes = {
        tree.Node(PS_NT_VALUE, {}),
        tree.Add(new PSNullParseNode()),
        tree.Add(new PSFlagParseNode(PS_NT_SET_QUANTIFIER_OPT, PS_FLAG_ALL)),
        tree.Leaf("x"),
        tree.Add(new PSParameterParseNode(1, false)),
        tree.Add(new PSLiteralParseNode(korva_wstring("1"), PS_LITERAL_USINT)),
        tree.Add(new PSIntervalLiteralParseNode(PS_LITERAL_INTERVAL_DAY, korva_wstring("1"), 9, 9)),
        tree.Add(new PSIntervalDataTypeParseNode(PS_INTERVAL_DAY, 9, 9)),
        tree.Add(new PSScalarFnParseNode(korva_wstring("PI"))),
    };
    RecordingVisitor visitor;
    for (PSParseNode* node : nodes)
    {
        node->AcceptVisitor(visitor);
    }
    EXPECT_EQ("N0FIPLVTS", visitor.m_seen);
}

// ---- Ownership ----

void DeleteSubTree(PSParseNode* in_node)
{
    // Children go first, because they can be reached only through their parent. Deleting a node
    // does not delete its children, so the walk has to. The tree must have no null child and no
    // node in two places, and no PSRootParseNode may also list the nodes, or they would be deleted
    // twice.
    for (unsigned i = 0; i < in_node->GetChildCount(); ++i)
    {
        DeleteSubTree(in_node->GetChild(i));
    }
    delete in_node;
}

TEST(RootParseNodeTest, CloneIsDeepAndOutlivesTheSourceTree)
{
    // Declared outside the block so that the copy is still at hand when the source tree is gone.
    PSParseNode* copy = nullptr;
    {
        ParseTreeNodes tree;
        PSParseNode* root =
            tree.Node(PS_NT_SELECT_STATEMENT,
                      {tree.Node(PS_NT_SELECT_LIST, {tree.Leaf("a"), tree.Leaf("b")}), tree.Leaf("t")});
        tree.Owner().SetRootNode(root);
        // The clone is not registered with the tree's owner, so the test has to delete it. The
        // checks that follow compare addresses at three depths: the root, the select list and the
        // leaf "b". A copy that shared a subtree would fail at one of the lower two.
        copy = root->Clone();
        ASSERT_NE(root, copy);
        ASSERT_NE(root->GetChild(0), copy->GetChild(0));
        ASSERT_NE(root->GetChild(0)->GetChild(1), copy->GetChild(0)->GetChild(1));
    }
    // The source nodes are gone by now, so a copy that still pointed into them would read freed
    // memory here.
    EXPECT_EQ("SELECT", Text(copy->ToString()));
    EXPECT_EQ("PS_NT_SELECT_LIST", Text(copy->GetChild(0)->GetLogString()));
    EXPECT_EQ("b", Text(copy->GetChild(0)->GetChild(1)->ToString()));
    EXPECT_EQ("t", Text(copy->GetChild(1)->ToString()));
    DeleteSubTree(copy);
}

// A node that counts its deletions.
class CountedParseNode : public PSNullParseNode
{
public:
    // Keeps a reference to the caller's counter, which therefore has to outlive the node.
    explicit CountedParseNode(int& io_deleted) : m_deleted(io_deleted) {}
    // Runs for deletes through PSParseNode pointers too, because the destructor is virtual. That
    // is how deletions made by the owner are counted.
    ~CountedParseNode() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST(RootParseNodeTest, RemoveAndNullSlots)
{
    // Declared outside the block below, since the owner's destructor still raises the count when
    // that block ends.
    int deleted = 0;
    PSParseNode* a = new CountedParseNode(deleted);
    PSParseNode* b = new CountedParseNode(deleted);
    // The test keeps this pointer to look at the slots after each step, and reads it only while
    // the owner lives.
    std::vector<PSParseNode*>* slots = new std::vector<PSParseNode*>{a, b};
    {
        PSRootParseNode owner;
        owner.SetParseNodeCollection(slots);
        // Null and an unregistered node change nothing.
        owner.RemoveParseNode(nullptr);
        // This node is on the stack, so an owner that deleted whatever it was given would go wrong
        // here.
        PSNullParseNode unregistered;
        owner.RemoveParseNode(&unregistered);
        EXPECT_EQ((std::vector<PSParseNode*>{a, b}), *slots);
        EXPECT_EQ(0, deleted);
        // A registered node is deleted and its slot cleared; a second removal finds nothing.
        owner.RemoveParseNode(a);
        EXPECT_EQ(1, deleted);
        EXPECT_EQ((std::vector<PSParseNode*>{nullptr, b}), *slots);
        owner.RemoveParseNode(b);
        owner.RemoveParseNode(b);
        EXPECT_EQ(2, deleted);
        EXPECT_EQ((std::vector<PSParseNode*>{nullptr, nullptr}), *slots);
        // Both additions go to the end, the null as well: two cleared slots and two new ones make
        // 4. Cleared slots are not filled again, so positions in the collection stay as they are.
        owner.AddParseNode(new CountedParseNode(deleted));
        owner.AddParseNode(nullptr);
        EXPECT_EQ(4u, slots->size());
    }
    // The owner deleted the one node left and skipped the cleared and null slots.
    EXPECT_EQ(3, deleted);
}

TEST(RootParseNodeTest, OwnerWithoutCollectionDeletesNothing)
{
    // On the stack, so deleting it would be an error. SetRootNode alone does not make the owner
    // delete the root; what it deletes comes from the collection, and none was set.
    PSNullParseNode root;
    {
        PSRootParseNode owner;
        owner.SetRootNode(&root);
        EXPECT_EQ(&root, owner.GetRootNode());
    }
    EXPECT_EQ(PS_DT_NULL, root.GetDataType());
}

// ---- The pool of freed nodes ----

#if defined(ZEVO_TEST_ASAN)
namespace
{
// Out of line, so that its vector and the stack words that named the nodes are gone before the
// leak check reads the thread's stack.
__attribute__((noinline)) void FillThePool()
{
    std::vector<PSParseNode*> nodes;
    // The 80 nodes are allocated before the first is freed. Freeing each one straight away would
    // let the next allocation take it back from the pool, and few nodes would be left there to
    // check.
    for (int i = 0; i < 40; ++i)
    {
        nodes.push_back(new PSNullParseNode());
        nodes.push_back(new PSLiteralParseNode(korva_wstring("1"), PS_LITERAL_USINT));
    }
    // Iterates by reference so that the null overwrites the address in the vector itself and not
    // in a copy.
    for (PSParseNode*& node : nodes)
    {
        delete node;
        node = nullptr;
    }
}
} // namespace
#endif

// A thread keeps the nodes it frees for its next trees. Under the address sanitizer the pool hides
// nothing: the leak checker finds every kept node reachable while the thread runs, and a node used
// or deleted again after it was freed is still reported.
TEST(ParseNodePoolTest, TheSanitizersSeeThroughThePool)
{
#if !defined(ZEVO_TEST_ASAN)
    GTEST_SKIP() << "only the address sanitizer checks for leaks and freed memory";
#else
    // This check covers the whole process and, unlike the one at exit, lets the program go on.
    // Leaks from earlier tests would be counted as well, hence the skip.
    if (0 != __lsan_do_recoverable_leak_check())
    {
        GTEST_SKIP() << "the process had leaked before: the check would not tell this test's part";
    }
    // Starts at -1, a value that the final comparison with 0 rejects if the check in the thread
    // did not run.
    int leaks = -1;
    // The pool belongs to a thread, so the nodes are freed and checked inside the same one, before
    // it ends. join() comes before leaks is read, so the reference stays valid and the result is
    // complete.
    std::thread(
        [&leaks]
        {
            // Several nodes of each of two sizes go back to the pool, a list of them per size; no
            // pointer to them is left but the pool's own.
            FillThePool();
            leaks = __lsan_do_recoverable_leak_check();
        })
        .join();
    EXPECT_EQ(0, leaks) << "the leak checker counted nodes kept in the pool as leaks";

    // In this style GoogleTest starts the test program again for a death test and does not go on
    // in a bare fork, which matters in a process that has used threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The volatile read keeps the compiler from dropping an access whose result is unused. The
    // report is use-after-poison and not heap-use-after-free, because the pool still holds the
    // memory and has merely marked it. The crash happens in a child process, so this test goes on.
    EXPECT_DEATH(
        {
            PSNullParseNode* node = new PSNullParseNode();
            delete node;
            volatile const unsigned char* bytes = reinterpret_cast<volatile const unsigned char*>(node);
            static_cast<void>(bytes[0]);
        },
        "use-after-poison");
    // The second delete has to call the virtual destructor, and for that it reads the freed node,
    // which the sanitizer reports. The pattern accepts either of the two messages.
    EXPECT_DEATH(
        {
            PSNullParseNode* node = new PSNullParseNode();
            delete node;
            delete node;
        },
        // The undefined-behaviour sanitizer, when it is on too, sees the freed node's type first.
        "use-after-poison|does not point to an object of type");
#endif
}
} // namespace
} // namespace ZEVO_UNITY_ID
