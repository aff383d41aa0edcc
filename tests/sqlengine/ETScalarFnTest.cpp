// The scalar-function node bases and the factory: the value-node protocol forwarded to the
// arguments, the argument fetch and its NULL rule, the instance each result type gets, and the
// factory's errors with the argument list left to the caller.
#include "DynamicType.h"
#include "ScalarFnTestSupport.h"

#include "sqlengine/ETree/ETNumericFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETMathFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"

#include <gtest/gtest.h>

#include <iterator>
#include <typeindex>
#include <typeinfo>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ScalarFnTest;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;
using Support::SqlTypeMetadata;

namespace
{
// Two character arguments; the result is their text joined.
class JoinFn : public ETBinaryFnT<unsigned char, unsigned char>
{
public:
    // The base takes one type per argument, in argument order, so in_types needs two entries to go
    // with the two values in in_args.
    JoinFn(const std::vector<SqlTypeMetadata*>& in_types, AutoPtr<ETValueList> in_args)
        : ETBinaryFnT<unsigned char, unsigned char>(in_types, in_args)
    {
    }
    korva_wstring GetLogString() const override { return korva_wstring("JoinFn"); }
    // FetchArguments evaluates both arguments and returns false when one is NULL; the result is
    // then already marked NULL and nothing may be written. The return value is false on both paths
    // because the joined text is handed out whole, never in pieces.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (FetchArguments(io_request))
        {
            WriteText(ReadText(0) + ReadText(1), io_request);
        }
        return false;
    }
    using ETScalarFnWithArgs::WriteText;
};

// Builds a JoinFn over two counting values and keeps bare pointers to them, so that a test can
// change an argument or read its counters after the node has taken ownership.
class ETScalarFnBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RowStoreTest::InstallRowStoreSingletons();
        m_type = MakeTypedRequest(SQL_VARCHAR, false, 0);
        // The bare pointer is put into a SharedPtr a few lines below and is owned from there on.
        // It may be used as long as m_node lives and must not be deleted.
        m_first = new ETreeTest::CountingValue(std::string("ab"));
        m_second = new ETreeTest::CountingValue(std::string("cd"));
        AutoPtr<ETValueList> list(new ETValueList());
        list->Append(SharedPtr<ETValueExpr>(m_first));
        list->Append(SharedPtr<ETValueExpr>(m_second));
        // Both arguments are described by the same metadata object, which stays the property of
        // m_type.
        m_node.Attach(new JoinFn({m_type->GetMetadata(), m_type->GetMetadata()}, list));
        // The result gets a request of its own, so writing it cannot touch the metadata that
        // describes the arguments.
        m_result = MakeTypedRequest(SQL_VARCHAR, false, 0);
    }

    // Can be called repeatedly within a test; each call retrieves the value anew into the same
    // result request.
    std::string Evaluate()
    {
        // Clears what an earlier evaluation may have left, so that "<null>" can only come from the
        // retrieval that follows.
        m_result->GetSqlData()->SetNull(false);
        m_node->RetrieveData(*m_result);
        return ShowResult(*m_result);
    }

    // Members are destroyed in reverse order: the node goes first, then the requests whose
    // metadata it was given, and the world last. Moving m_node further up would break that.
    EngineTest::TypedDataWorld m_world;
    std::unique_ptr<ETDataRequest> m_type;
    std::unique_ptr<ETDataRequest> m_result;
    ETreeTest::CountingValue* m_first = nullptr;
    ETreeTest::CountingValue* m_second = nullptr;
    AutoPtr<JoinFn> m_node;
};

TEST_F(ETScalarFnBaseTest, ForwardsTheLifeCycleToEveryArgument)
{
    EXPECT_EQ(ET_NT_SCALAR_FN, m_node->GetNodeType());
    EXPECT_EQ(2u, m_node->GetChildCount());
    // Children are numbered from 0 in the order they were appended, and the node returns the very
    // object, not a copy. Index 2 equals the count and is already an error rather than a null
    // child.
    EXPECT_EQ(m_second, m_node->GetChild(1));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { m_node->GetChild(2); }).m_key);

    EXPECT_FALSE(m_node->IsOpen());
    EXPECT_EQ(0, m_second->m_isOpenAsked) << "a closed first argument ends the test";
    m_node->Open();
    EXPECT_TRUE(m_node->IsOpen());
    EXPECT_EQ("abcd", Evaluate());
    m_node->Reset();
    m_node->Update();
    // Resets are read from the first argument and updates from the second, so the two checks
    // together show that forwarding reaches both ends of the list.
    EXPECT_EQ(1, m_first->m_resets);
    EXPECT_EQ(1, m_second->m_updates);

    m_node->Close();
    EXPECT_FALSE(m_second->m_isOpen);
    m_node->Open();
    // The value changes after an evaluation has already given "abcd". Getting "xcd" shows that the
    // node fetches its arguments on each retrieval and keeps no earlier text.
    m_first->m_value = std::string("x");
    EXPECT_EQ("xcd", Evaluate());

    ETreeTest::ETTreeTestVisitorProbe probe;
    // Only the scalar-function visit is overridden, so a dispatch to another visit method would
    // leave m_seen null and fail the comparison.
    struct ScalarProbe : public ETNodeVisitor
    {
        void VisitScalarFn(ETScalarFn* in_node) override { m_seen = in_node; }
        ETScalarFn* m_seen = nullptr;
    } visitor;
    m_node->AcceptVisitor(&visitor);
    EXPECT_EQ(m_node.Get(), visitor.m_seen);
}

TEST_F(ETScalarFnBaseTest, NullFirstArgumentStillEvaluatesTheSecond)
{
    m_node->Open();
    // An empty optional is how the counting value stands for SQL NULL.
    m_first->m_value = std::nullopt;
    EXPECT_EQ("<null>", Evaluate());
    // The first NULL already settles the result, yet the second argument is still retrieved once.
    // Whatever its evaluation does, such as raising an error, therefore still happens; stopping
    // early would change that.
    EXPECT_EQ(1, m_second->m_retrieves);
}

TEST_F(ETScalarFnBaseTest, TextResultsByEncoding)
{
    // UTF-16LE results get the string's own code units; others go through the converter.
    std::unique_ptr<ETDataRequest> wide = MakeTypedRequest(SQL_WVARCHAR, false, 0);
    // WriteText picks its path by the encoding of the target's metadata, so this has to come
    // first.
    wide->GetMetadata()->SetEncoding(Support::ENC_UTF16_LE);
    // Called on the class without a node, which JoinFn makes possible by re-declaring WriteText in
    // its public part.
    JoinFn::WriteText(korva_wstring("\xC3\xA9t\xC3\xA9"), *wide);
    // Three characters at two bytes each. The same text takes 2 + 1 + 2 = 5 bytes in UTF-8 below,
    // so the lengths tell the two encodings apart.
    ASSERT_EQ(6u, wide->GetSqlData()->GetLength());
    EXPECT_EQ("\xC3\xA9t\xC3\xA9", ShowResult(*wide));

    std::unique_ptr<ETDataRequest> narrow = MakeTypedRequest(SQL_VARCHAR, false, 0);
    narrow->GetMetadata()->SetEncoding(Support::ENC_UTF8);
    JoinFn::WriteText(korva_wstring("\xC3\xA9t\xC3\xA9"), *narrow);
    EXPECT_EQ(5u, narrow->GetSqlData()->GetLength());
    EXPECT_EQ("\xC3\xA9t\xC3\xA9", ShowResult(*narrow));

    // A default-constructed string is written as SQL NULL. The request still holds the text from
    // the previous write, so the flag has to be set by this call.
    JoinFn::WriteText(korva_wstring(), *narrow);
    EXPECT_TRUE(narrow->GetSqlData()->IsNull());
}

// With no argument whose state could count, the node reports itself open before Open and after
// Close alike, so Close does not make it unusable.
TEST(ETScalarFnNullaryTest, AlwaysOpenWithoutChildren)
{
    ETPiFn pi;
    EXPECT_TRUE(pi.IsOpen());
    pi.Open();
    pi.Close();
    EXPECT_TRUE(pi.IsOpen());
    EXPECT_EQ(0u, pi.GetChildCount());
    // Asking for a child is an InvalidOperation here, since there are none to ask for; a node with
    // arguments answers a bad index with InvalidArgument.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { pi.GetChild(0); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    // The source line is taken out before comparing, so edits that move the throwing line do not
    // break the test.
    EXPECT_EQ((std::vector<std::string>{"GetChild", "ETree/Value/ETScalarFn"}),
              ErrorExpect::WithoutLine(raised));
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { pi.GetAsParameter(); }).m_key);
}

// The argument type is held apart from the result type because they may differ: RAND1 takes an
// INTEGER and gives a DOUBLE.
struct InstanceCase
{
    SEScalarFnID m_id;
    ResultType m_result;
    korva_int16 m_argType;
    bool m_argUnsigned;
    // A reference is enough because type_info objects live until the program ends.
    const std::type_info& m_class;
    const char* m_logString;
};

class ETScalarFnFactoryInstanceTest : public ::testing::TestWithParam<InstanceCase>
{
};

TEST_P(ETScalarFnFactoryInstanceTest, PicksTheInstanceOfTheResultType)
{
    const InstanceCase& c = GetParam();
    // The text "1" can be read as a value of every argument type in the table, so one literal
    // serves all rows.
    Call call(c.m_id, c.m_result, {Arg{c.m_argType, std::string("1"), c.m_argUnsigned}});
    // Comparing the names instead of the type indexes makes a failure print both classes.
    EXPECT_EQ(std::string(c.m_class.name()), DynamicType(*call.GetNode()).name());
    EXPECT_EQ(c.m_logString, call.GetNode()->GetLogString().GetAsUTF8());
}

// FLOAT shares the double instance with DOUBLE, while REAL gets float. NUMERIC and DECIMAL share
// the exact numeric type, and signedness picks between integer instances of one width. SQRT and
// RAND1 are plain classes with no instance to choose.
INSTANTIATE_TEST_SUITE_P(
    NumericRules, ETScalarFnFactoryInstanceTest,
    ::testing::Values(
        InstanceCase{SE_FN_ABS, {SQL_FLOAT}, SQL_FLOAT, false, typeid(ETAbsFn<double>), "ETAbsFn"},
        InstanceCase{SE_FN_ABS, {SQL_DOUBLE}, SQL_DOUBLE, false, typeid(ETAbsFn<double>), "ETAbsFn"},
        InstanceCase{SE_FN_ABS, {SQL_REAL}, SQL_REAL, false, typeid(ETAbsFn<float>), "ETAbsFn"},
        InstanceCase{SE_FN_CEILING,
                     {SQL_NUMERIC},
                     SQL_NUMERIC,
                     false,
                     typeid(ETCeilingFn<Support::TDWExactNumericType>),
                     "ETCeilingFn"},
        InstanceCase{SE_FN_FLOOR,
                     {SQL_DECIMAL},
                     SQL_DECIMAL,
                     false,
                     typeid(ETFloorFn<Support::TDWExactNumericType>),
                     "ETFloorFn"},
        InstanceCase{
            SE_FN_ABS, {SQL_INTEGER, true}, SQL_INTEGER, true, typeid(ETAbsFn<korva_uint32>), "ETAbsFn"},
        InstanceCase{SE_FN_SIGN, {SQL_TINYINT}, SQL_TINYINT, false, typeid(ETSignFn<korva_int8>), "ETSignFn"},
        InstanceCase{
            SE_FN_SIGN, {SQL_BIGINT, true}, SQL_BIGINT, true, typeid(ETSignFn<korva_uint64>), "ETSignFn"},
        InstanceCase{SE_FN_SQRT, {SQL_DOUBLE}, SQL_DOUBLE, false, typeid(ETSqrtFn), "ETSqrtFn"},
        InstanceCase{SE_FN_RAND1, {SQL_DOUBLE}, SQL_INTEGER, false, typeid(ETRand1Fn), "ETRand1Fn"}));

namespace
{
// The result types of the numeric rule, in the order of NumericInstances.
const ResultType NUMERIC_RESULTS[] = {{SQL_TINYINT},
                                      {SQL_TINYINT, true},
                                      {SQL_SMALLINT},
                                      {SQL_SMALLINT, true},
                                      {SQL_INTEGER},
                                      {SQL_INTEGER, true},
                                      {SQL_BIGINT},
                                      {SQL_BIGINT, true},
                                      {SQL_REAL},
                                      {SQL_FLOAT},
                                      {SQL_DOUBLE},
                                      {SQL_NUMERIC, false, 2},
                                      {SQL_DECIMAL, false, 2}};

// Entry i belongs to row i of NUMERIC_RESULTS, and the test below indexes both with the same
// number. A row added to one of the two lists needs its partner at the same place in the other.
// The repeated double and E entries are intended: FLOAT with DOUBLE, and NUMERIC with DECIMAL,
// each share an instance.
template <template <typename> class Fn> std::vector<std::type_index> NumericInstances()
{
    typedef Support::TDWExactNumericType E;
    return {typeid(Fn<korva_int8>),
            typeid(Fn<korva_uint8>),
            typeid(Fn<korva_int16>),
            typeid(Fn<korva_uint16>),
            typeid(Fn<korva_int32>),
            typeid(Fn<korva_uint32>),
            typeid(Fn<korva_int64>),
            typeid(Fn<korva_uint64>),
            typeid(Fn<float>),
            typeid(Fn<double>),
            typeid(Fn<double>),
            typeid(Fn<E>),
            typeid(Fn<E>)};
}
} // namespace

// Each numeric family has one instance per result type: ABS, CEILING, FLOOR and SIGN of one
// argument, MOD of two, ROUND and TRUNCATE with an INTEGER count of digits.
TEST(ETScalarFnFactoryTest, NumericFamiliesBuildOneInstancePerResultType)
{
    // One function with the instances expected of it, in row order; the log string is the same for
    // all of them because it leaves out the type argument.
    struct Family
    {
        SEScalarFnID m_id;
        std::vector<std::type_index> m_instances;
        const char* m_logString;
    };
    const Family families[] = {
        {SE_FN_ABS, NumericInstances<ETAbsFn>(), "ETAbsFn"},
        {SE_FN_CEILING, NumericInstances<ETCeilingFn>(), "ETCeilingFn"},
        {SE_FN_FLOOR, NumericInstances<ETFloorFn>(), "ETFloorFn"},
        {SE_FN_SIGN, NumericInstances<ETSignFn>(), "ETSignFn"},
        {SE_FN_MOD, NumericInstances<ETModFn>(), "ETModFn"},
        {SE_FN_ROUND, NumericInstances<ETRoundFn>(), "ETRoundFn"},
        {SE_FN_TRUNCATE, NumericInstances<ETTruncateFn>(), "ETTruncateFn"},
    };
    for (const Family& family : families)
    {
        for (std::size_t row = 0; row < std::size(NUMERIC_RESULTS); ++row)
        {
            const ResultType& result = NUMERIC_RESULTS[row];
            // Seven functions times thirteen result types run through the same two checks, so a
            // failure needs the function id and the type to be found.
            SCOPED_TRACE(std::to_string(family.m_id) + " result " + std::to_string(result.m_sqlType) +
                         (result.m_isUnsigned ? " unsigned" : ""));
            // The argument has the type, sign and scale of the result, which keeps differing types
            // out of the choice.
            const Arg value{result.m_sqlType, std::string("1"), result.m_isUnsigned, result.m_scale};
            std::vector<Arg> args{value};
            if (SE_FN_MOD == family.m_id)
            {
                args.push_back(value);
            }
            else if ((SE_FN_ROUND == family.m_id) || (SE_FN_TRUNCATE == family.m_id))
            {
                // The count of digits stays INTEGER whatever the result type, unlike the second
                // operand of MOD, which repeats the first.
                args.push_back(Arg{SQL_INTEGER, std::string("0")});
            }
            Call call(family.m_id, result, args);
            EXPECT_EQ(family.m_instances[row], DynamicType(*call.GetNode()));
            EXPECT_EQ(family.m_logString, call.GetNode()->GetLogString().GetAsUTF8());
        }
    }
}

TEST(ETScalarFnFactoryTest, RefusesWithTheCallersListIntact)
{
    // This test has no fixture, so it installs the singletons itself before creating any metadata.
    RowStoreTest::InstallRowStoreSingletons();
    std::unique_ptr<ETDataRequest> varchar = MakeTypedRequest(SQL_VARCHAR, false, 0);
    std::unique_ptr<ETDataRequest> integer = MakeTypedRequest(SQL_INTEGER, false, 0);
    struct ErrorCase
    {
        // Kept as int so that the table can hold -1, which is no enumerator; it is cast where the
        // call is built.
        int m_id;
        SqlTypeMetadata* m_result;
        const char* m_key;
        std::vector<std::string> m_params;
    };
    // An id outside the known functions is an InvalidArgument. CONVERT and CAST are known ids that
    // this factory does not build, hence the different key. For ABS and SIGN the error also names
    // the refused result type, ahead of the source file.
    const std::vector<ErrorCase> cases = {
        {SE_FN_UNKNOWN, integer->GetMetadata(), "InvalidArgument", {"ETree/Value/ETScalarFnFactory"}},
        {-1, integer->GetMetadata(), "InvalidArgument", {"ETree/Value/ETScalarFnFactory"}},
        {SE_FN_CONVERT, integer->GetMetadata(), "LogicError", {"ETree/Value/ETScalarFnFactory"}},
        {SE_FN_CAST, integer->GetMetadata(), "LogicError", {"ETree/Value/ETScalarFnFactory"}},
        {SE_FN_ABS,
         varchar->GetMetadata(),
         "InvalidSqlDataType",
         {"SQL_VARCHAR", "ETree/Value/ETScalarFnFactory"}},
        {SE_FN_SIGN,
         varchar->GetMetadata(),
         "InvalidSqlDataType",
         {"SQL_VARCHAR", "ETree/Value/ETScalarFnFactory"}},
    };
    for (const ErrorCase& c : cases)
    {
        // Each case gets its own list, so the check at the end of the loop speaks for that one
        // call alone.
        AutoPtr<ETValueList> list(new ETValueList());
        list->Append(SharedPtr<ETValueExpr>(new ETNull()));
        // The argument type is INTEGER in every case; only the id or the result type gives a
        // reason to refuse.
        ETScalarFnCall call{static_cast<SEScalarFnID>(c.m_id), {integer->GetMetadata()}, c.m_result, nullptr};
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { ETScalarFnFactory::MakeNewScalarFn(call, nullptr, list); });
        EXPECT_EQ(c.m_key, raised.m_key) << c.m_id;
        EXPECT_EQ(c.m_params, ErrorExpect::WithoutLine(raised)) << c.m_id;
        // After a refusal the caller still owns the list, the opposite of a successful call, which
        // empties the pointer.
        EXPECT_FALSE(list.IsNull()) << c.m_id;
    }

    // A function without arguments leaves the (null) list where it is.
    AutoPtr<ETValueList> none;
    // PI takes no arguments, so both the type list and the value list are empty, and the INTEGER
    // result type is no obstacle to building it.
    ETScalarFnCall pi{SE_FN_PI, {}, integer->GetMetadata(), nullptr};
    AutoPtr<ETScalarFn> node(ETScalarFnFactory::MakeNewScalarFn(pi, nullptr, none));
    EXPECT_EQ("ETPiFn", node->GetLogString().GetAsUTF8());
}

} // namespace
} // namespace ZEVO_UNITY_ID
