// The procedure-call builder and its statement node beyond the tree cases: implicit markers are
// registered with the prepare context as default-value markers, written markers stay distinct
// nodes whatever they are renumbered to, and the call node copies and refuses like its kin.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/Statement/AEProcedureCall.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEBuilderDoubles;

// The cast is unchecked, so the statement must be a procedure call. The list returned still
// belongs to the statement, which has to outlive its use.
AEValueList* CallArguments(AEStatement* in_statement)
{
    AEProcedureCall* call = static_cast<AEProcedureCall*>(in_statement);
    return call->GetOperand()->GetArguments();
}

// Empty parentheses stand for markers that were not written. The two created here are numbered 2
// and 3, leaving number 1 unused, and they go into the default list while the non-default list
// stays empty.
TEST(AEProcedureBuilderTest, EmptyParenthesesRegisterOneDefaultMarkerPerParameter)
{
    TreeBuilderBed bed;
    AutoPtr<AEStatement> statement = bed.Build("{call rp()}");
    const auto& defaults = bed.m_engine.GetContext()->GetDefaultParameters();
    ASSERT_EQ(2u, defaults.size());
    EXPECT_EQ(2, defaults[0]->GetIndex());
    EXPECT_EQ(3, defaults[1]->GetIndex());
    EXPECT_TRUE(bed.m_engine.GetContext()->GetNonDefaultParameters().empty());
    AEValueList* arguments = CallArguments(statement.Get());
    ASSERT_EQ(2u, arguments->GetChildCount());
    // The pointers are compared: the context and the argument list share the same marker nodes,
    // not equal copies.
    EXPECT_EQ(defaults[0].Get(), arguments->GetChild(0));
    EXPECT_EQ(defaults[1].Get(), arguments->GetChild(1));
}

// The literal 5 is child 0, so the markers are children 1 and 2 and the loop below starts at 1.
// The context must count two parameters.
TEST(AEProcedureBuilderTest, RenumberedMarkersStayDistinctNodes)
{
    TreeBuilderBed bed;
    AutoPtr<AEStatement> statement = bed.Build("{call p3(5, ?, ?)}");
    AEValueList* arguments = CallArguments(statement.Get());
    ASSERT_EQ(3u, arguments->GetChildCount());
    EXPECT_NE(arguments->GetChild(1), arguments->GetChild(2));
    EXPECT_EQ(2u, bed.m_engine.GetContext()->GetParameters().size());
    for (korva_uint32 i = 1; i < 3; ++i)
    {
        EXPECT_EQ(arguments, arguments->GetChild(i)->GetParent());
    }
}

// The return marker is stored as an ordinary argument, so {? = call rp(?, 'x')} holds three. The
// call node itself has a single child, the procedure reference, which makes child 1 out of range.
TEST(AEProcedureBuilderTest, TheCallNodeCopiesItsProcedureAndRefusesOtherChildren)
{
    TreeBuilderBed bed;
    AutoPtr<AEStatement> statement = bed.Build("{? = call rp(?, 'x')}");
    AEProcedureCall* call = static_cast<AEProcedureCall*>(statement.Get());
    EXPECT_EQ(AE_NT_PROCEDURE_CALL, call->GetNodeType());
    EXPECT_EQ(call, call->GetAsProcedureCall());
    EXPECT_EQ("AEProcedureCall", call->GetLogString().GetAsUTF8());
    EXPECT_EQ(1u, call->GetChildCount());
    EXPECT_EQ(call, call->GetChild(0)->GetParent());
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { call->GetChild(1); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { call->GetAsQuery(); }).m_key);

    AutoPtr<AEProcedureCall> copy(call->Clone());
    ASSERT_NE(call->GetOperand(), copy->GetOperand());
    EXPECT_EQ(copy.Get(), copy->GetOperand()->GetParent());
    EXPECT_TRUE(copy->GetOperand()->HasReturnValue());
    // The clone gets its own procedure node, but both nodes refer to the same procedure object.
    EXPECT_EQ(call->GetOperand()->GetProcedure(), copy->GetOperand()->GetProcedure());
    EXPECT_EQ(3u, copy->GetOperand()->GetArguments()->GetChildCount());

    // A call node cannot exist without a procedure; the constructor refuses null.
    raised = ErrorExpect::Run([] { AEProcedureCall empty{AutoPtr<AEProcedure>()}; });
    EXPECT_EQ("InvalidArgument", raised.m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
