// Procedure references: expected argument types from the declared parameters, the checks of a
// call against the declaration, the result columns and copies.
#include "AEContextDoubles.h"
#include "AETreeDoubles.h"
#include "ProcedureDoubles.h"

#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;
using Korva::DSI::DSI_PARAM_INPUT;
using Korva::DSI::DSI_PARAM_OUTPUT;
using Korva::DSI::DSI_PARAM_RETURN_VALUE;
using ProcedureDoubles::Param;
using ProcedureDoubles::TestProcedure;

const korva_int16 T_INTEGER = 4;
const korva_int16 T_VARCHAR = 12;

// Arguments written as "?" for a marker and anything else for a value.
AutoPtr<AEValueList> Args(AEContextDoubles::ContextChain& in_chain,
                          const std::vector<std::string>& in_arguments)
{
    AutoPtr<AEValueList> list(new AEValueList());
    // Only markers advance the number, and it starts at 1. For {"5", "?"} the marker gets number 1
    // although it is the second argument.
    korva_uint16 index = 0;
    for (const std::string& argument : in_arguments)
    {
        list->AddNode("?" == argument
                          ? SharedPtr<AEValueExpr>(new AEParameter(++index, false, in_chain.Context()))
                          : Value(argument));
    }
    return list;
}

// These tests have no fixture, so the type singletons are installed here, before the procedure
// double is created.
SharedPtr<DSIExtProcedure> Procedure(const std::vector<Param>& in_parameters, int in_resultCount = 1,
                                     bool in_hasColumns = true)
{
    InstallTypeSingletons();
    return SharedPtr<DSIExtProcedure>(new TestProcedure(in_parameters, in_resultCount, in_hasColumns));
}

// Each case builds a node and compares the error key and parameters. An empty key means the
// declaration accepts the call.
TEST(AEProcedureTest, CallsAreCheckedAgainstTheDeclaration)
{
    struct Case
    {
        const char* m_name;
        std::vector<Param> m_parameters;
        std::vector<std::string> m_arguments; // empty: no list
        // True when the call is written with a leading return marker, in which case the first
        // argument stands for the return value.
        bool m_callReturns;
        int m_results;
        std::string m_error;
        std::vector<std::string> m_params;
    };
    // A Param gives the number counted from zero, the kind, the SQL type and whether there is a
    // default.
    const Param in0{0, DSI_PARAM_INPUT, T_INTEGER, false};
    const Param out0{0, DSI_PARAM_OUTPUT, T_INTEGER, false};
    const Param ret0{0, DSI_PARAM_RETURN_VALUE, T_INTEGER, false};
    const Param in1{1, DSI_PARAM_INPUT, T_VARCHAR, false};
    const Param out1{1, DSI_PARAM_OUTPUT, T_VARCHAR, false};
    // InvalidOutputParameter reports the argument's position counted from 1, so a value in the
    // second place gives "2". The errors about the declaration report the declared number, counted
    // from 0. A return marker is accepted without a declared return value: of two arguments, one
    // is left for the one parameter. Without the marker, a declared return value is skipped and
    // the first argument pairs with the next parameter.
    const std::vector<Case> cases = {
        {"{call p} without parameters", {}, {}, false, 1, "", {}},
        {"{call p(?, ?)} with one parameter",
         {in0},
         {"?", "?"},
         false,
         1,
         "InvalidNumberProcedureParameters",
         {"p", "1", "2"}},
        {"{call p(5)} with an output parameter", {out0}, {"5"}, false, 1, "InvalidOutputParameter", {"1"}},
        {"{call p(?)} with an output parameter", {out0}, {"?"}, false, 1, "", {}},
        {"{? = call p(?)} with a return value", {ret0, in1}, {"?", "?"}, true, 1, "", {}},
        {"{? = call p(?)} without a return value", {in0}, {"?", "?"}, true, 1, "", {}},
        {"{call p(?)} skips the return value", {ret0, in1}, {"?"}, false, 1, "", {}},
        {"{5 = call p(?)} with a return value",
         {ret0, in1},
         {"5", "?"},
         true,
         1,
         "InvalidOutputParameter",
         {"1"}},
        // Declared out of order: the output parameter numbered 1 pairs with the second argument.
        {"declaration order 1, 0", {out1, in0}, {"5", "6"}, false, 1, "InvalidOutputParameter", {"2"}},
        {"declaration order 1, 0 with a marker", {out1, in0}, {"5", "?"}, false, 1, "", {}},
        {"numbers 0 and 0", {in0, in0}, {"1", "2"}, false, 1, "DuplicateParameterIndex", {"0"}},
        {"numbers 0 and 2",
         {in0, Param{2, DSI_PARAM_INPUT, T_INTEGER, false}},
         {"1", "2"},
         false,
         1,
         "InvalidParameterIndex",
         {"2"}},
        {"return value numbered 1",
         {in0, Param{1, DSI_PARAM_RETURN_VALUE, T_INTEGER, false}},
         {"1"},
         false,
         1,
         "InvalidReturnValueIndex",
         {}},
        {"output parameter with a default",
         {Param{0, DSI_PARAM_OUTPUT, T_INTEGER, true}},
         {"?"},
         false,
         1,
         "InvalidDefaultParam",
         {"0"}},
        {"two results", {}, {}, false, 2, "InvalidNumberStoredProcedureResults", {}},
    };
    AEContextDoubles::ContextChain chain;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // The count must be back at this value after the case, also when the constructor raises,
        // so a refused call may not leave behind objects that the count covers.
        int live = g_live;
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                // An empty argument vector becomes a null list, the form {call p}, and not an
                // empty one.
                AEProcedure node(Procedure(c.m_parameters, c.m_results),
                                 c.m_arguments.empty() ? AutoPtr<AEValueList>() : Args(chain, c.m_arguments),
                                 c.m_callReturns);
            });
        EXPECT_EQ(c.m_error, raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
        EXPECT_EQ(live, g_live);
    }
}

// The varchar is declared first but numbered 1, and the integer second but numbered 0. The
// expected types must follow the numbers, so index 0 is the integer.
TEST(AEProcedureTest, ExpectedTypesStandAtTheParameterNumbers)
{
    AEContextDoubles::ContextChain chain;
    AEProcedure node(
        Procedure({{1, DSI_PARAM_INPUT, T_VARCHAR, false}, {0, DSI_PARAM_INPUT, T_INTEGER, false}}),
        Args(chain, {"1", "'a'"}), false);
    ASSERT_EQ(2u, node.GetExpectedArgMetadata().size());
    EXPECT_EQ(T_INTEGER, node.GetExpectedArgMetadata()[0]->GetSqlType());
    EXPECT_EQ(T_VARCHAR, node.GetExpectedArgMetadata()[1]->GetSqlType());
    EXPECT_EQ(1u, node.GetChildCount());
    EXPECT_EQ(node.GetArguments(), node.GetChild(0));
    EXPECT_EQ(&node, node.GetArguments()->GetParent());
    EXPECT_TRUE(node.HasArguments());
    EXPECT_FALSE(node.HasReturnValue());
    EXPECT_EQ("AEProcedure: ", node.GetLogString().GetAsUTF8());
    EXPECT_EQ(1, node.GetColumnCount());
    EXPECT_NE(nullptr, node.GetColumn(0));
    node.SetDataNeeded(0, true);

    // The clone shares the procedure object but has its own arguments and its own expected-type
    // objects. It is made before the arguments are taken from the source below.
    AutoPtr<AEProcedure> copy(node.Clone());
    EXPECT_EQ(node.GetProcedure(), copy->GetProcedure());
    EXPECT_NE(node.GetArguments(), copy->GetArguments());
    EXPECT_EQ(copy.Get(), copy->GetArguments()->GetParent());
    EXPECT_NE(node.GetExpectedArgMetadata()[0], copy->GetExpectedArgMetadata()[0]);
    EXPECT_EQ(T_VARCHAR, copy->GetExpectedArgMetadata()[1]->GetSqlType());

    // Taking the arguments removes the only child, and the node no longer answers for them.
    AutoPtr<AEValueList> taken = node.TakeArguments();
    EXPECT_EQ(0u, node.GetChildCount());
    ExpectRaised([&] { node.GetArguments(); }, "InvalidOperation",
                 {"GetArguments", "AETree/Relational/AEProcedure"});
    ExpectRaised([&] { node.TakeArguments(); }, "InvalidOperation",
                 {"TakeArguments", "AETree/Relational/AEProcedure"});
    // Index 0 is a valid place that is now empty, so this is an invalid operation. Index 1 is
    // outside the range whether or not there are arguments, so it is an invalid argument.
    ExpectRaised([&] { node.GetChild(0); }, "InvalidOperation",
                 {"GetChild", "AETree/Relational/AEProcedure"});
    ExpectRaised([&] { node.GetChild(1); }, "InvalidArgument", {"AETree/Relational/AEProcedure"});
}

// Whether there is a list and whether it holds anything are separate questions. Null gives no
// child; an empty list gives one child, yet HasArguments() is false for both.
TEST(AEProcedureTest, ArgumentListsAndResultColumns)
{
    AEContextDoubles::ContextChain chain;
    AEProcedure none(Procedure({}), AutoPtr<AEValueList>(), false);
    EXPECT_EQ(0u, none.GetChildCount());
    EXPECT_FALSE(none.HasArguments());

    AEProcedure empty(Procedure({}), Args(chain, {}), false);
    EXPECT_EQ(1u, empty.GetChildCount()) << "an empty list is still a child";
    EXPECT_FALSE(empty.HasArguments());

    // A procedure whose result has no columns can still be referenced; the error comes only when
    // the column count is asked for.
    AEProcedure columnless(Procedure({}, 1, false), AutoPtr<AEValueList>(), false);
    ExpectRaised([&] { columnless.GetColumnCount(); }, "InvalidAET", {"AETree/Relational/AEProcedure"});
}

// The same call is built twice, and only the default flag of the second parameter changes. The
// marker is accepted with the flag set and refused without it.
TEST(AEProcedureTest, AMarkerAsksForADefaultOnlyWhereThereIsOne)
{
    for (bool hasDefault : {false, true})
    {
        SCOPED_TRACE(hasDefault);
        AEContextDoubles::ContextChain chain;
        AutoPtr<AEValueList> arguments(new AEValueList());
        arguments->AddNode(Value("1"));
        // The true makes this marker ask for the parameter's default. Its own number is 1, as it
        // is the first marker, but the error expected below names argument position 2.
        arguments->AddNode(SharedPtr<AEValueExpr>(new AEParameter(1, true, chain.Context())));
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                AEProcedure node(Procedure({{0, DSI_PARAM_INPUT, T_INTEGER, false},
                                            {1, DSI_PARAM_INPUT, T_INTEGER, hasDefault}}),
                                 arguments, false);
            });
        EXPECT_EQ(hasDefault ? "" : "DefaultSpecForNonDefaultParam", raised.m_key);
        EXPECT_EQ(hasDefault ? std::vector<std::string>{} : std::vector<std::string>{"2"}, raised.m_params);
    }
}

} // namespace
} // namespace ZEVO_UNITY_ID
