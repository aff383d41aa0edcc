// Scalar-function calls: construction from what the catalogue made, children, equality by function,
// the log text, copies with their own expected types, replacing the arguments, and typing again
// once parameter types are known.
#include "AETreeDoubles.h"
#include "AETypedValue.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/SEScalarFnID.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <functional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using namespace AETypedValues;
using AETreeDoubles::ExpectRaised;
using Korva::DSI::DSIColumnMetadata;

// The list shares each value with the caller through SharedPtr, and the order of the vector
// becomes the order of the arguments. The list comes back in an AutoPtr so that a call can take it
// over as its single child.
AutoPtr<AEValueList> Arguments(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& value : in_values)
    {
        list->AddNode(value);
    }
    return list;
}

// Builds one new type object per spec and returns them as raw pointers that own their objects. The
// caller has to pass the vector on to something that takes them over, as the constructor of
// AEScalarFn does; dropping the vector by itself frees nothing.
std::vector<SqlTypeMetadata*> Expected(const std::vector<TypeSpec>& in_specs)
{
    std::vector<SqlTypeMetadata*> types;
    for (const TypeSpec& spec : in_specs)
    {
        // Detach takes the object out of the temporary AutoPtr, which would otherwise delete it at
        // the end of this statement and leave a dangling pointer in the vector.
        types.push_back(MakeType(spec).Detach());
    }
    return types;
}

// A call whose catalogue answer the test chooses, as the catalogue would once parameters are typed.
class ScriptedCall : public AEScalarFn
{
public:
    // The base gets an empty column description, so a test that reads GetColumnMetadata on this
    // node sees one the node made for itself. The expected types come in by non-const reference
    // because the base takes over the pointers in the vector.
    ScriptedCall(SEScalarFnID in_id, AutoPtr<AEValueList> in_arguments,
                 std::vector<SqlTypeMetadata*>& in_expected, const TypeSpec& in_result)
        : AEScalarFn(korva_wstring("fn"), in_id, MakeType(in_result), AutoPtr<DSIColumnMetadata>(),
                     in_arguments, in_expected)
    {
    }

    // The next answer: a result type, whether a description comes with it, the expected types,
    // or a failure.
    TypeSpec m_nextResult{SQL_INTEGER};
    // While false, DescribeCall leaves the description output empty, which is the case where the
    // node keeps its old description.
    bool m_withDescription = false;
    // Kept as specs and not as objects, so each call of DescribeCall can hand out new type objects
    // that the node may own.
    std::vector<TypeSpec> m_nextExpected;
    // Empty means success. A function set here is expected to throw, and it runs only after the
    // outputs have been filled.
    std::function<void()> m_failure;

protected:
    // UpdateMetadata reaches the catalogue's answer through this override. The context is ignored,
    // which is why the tests can pass nullptr for it.
    void DescribeCall(DSIExtDataEngineContext*, AutoPtr<SqlTypeMetadata>& out_metadata,
                      AutoPtr<DSIColumnMetadata>& out_columnMetadata,
                      std::vector<SqlTypeMetadata*>& out_expected) override
    {
        out_metadata = MakeType(m_nextResult);
        if (m_withDescription)
        {
            out_columnMetadata = AutoPtr<DSIColumnMetadata>(new DSIColumnMetadata());
            // The name is there to be dropped: a node that took the description as it stands would
            // not report itself unnamed. The length is left unset, so a correct length afterwards
            // has to come from the result type.
            out_columnMetadata->m_name = korva_wstring("named");
            out_columnMetadata->m_nullable = Korva::DSI::DSI_NO_NULLS;
        }
        for (SqlTypeMetadata* type : Expected(m_nextExpected))
        {
            out_expected.push_back(type);
        }
        // The failure comes last on purpose. By then a new result type and new expected types are
        // already in the outputs, so a throw shows whether a half-delivered answer leaks into the
        // node.
        if (m_failure)
        {
            m_failure();
        }
    }
};

class AEScalarFnTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    // Builds a plain call whose expected types are VARCHAR(30) for each argument, whatever type
    // the argument itself has. LEFT(s, n) with an INTEGER n therefore still expects two
    // VARCHAR(30), and the copy test relies on that.
    SharedPtr<AEValueExpr> Call(const std::string& in_name, SEScalarFnID in_id,
                                const std::vector<SharedPtr<AEValueExpr>>& in_arguments,
                                const TypeSpec& in_result,
                                AutoPtr<DSIColumnMetadata> in_column = AutoPtr<DSIColumnMetadata>())
    {
        std::vector<SqlTypeMetadata*> expected =
            Expected(std::vector<TypeSpec>(in_arguments.size(), {SQL_VARCHAR, 30}));
        // Without arguments this stays a null list and not an empty one; that is the state in
        // which HasArguments is false and the child count is 0.
        AutoPtr<AEValueList> arguments;
        if (!in_arguments.empty())
        {
            arguments = Arguments(in_arguments);
        }
        return SharedPtr<AEValueExpr>(new AEScalarFn(korva_wstring(in_name), in_id, MakeType(in_result),
                                                     in_column, arguments, expected));
    }
};

// Covers what the constructor stores, what it changes in the description it is given, and how the
// child index is checked with and without an argument list.
TEST_F(AEScalarFnTest, ConstructionKeepsWhatTheCatalogueMade)
{
    // The description carries a name and a nullability so that the test can tell them apart later:
    // the name must go and the nullability must stay.
    AutoPtr<DSIColumnMetadata> column(new DSIColumnMetadata());
    column->m_name = korva_wstring("given");
    column->m_nullable = Korva::DSI::DSI_NO_NULLS;
    SharedPtr<AEValueExpr> concat =
        Call("concat", SE_FN_CONCAT, {Typed("a", {SQL_VARCHAR, 10}), Typed("b", {SQL_VARCHAR, 20})},
             {SQL_VARCHAR, 30}, column);
    AEScalarFn* call = concat->GetAsScalarFn();
    EXPECT_EQ(AE_NT_SCALAR_FN, concat->GetNodeType());
    EXPECT_EQ("concat", call->GetScalarFnName().GetAsUTF8());
    EXPECT_EQ(SE_FN_CONCAT, call->GetScalarFnID());
    EXPECT_EQ(SQL_VARCHAR, concat->GetMetadata()->GetSqlType());
    EXPECT_EQ(2u, call->GetExpectedArgMetadata().size());
    // The description given is kept but unnamed, with the result's length.
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, concat->IsNullable());
    EXPECT_TRUE(concat->IsUnnamed());
    korva_wstring name;
    concat->GetName(name);
    EXPECT_EQ("", name.GetAsUTF8());
    // The length was never set on the description. The 30 comes from the result type VARCHAR(30).
    EXPECT_EQ(30u, concat->GetColumnMetadata()->m_columnLength);
    EXPECT_FALSE(concat->IsDynamicParameterExpr());
    // The call was named "concat" in lower case, so the upper-case word shows that the log text is
    // taken from the function id and not from the stored name.
    EXPECT_EQ("AEScalarFn: CONCAT", concat->GetLogString().GetAsUTF8());

    // The two arguments count as one child, because the child is the list that holds them. Index 1
    // is therefore already out of range.
    EXPECT_EQ(1u, concat->GetChildCount());
    EXPECT_EQ(call->GetArguments(), concat->GetChild(0));
    EXPECT_EQ(concat.Get(), call->GetArguments()->GetParent());
    ExpectRaised([&] { concat->GetChild(1); }, "InvalidArgument", {"AETree/Value/AEScalarFn"});

    // A call without arguments (NOW) has no child.
    SharedPtr<AEValueExpr> now = Call("NOW", SE_FN_NOW, {}, {SQL_TYPE_TIMESTAMP});
    EXPECT_EQ(0u, now->GetChildCount());
    EXPECT_FALSE(now->GetAsScalarFn()->HasArguments());
    // Index 0 is a valid position for a scalar function, but nothing is there, so the error is
    // InvalidOperation. Index 1 is never valid and gives InvalidArgument, as it does for a call
    // that has arguments.
    ExpectRaised([&] { now->GetChild(0); }, "InvalidOperation", {"GetChild", "AETree/Value/AEScalarFn"});
    ExpectRaised([&] { now->GetChild(1); }, "InvalidArgument", {"AETree/Value/AEScalarFn"});

    // Without a result type there is nothing to build; the expected types are still released.
    std::vector<SqlTypeMetadata*> expected = Expected({{SQL_INTEGER}});
    // An object whose constructor throws does not get its own destructor call, so types already
    // handed over need care on this path. The vector is declared outside the lambda because the
    // constructor binds it by reference.
    ExpectRaised(
        [&]
        {
            AEScalarFn broken(korva_wstring("ABS"), SE_FN_ABS, AutoPtr<SqlTypeMetadata>(),
                              AutoPtr<DSIColumnMetadata>(), AutoPtr<AEValueList>(), expected);
        },
        "InvalidArgument", {"AETree/Value/AEScalarFn"});
}

// Separates the two comparisons: IsEqual looks at which function is called, while IsEquivalent
// also compares the arguments. CONCAT(a) and concat(b) are thus equal but not equivalent.
TEST_F(AEScalarFnTest, EqualityIsTheFunctionEquivalenceTheArgumentsToo)
{
    SharedPtr<AEValueExpr> first =
        Call("CONCAT", SE_FN_CONCAT, {Typed("a", {SQL_VARCHAR, 10})}, {SQL_VARCHAR, 10});
    SharedPtr<AEValueExpr> second =
        Call("concat", SE_FN_CONCAT, {Typed("b", {SQL_VARCHAR, 10})}, {SQL_VARCHAR, 10});
    EXPECT_TRUE(first->IsEqual(second.Get()));
    EXPECT_FALSE(first->IsEquivalent(second.Get()));
    // The clone is held by a temporary SharedPtr, which keeps it alive through the comparison and
    // frees it at the end of the statement.
    EXPECT_TRUE(first->IsEquivalent(SharedPtr<AEValueExpr>(first->Clone()).Get()));
    EXPECT_FALSE(
        first->IsEqual(Call("UCASE", SE_FN_UCASE, {Typed("a", {SQL_VARCHAR, 10})}, {SQL_VARCHAR, 10}).Get()));
    EXPECT_FALSE(first->IsEqual(Typed("a", {SQL_VARCHAR, 10}).Get()));

    // Unknown functions compare by name, in any case.
    SharedPtr<AEValueExpr> unknown = Call("MyFn", SE_FN_UNKNOWN, {}, {SQL_INTEGER});
    EXPECT_TRUE(unknown->IsEqual(Call("MYFN", SE_FN_UNKNOWN, {}, {SQL_INTEGER}).Get()));
    EXPECT_FALSE(unknown->IsEqual(Call("OtherFn", SE_FN_UNKNOWN, {}, {SQL_INTEGER}).Get()));
    // The same name does not make these equal, because the ids differ. Names count only when both
    // ids are SE_FN_UNKNOWN.
    EXPECT_FALSE(unknown->IsEqual(Call("MyFn", SE_FN_ABS, {}, {SQL_INTEGER}).Get()));
    // The log text needs a word for the id, and the unknown id has none, so asking for the text
    // raises an error instead of falling back to "MyFn".
    ExpectRaised([&] { unknown->GetLogString(); }, "InvalidArgument", {"SEScalarFnID"});
}

// A copy must share neither the argument list nor the expected types with its source, since each
// node owns its own. The test compares addresses first and then drops the source.
TEST_F(AEScalarFnTest, CopyOwnsItsArgumentsAndExpectedTypes)
{
    SharedPtr<AEValueExpr> source = Call(
        "LEFT", SE_FN_LEFT, {Typed("s", {SQL_VARCHAR, 10}), Typed("n", {SQL_INTEGER})}, {SQL_VARCHAR, 10});
    SharedPtr<AEValueExpr> copy(source->Clone());
    // This is a reference into the copy, so it stays valid when the source goes away further down.
    const std::vector<SqlTypeMetadata*>& copied = copy->GetAsScalarFn()->GetExpectedArgMetadata();
    ASSERT_EQ(2u, copied.size());
    for (size_t i = 0; i < copied.size(); ++i)
    {
        // Different addresses with the same contents show a deep copy. Both types read
        // VARCHAR(30), also for the INTEGER argument, because Call expects that type throughout.
        EXPECT_NE(source->GetAsScalarFn()->GetExpectedArgMetadata()[i], copied[i]);
        EXPECT_EQ(SQL_VARCHAR, copied[i]->GetSqlType());
        EXPECT_EQ(30u, copied[i]->GetLengthOrIntervalPrecision());
    }
    EXPECT_NE(source->GetAsScalarFn()->GetArguments(), copy->GetAsScalarFn()->GetArguments());
    // The cloned list must point to the copy as its parent; a parent left over from the source
    // would dangle once the source is gone.
    EXPECT_EQ(copy.Get(), copy->GetAsScalarFn()->GetArguments()->GetParent());
    // Assigning an empty pointer releases the source. The reads after this line would touch freed
    // memory if the copy had only borrowed the types.
    source = SharedPtr<AEValueExpr>();
    EXPECT_EQ(SQL_VARCHAR, copied[0]->GetSqlType());
    EXPECT_EQ(SE_FN_LEFT, copy->GetAsScalarFn()->GetScalarFnID());
}

// Walks the argument slot through its states: filled, emptied by TakeArguments, refused a null
// list, and filled again.
TEST_F(AEScalarFnTest, ArgumentsCanBeTakenAndSetAgain)
{
    SharedPtr<AEValueExpr> call = Call("ABS", SE_FN_ABS, {Typed("x", {SQL_INTEGER})}, {SQL_INTEGER});
    AEScalarFn* fn = call->GetAsScalarFn();
    // A filled slot refuses a new list, so a caller has to take the old arguments out first.
    ExpectRaised([&] { fn->SetArguments(Arguments({Typed("y", {SQL_INTEGER})})); }, "InvalidOperation",
                 {"SetArguments", "AETree/Value/AEScalarFn"});
    AutoPtr<AEValueList> taken = fn->TakeArguments();
    EXPECT_EQ(0u, call->GetChildCount());
    // Taking the arguments leaves the expected types in place. They go only with DeleteMetadata at
    // the end.
    EXPECT_EQ(1u, fn->GetExpectedArgMetadata().size());
    ExpectRaised([&] { fn->SetArguments(AutoPtr<AEValueList>()); }, "InvalidArgument",
                 {"AETree/Value/AEScalarFn"});
    fn->SetArguments(taken);
    EXPECT_EQ(1u, call->GetChildCount());
    fn->DeleteMetadata();
    EXPECT_TRUE(fn->GetExpectedArgMetadata().empty());
}

// The steps build on each other: each UpdateMetadata starts from the type and description the step
// before left in the node, so their order matters.
TEST_F(AEScalarFnTest, UpdateMetadataKeepsAnUnchangedTypeAndTakesAChangedOne)
{
    std::vector<SqlTypeMetadata*> expected = Expected({{SQL_INTEGER}});
    SharedPtr<AEValueExpr> node(new ScriptedCall(SE_FN_ABS, Arguments({Typed("p", {SQL_INTEGER})}), expected,
                                                 {SQL_DECIMAL, 10, 10, 2}));
    ScriptedCall* call = static_cast<ScriptedCall*>(node.Get());
    // These raw pointers are kept to compare identity: an unchanged address means the node kept
    // its object. The column pointer is also read later, which works because the description
    // survives until a new one is delivered.
    SqlTypeMetadata* type = node->GetMetadata();
    DSIColumnMetadata* column = node->GetColumnMetadata();
    SqlTypeMetadata* expectedType = call->GetExpectedArgMetadata()[0];

    // The same type: the node keeps it, but takes the types its arguments are read in anew (LENGTH
    // stays an INTEGER whether its argument is narrow or wide).
    call->m_nextResult = {SQL_DECIMAL, 10, 10, 2};
    call->m_nextExpected = {{SQL_DECIMAL}};
    // False means the result type did not change, although the expected types were replaced. A
    // caller cannot read it as "nothing was touched".
    EXPECT_FALSE(node->UpdateMetadata(nullptr));
    EXPECT_EQ(type, node->GetMetadata());
    ASSERT_EQ(1u, call->GetExpectedArgMetadata().size());
    EXPECT_NE(expectedType, call->GetExpectedArgMetadata()[0]);
    EXPECT_EQ(SQL_DECIMAL, call->GetExpectedArgMetadata()[0]->GetSqlType());

    // A new precision or scale is a change.
    call->m_nextResult = {SQL_DECIMAL, 10, 12, 4};
    // The type is still DECIMAL and only its numbers differ, so comparing type codes alone would
    // miss this change.
    EXPECT_TRUE(node->UpdateMetadata(nullptr));
    EXPECT_EQ(4, node->GetMetadata()->GetScale());

    // A new type without a description: the description stays, unnamed, with the new length.
    call->m_nextResult = {SQL_DOUBLE};
    EXPECT_TRUE(node->UpdateMetadata(nullptr));
    EXPECT_EQ(SQL_DOUBLE, node->GetMetadata()->GetSqlType());
    EXPECT_EQ(column, node->GetColumnMetadata());
    EXPECT_EQ(node->GetMetadata()->GetLengthOrIntervalPrecision(), column->m_columnLength);
    // Still one entry after three updates: the expected types are replaced each time and not
    // appended.
    ASSERT_EQ(1u, call->GetExpectedArgMetadata().size());
    EXPECT_EQ(SQL_DECIMAL, call->GetExpectedArgMetadata()[0]->GetSqlType());

    // A new type with a description: taken, but unnamed.
    call->m_nextResult = {SQL_VARCHAR, 12};
    call->m_withDescription = true;
    EXPECT_TRUE(node->UpdateMetadata(nullptr));
    // No description with this nullability had reached the node before, so it shows that the
    // delivered description replaced the old one.
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, node->IsNullable());
    EXPECT_TRUE(node->IsUnnamed());
    EXPECT_EQ(12u, node->GetColumnMetadata()->m_columnLength);

    // A refusal of the catalogue passes through and changes nothing.
    call->m_nextResult = {SQL_BIGINT};
    call->m_failure = []
    { throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT), {korva_wstring("ABS")}); };
    // DescribeCall has already put BIGINT in its output when it throws. The node must still hold
    // the VARCHAR of the previous step, so outputs may be taken over only after the call has
    // returned.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { node->UpdateMetadata(nullptr); });
    EXPECT_EQ("InvalidScalarFnArgCount", raised.m_key);
    EXPECT_EQ(SQL_VARCHAR, node->GetMetadata()->GetSqlType());
}

// Only the argument is marked, and before the call is built. The call must report the mark by
// itself, as opposed to the concat call above, whose arguments carry none.
TEST_F(AEScalarFnTest, ArgumentsWithAParameterMarkTheCall)
{
    SharedPtr<AEValueExpr> argument = Typed("p", {SQL_INTEGER});
    argument->SetDynamicParameterExpr(true);
    SharedPtr<AEValueExpr> call = Call("ABS", SE_FN_ABS, {argument}, {SQL_INTEGER});
    EXPECT_TRUE(call->IsDynamicParameterExpr());
}

TEST_F(AEScalarFnTest, FunctionNames)
{
    // A sample of ids, not the full set. Several words end in a digit, as LOCATE2 and RAND0 do, so
    // the digit must come through in the text.
    const std::pair<SEScalarFnID, const char*> names[] = {
        {SE_FN_ASCII, "ASCII"},
        {SE_FN_LOCATE2, "LOCATE2"},
        {SE_FN_SUBSTRING3, "SUBSTRING3"},
        {SE_FN_CURRENT_TIMESTAMP1, "CURRENT_TIMESTAMP1"},
        {SE_FN_WEEK_ISO, "WEEK_ISO"},
        {SE_FN_RAND0, "RAND0"},
        {SE_FN_NULL, "NULL"},
        {SE_FN_UPPER, "UPPER"},
    };
    for (const auto& name : names)
    {
        EXPECT_EQ(name.second, SEGetStringForScalarFn(name.first).GetAsUTF8());
    }
    // The cast makes a value that is no function id. It must raise an error and not index past the
    // names.
    ExpectRaised([] { SEGetStringForScalarFn(static_cast<SEScalarFnID>(-1)); }, "InvalidArgument",
                 {"SEScalarFnID"});
}
} // namespace
} // namespace ZEVO_UNITY_ID
