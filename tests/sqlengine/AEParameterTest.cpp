// Dynamic parameters: construction, copies and equality, and the type each one takes from its place
// in the tree: a function's expected argument, the value it is compared or combined with (lengths
// raised to the connection's literal maximums), a TOP count, a simple CASE, and the fallbacks.
#include "AEStatementDoubles.h"
#include "AETreeDoubles.h"
#include "AETypedValue.h"
#include "EngineTestDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtParameterMetadata.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Data/DSIResults.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "support/AttributeData.h"
#include "support/EncodingInfo.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <memory>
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
using Korva::Support::AttributeData;

// An engine that opens nothing: only its properties are read by a prepare context.
class ParameterTestEngine : public DSIExtSqlDataEngine
{
public:
    explicit ParameterTestEngine(Korva::DSI::IStatement* in_statement)
        : DSIExtSqlDataEngine(in_statement, true)
    {
    }

    Korva::DSI::DSIMetadataSource* MakeNewMetadataTable(Korva::DSI::DSIMetadataTableID,
                                                        Korva::DSI::DSIMetadataRestrictions&,
                                                        const korva_wstring&, const korva_wstring&,
                                                        bool) override
    {
        return nullptr;
    }

    SharedPtr<DSIExtResultSet> OpenTable(const korva_wstring&, const korva_wstring&, const korva_wstring&,
                                         DSIExtTableOpenType) override
    {
        return SharedPtr<DSIExtResultSet>();
    }

    AutoPtr<DSIExtMetadataHelper> CreateMetadataHelper() override { return AutoPtr<DSIExtMetadataHelper>(); }
};

// A node of a kind whose class the test does not need: it only holds children and a parent link.
class KindNode : public AENode
{
public:
    // Keeps the children as raw pointers and does not own them, so whoever builds the node must
    // keep them alive. The tests do so by declaring the lists or values before the node, which is
    // then destroyed first.
    KindNode(AENodeType in_kind, const std::vector<AENode*>& in_children)
        : m_kind(in_kind), m_children(in_children)
    {
        // The parent links are what lets a parameter look up from its own place and find the
        // values beside it. The loop dereferences each pointer, so no child may be null.
        for (AENode* child : m_children)
        {
            child->SetParent(this);
        }
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    // The implicit copy takes over the child pointers without running the constructor's loop, so
    // the children still name the original node as their parent.
    KindNode* Clone() const override { return new KindNode(*this); }
    // The kind given here selects the typing rule: a list holding a DOUBLE and a parameter types
    // the parameter under a table constructor, but not under a projection.
    AENodeType GetNodeType() const override { return m_kind; }
    korva_wstring GetLogString() const override { return korva_wstring("KindNode"); }
    korva_uint32 GetChildCount() const override { return static_cast<korva_uint32>(m_children.size()); }
    // An index past the end throws std::out_of_range from at() instead of reading beyond the
    // vector.
    AENode* GetChild(korva_uint32 in_index) override { return m_children.at(in_index); }
    const AENode* GetChild(korva_uint32 in_index) const override { return m_children.at(in_index); }

private:
    AENodeType m_kind;
    std::vector<AENode*> m_children;
};

// The one result a called procedure must have: a row count of nothing.
class EmptyResult : public Korva::DSI::IResult
{
public:
    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    void MarkCell(korva_uint16) override {}
    // Describes a row count and not a set of rows, which is why there are no select columns, no
    // data to retrieve and no row to move to.
    Korva::DSI::DSIResultType GetResultType() override { return Korva::DSI::DSI_ROW_COUNT; }
    bool HasRowCount() override { return true; }
    korva_uint32 GetRowCount() override { return 0; }
    Korva::DSI::IColumns* GetSelectColumns() override { return nullptr; }
    void SetCursorType(Korva::DSI::DSICursorType) override {}
    void SetFetchRowsetSize(korva_uint32) override {}
    bool Move(Korva::DSI::DSIDirection, korva_int32) override { return false; }
};

// A stored procedure with the declared parameters given and one result.
class DeclaredProcedure : public DSIExtProcedure
{
public:
    // Copies the declared parameters in the order given, so a test can list them out of order and
    // check that they are matched by number.
    explicit DeclaredProcedure(const std::vector<DSIExtParameterMetadata>& in_parameters)
        : DSIExtProcedure(korva_wstring(""), korva_wstring(""), korva_wstring("p")),
          m_parameters(in_parameters), m_results(new Korva::DSI::DSIResults())
    {
        // Added during construction, so the procedure already has its result when an AEProcedure
        // is built around it.
        m_results->AddResult(new EmptyResult());
    }
    void Execute(std::vector<DSIExtParameterValue>*) override {}
    // Hands out the address of the member, so the descriptions live only as long as this procedure
    // does.
    std::vector<DSIExtParameterMetadata>* GetParameters() override { return &m_parameters; }
    // The caller gets a plain pointer; m_results stays the owner.
    Korva::DSI::IResults* DoGetResults() override { return m_results.get(); }

private:
    std::vector<DSIExtParameterMetadata> m_parameters;
    std::unique_ptr<Korva::DSI::DSIResults> m_results;
};

// Tests that need the type of such a literal read it from the literal's own metadata instead of
// naming an SQL type, so they don't depend on which integer type the engine picks for it.
SharedPtr<AEValueExpr> Int(const std::string& in_text)
{
    return SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_USINT, korva_wstring(in_text), false, true));
}

// Adds the single quotes that belong to the literal's text, so callers pass a and get 'a'.
SharedPtr<AEValueExpr> Text(const std::string& in_text)
{
    return SharedPtr<AEValueExpr>(
        new AELiteral(PS_LITERAL_CHARSTR, korva_wstring("'" + in_text + "'"), false, true));
}

// Keeps the order of in_values. That order matters, because several rules take the first typed
// member of a list.
AutoPtr<AEValueList> List(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& value : in_values)
    {
        list->AddNode(value);
    }
    return list;
}

class AEParameterTest : public ::testing::Test
{
protected:
    // The two maximums differ from each other and from the lengths used in the tests, so a result
    // shows which one was applied: a VARCHAR(10) neighbour must give 4000 and a BINARY(4)
    // neighbour 300.
    static constexpr korva_uint32 MAX_CHAR_LITERAL = 4000;
    static constexpr korva_uint32 MAX_BINARY_LITERAL = 300;

    void SetUp() override
    {
        // The maximums are set on the connection of the same chain whose statement the context is
        // made from, since a parameter reaches them through its context.
        m_chain.m_connection.SetProperty(Korva::DSI::DSI_MAX_CHAR_LITERAL_LEN,
                                         AttributeData::MakeNewUInt32AttributeData(MAX_CHAR_LITERAL));
        m_chain.m_connection.SetProperty(Korva::DSI::DSI_MAX_BINARY_LITERAL_LEN,
                                         AttributeData::MakeNewUInt32AttributeData(MAX_BINARY_LITERAL));
        // The engine has to exist first, because the context is given a plain pointer to it.
        m_engine.reset(new ParameterTestEngine(&m_chain.m_statement));
        m_context.reset(new DSIExtDataEngineContext(&m_chain.m_statement, m_engine.get()));
    }

    // Numbers start at 1. The parameter receives a plain pointer to the fixture's context, so it
    // can only be used while the fixture lives.
    SharedPtr<AEValueExpr> Param(korva_uint16 in_index = 1)
    {
        return SharedPtr<AEValueExpr>(new AEParameter(in_index, false, m_context.get()));
    }

    // The type a parameter takes beside a value of the given type in a comparison.
    SqlTypeMetadata* ComparedWith(const TypeSpec& in_other)
    {
        SharedPtr<AEValueExpr> parameter = Param();
        AutoPtr<AEValueList> left = List({Typed("c", in_other)});
        AutoPtr<AEValueList> right = List({parameter});
        // Building the node sets the parent links of both lists. With them the parameter can be
        // followed up to the comparison and down to the typed value on the other side.
        KindNode comparison(AE_NT_COMPARISON, {left.Get(), right.Get()});
        // The returned metadata belongs to the parameter, which would otherwise be destroyed on
        // return. Keeping it here lets a test compare several results side by side.
        m_kept.push_back(parameter);
        // Must be asked for before the return: the type comes from the surrounding nodes, and both
        // lists and the comparison are gone once the function ends.
        return parameter->GetMetadata();
    }

    // Members are destroyed in reverse order, and the declarations below rely on it: the kept
    // parameters go before the context they point to, the context before the engine, and the
    // engine before the chain with its statement.
    Korva::EngineTest::TypedDataWorld m_world;
    Korva::EngineTest::Chain m_chain;
    std::unique_ptr<ParameterTestEngine> m_engine;
    std::unique_ptr<DSIExtDataEngineContext> m_context;
    std::vector<SharedPtr<AEValueExpr>> m_kept;
    DSIExtCoercionHandler m_handler;
};

TEST_F(AEParameterTest, ConstructionCopiesAndEquality)
{
    // Parameter numbers are one-based, so 0 is refused in the constructor and again in SetIndex
    // below.
    ExpectRaised([&] { AEParameter zero(0, false, m_context.get()); }, "InvalidArgument",
                 {"AETree/Value/AEParameter"});

    SharedPtr<AEValueExpr> node(new AEParameter(3, true, m_context.get()));
    AEParameter* parameter = node->GetAsParameter();
    EXPECT_EQ(AE_NT_PARAMETER, node->GetNodeType());
    EXPECT_EQ(3, parameter->GetIndex());
    // Input is the starting direction; a procedure's declaration can change it, as the procedure
    // test shows.
    EXPECT_EQ(Korva::DSI::DSI_PARAM_INPUT, parameter->GetParameterType());
    EXPECT_TRUE(parameter->UseDefaultValue());
    // Not the same thing as UseDefaultValue: that flag was passed to the constructor, while this
    // one is taken from a declared procedure parameter.
    EXPECT_FALSE(parameter->HasDefaultValue());
    EXPECT_TRUE(node->IsDynamicParameterExpr());
    EXPECT_EQ(0, node->GetCollatingCoercibility());
    EXPECT_EQ("AEParameter", node->GetLogString().GetAsUTF8());
    // A parameter is a leaf, so even index 0 is out of range.
    ExpectRaised([&] { node->GetChild(0); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AETerminalExprT"});

    ExpectRaised([&] { parameter->SetIndex(0); }, "InvalidArgument", {"AETree/Value/AEParameter"});
    // The refused call left the old number in place.
    EXPECT_EQ(3, parameter->GetIndex());
    ExpectRaised([&] { parameter->SetMetadata(nullptr); }, "InvalidArgument", {"AETree/Value/AEParameter"});

    const char bound[] = "abc";
    parameter->SetInputData(bound, 3);
    SharedPtr<AEValueExpr> copy(node->Clone());
    korva_uint32 length = 0;
    // Compares addresses, not characters: the clone points to the same bound buffer as the
    // original, so the buffer must outlive both.
    EXPECT_EQ(bound, copy->GetAsParameter()->GetInputData(length));
    EXPECT_EQ(3u, length);
    EXPECT_TRUE(copy->GetAsParameter()->UseDefaultValue());
    // Same number and direction: equal, whatever is bound.
    EXPECT_TRUE(node->IsEqual(SharedPtr<AEValueExpr>(new AEParameter(3, false, m_context.get())).Get()));
    // Only the number differs here. The pair above was equal although one was built with the
    // default-value flag and the other without it.
    EXPECT_FALSE(node->IsEqual(Param(4).Get()));

    // A bound type replaces the inferred one and sets the column length.
    SharedPtr<AEValueExpr> lone = Param();
    // This parameter has no parent at all, so there is no neighbour to take a type from and the
    // fallback applies.
    EXPECT_EQ(SQL_INTEGER, lone->GetMetadata()->GetSqlType()); // nothing tells
    EXPECT_EQ(0u, lone->GetColumnMetadata()->m_columnLength);
    // Detach gives up the AutoPtr's ownership, leaving the object to the parameter. The call comes
    // after the type was already inferred, which shows that an earlier answer does not block a
    // later binding.
    lone->GetAsParameter()->SetMetadata(MakeType({SQL_VARCHAR, 20}).Detach());
    EXPECT_EQ(SQL_VARCHAR, lone->GetMetadata()->GetSqlType());
    EXPECT_EQ(20u, lone->GetColumnMetadata()->m_columnLength);
}

TEST_F(AEParameterTest, ComparedValueGivesItsTypeWithLiteralLengths)
{
    SqlTypeMetadata* varchar = ComparedWith({SQL_VARCHAR, 10});
    EXPECT_EQ(SQL_VARCHAR, varchar->GetSqlType());
    // The neighbour's length of 10 is not kept: a value longer than the column may still be bound,
    // so the length goes up to the literal maximum.
    EXPECT_EQ(MAX_CHAR_LITERAL, varchar->GetLengthOrIntervalPrecision());
    EXPECT_EQ(MAX_CHAR_LITERAL, varchar->GetOctetLength());

    SqlTypeMetadata* wide = ComparedWith({SQL_WVARCHAR, 10});
    EXPECT_EQ(SQL_WVARCHAR, wide->GetSqlType());
    EXPECT_EQ(MAX_CHAR_LITERAL, wide->GetLengthOrIntervalPrecision());
    // The octet length counts bytes while the maximum counts code units. The factor is read from
    // the encoding because the width of a wide unit varies: with 2 bytes the expected value is
    // 4000 * 2 = 8000.
    const korva_uint32 unit =
        static_cast<korva_uint32>(Korva::Support::EncodingInfo::GetNumBytesInCodeUnit(wide->GetEncoding()));
    EXPECT_EQ(MAX_CHAR_LITERAL * unit, wide->GetOctetLength());

    SqlTypeMetadata* binary = ComparedWith({SQL_VARBINARY, 8000});
    // The maximum only raises a length and never cuts it: 8000 is already above 300 and stays.
    EXPECT_EQ(8000u, binary->GetLengthOrIntervalPrecision());
    SqlTypeMetadata* shortBinary = ComparedWith({SQL_BINARY, 4});
    // The other side of the same rule: 4 is below 300 and is raised.
    EXPECT_EQ(MAX_BINARY_LITERAL, shortBinary->GetLengthOrIntervalPrecision());

    // The same through the engine's comparison node, which types itself as it is made.
    SharedPtr<AEValueExpr> compared = Param();
    AEComparison comparison(&m_handler, SE_COMP_EQ, List({Typed("c", {SQL_VARCHAR, 10})}), List({compared}));
    EXPECT_EQ(SQL_VARCHAR, compared->GetMetadata()->GetSqlType());
    EXPECT_EQ(MAX_CHAR_LITERAL, compared->GetMetadata()->GetLengthOrIntervalPrecision());

    // The spec gives type, length, precision and scale. Precision 12 and scale 3 come through
    // unchanged, as the literal maximums concern character and binary lengths only.
    SqlTypeMetadata* decimal = ComparedWith({SQL_DECIMAL, 0, 12, 3});
    EXPECT_EQ(SQL_DECIMAL, decimal->GetSqlType());
    EXPECT_EQ(12, decimal->GetPrecision());
    EXPECT_EQ(3, decimal->GetScale());
}

TEST_F(AEParameterTest, RowComparisonsAndInListsTakeTheFirstTypedMember)
{
    // (a, b) = (?, ?): both take a's type.
    SharedPtr<AEValueExpr> first = Param(1);
    SharedPtr<AEValueExpr> second = Param(2);
    AutoPtr<AEValueList> left = List({Typed("a", {SQL_DOUBLE}), Typed("b", {SQL_VARCHAR, 5})});
    AutoPtr<AEValueList> right = List({first, second});
    KindNode comparison(AE_NT_COMPARISON, {left.Get(), right.Get()});
    EXPECT_EQ(SQL_DOUBLE, first->GetMetadata()->GetSqlType());
    // The second parameter stands opposite b, a VARCHAR, but still becomes DOUBLE: members are not
    // paired by position, the first typed one decides for the whole row.
    EXPECT_EQ(SQL_DOUBLE, second->GetMetadata()->GetSqlType());

    // x IN (1, ?): typed like the literal, a member of its own list.
    SharedPtr<AEValueExpr> inList = Param();
    AutoPtr<AEValueList> x = List({Typed("x", {SQL_BIGINT})});
    AutoPtr<AEValueList> values = List({Int("1"), inList});
    KindNode in(AE_NT_IN_PREDICATE, {x.Get(), values.Get()});
    EXPECT_EQ(Int("1")->GetMetadata()->GetSqlType(), inList->GetMetadata()->GetSqlType());

    // ? = ?: nothing tells.
    SharedPtr<AEValueExpr> one = Param(1);
    SharedPtr<AEValueExpr> other = Param(2);
    AutoPtr<AEValueList> oneList = List({one});
    AutoPtr<AEValueList> otherList = List({other});
    KindNode both(AE_NT_COMPARISON, {oneList.Get(), otherList.Get()});
    EXPECT_EQ(SQL_INTEGER, one->GetMetadata()->GetSqlType());
    // The fallback INTEGER is signed, unlike the type of a TOP count.
    EXPECT_FALSE(one->GetMetadata()->IsUnsigned());

    // SELECT ?: a projection list types nothing.
    SharedPtr<AEValueExpr> selected = Param();
    AutoPtr<AEValueList> selectList = List({Typed("c", {SQL_DOUBLE}), selected});
    // The list does hold a typed DOUBLE before the parameter. It is ignored because columns of a
    // projection are not compared or combined with each other.
    KindNode project(AE_NT_PROJECT, {selectList.Get()});
    EXPECT_EQ(SQL_INTEGER, selected->GetMetadata()->GetSqlType());

    // SET c = ?: the target column's type.
    SharedPtr<AEValueExpr> assigned = Param();
    SharedPtr<AEValueExpr> target = Typed("c", {SQL_TYPE_DATE});
    // The two children are values placed directly under the clause, with no list between them, so
    // this also covers a parameter whose parent is not a value list.
    KindNode setClause(AE_NT_SET_CLAUSE, {target.Get(), assigned.Get()});
    EXPECT_EQ(SQL_TYPE_DATE, assigned->GetMetadata()->GetSqlType());
}

TEST_F(AEParameterTest, ArithmeticOperandGivesItsTypeThroughANegation)
{
    SharedPtr<AEValueExpr> plain = Param();
    SharedPtr<AEValueExpr> one = Int("1");
    // The variable is not read again, but it keeps the addition alive, and with it the parent
    // through which the parameter is typed.
    SharedPtr<AEValueExpr> sum(new AEAdd(&m_handler, plain, one));
    EXPECT_EQ(one->GetMetadata()->GetSqlType(), plain->GetMetadata()->GetSqlType());

    SharedPtr<AEValueExpr> negated = Param();
    SharedPtr<AEValueExpr> negation(new AENegate(negated));
    // The parameter's direct parent is the negation, which has no second operand to offer. The
    // type has to come from one level higher, where -? is added to a DOUBLE.
    SharedPtr<AEValueExpr> other(new AEAdd(&m_handler, negation, Typed("d", {SQL_DOUBLE})));
    EXPECT_EQ(SQL_DOUBLE, negated->GetMetadata()->GetSqlType());

    // ? + ?: nothing tells.
    SharedPtr<AEValueExpr> left = Param(1);
    // Each operand sees only another untyped parameter, so the left one ends at the fallback
    // instead of asking the right one for a type it does not have.
    SharedPtr<AEValueExpr> both(new AEAdd(&m_handler, left, Param(2)));
    EXPECT_EQ(SQL_INTEGER, left->GetMetadata()->GetSqlType());
}

TEST_F(AEParameterTest, FunctionArgumentTakesTheExpectedType)
{
    SharedPtr<AEValueExpr> argument = Param(2);
    // One entry for each argument, in argument order. The two differ in type so that the test can
    // tell them apart: the parameter is the second argument and must take DECIMAL(14, 4), not
    // VARCHAR(30).
    std::vector<SqlTypeMetadata*> expected = {MakeType({SQL_VARCHAR, 30}).Detach(),
                                              MakeType({SQL_DECIMAL, 14, 14, 4}).Detach()};
    SharedPtr<AEValueExpr> call(new AEScalarFn(korva_wstring("ROUND"), SE_FN_ROUND, MakeType({SQL_DECIMAL}),
                                               AutoPtr<DSIColumnMetadata>(),
                                               List({Typed("s", {SQL_VARCHAR, 30}), argument}), expected));
    SqlTypeMetadata* type = argument->GetMetadata();
    EXPECT_EQ(SQL_DECIMAL, type->GetSqlType());
    EXPECT_EQ(14, type->GetPrecision());
    EXPECT_EQ(4, type->GetScale());
    EXPECT_EQ(14u, type->GetLengthOrIntervalPrecision());
    // The parameter holds a copy and not the function's own object, so a later change to the
    // parameter's type cannot alter what the function expects.
    EXPECT_NE(call->GetAsScalarFn()->GetExpectedArgMetadata()[1], type);
}

TEST_F(AEParameterTest, TopCountIsABigIntOrAPercentage)
{
    struct TopCase
    {
        bool m_isPercent;
        korva_int16 m_sqlType;
        bool m_isUnsigned; // a DOUBLE carries no sign of its own
    };
    // A plain count becomes an unsigned BIGINT, since a number of rows cannot be negative; a
    // percentage may have a fraction and becomes DOUBLE.
    for (const TopCase& c : {TopCase{false, SQL_BIGINT, true}, TopCase{true, SQL_DOUBLE, false}})
    {
        // A new parameter for each round, because its place under the TOP node decides its type.
        SharedPtr<AEValueExpr> count = Param();
        AutoPtr<std::vector<SESortSpec>> specs(new std::vector<SESortSpec>{{0, true}});
        AETopNSort top(AETreeDoubles::Table({"a"}), count, c.m_isPercent, specs, 1);
        EXPECT_EQ(c.m_sqlType, count->GetMetadata()->GetSqlType());
        EXPECT_EQ(c.m_isUnsigned, count->GetMetadata()->IsUnsigned());
    }
    // TOP without ORDER BY.
    for (const TopCase& c : {TopCase{false, SQL_BIGINT, true}, TopCase{true, SQL_DOUBLE, false}})
    {
        SharedPtr<AEValueExpr> count = Param();
        AETop top(AETreeDoubles::Table({"a"}), count, c.m_isPercent);
        EXPECT_EQ(c.m_sqlType, count->GetMetadata()->GetSqlType());
        EXPECT_EQ(c.m_isUnsigned, count->GetMetadata()->IsUnsigned());
    }
}

TEST_F(AEParameterTest, SimpleCasePlaces)
{
    typedef std::pair<SharedPtr<AEValueExpr>, SharedPtr<AEValueExpr>> WhenThen;
    // Builds a CASE from WHEN/THEN pairs. An empty in_else pointer stands for a CASE without ELSE.
    auto simple = [&](SharedPtr<AEValueExpr> in_operand, const std::vector<WhenThen>& in_clauses,
                      SharedPtr<AEValueExpr> in_else)
    {
        AutoPtr<AEValueList> list(new AEValueList());
        for (const WhenThen& clause : in_clauses)
        {
            // The first of the pair is the WHEN value and the second the THEN value. Mixing them
            // up would test the wrong rule, as WHEN values are typed against the operand and THEN
            // values against the other results.
            list->AddNode(SharedPtr<AEValueExpr>(new AESimpleWhenClause(clause.first, clause.second)));
        }
        return SharedPtr<AEValueExpr>(new AESimpleCase(in_operand, list, in_else, &m_handler));
    };

    // CASE ? WHEN 1 THEN 'a' WHEN 2.5 THEN 'b' END: compared with the WHEN values.
    SharedPtr<AEValueExpr> operand = Param();
    SharedPtr<AEValueExpr> node =
        simple(operand,
               {{Int("1"), Text("a")},
                {SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_DECIMAL, korva_wstring("2.5"), false, true)),
                 Text("b")}},
               SharedPtr<AEValueExpr>());
    // The first WHEN value alone would give an integer type. DECIMAL shows that both are
    // considered, since 1 and 2.5 need a type that holds the fraction.
    EXPECT_EQ(SQL_DECIMAL, operand->GetMetadata()->GetSqlType());
    // The CASE keeps the type common to its WHEN values, and the operand must agree with it for
    // the comparisons to work.
    EXPECT_EQ(node->GetAsSimpleCase()->GetWhenClauseMetadata()->GetSqlType(),
              operand->GetMetadata()->GetSqlType());

    // CASE x WHEN ? THEN 2 END: the operand's type.
    SharedPtr<AEValueExpr> whenValue = Param();
    SharedPtr<AEValueExpr> second =
        simple(Typed("x", {SQL_DOUBLE}), {{whenValue, Int("2")}}, SharedPtr<AEValueExpr>());
    // The integer THEN value in the same clause has no say: it is a result and is not compared
    // with the WHEN value.
    EXPECT_EQ(SQL_DOUBLE, whenValue->GetMetadata()->GetSqlType());

    // CASE x WHEN 1 THEN 'a' ELSE ? END: the first THEN value's type.
    SharedPtr<AEValueExpr> elseValue = Param();
    SharedPtr<AEValueExpr> third = simple(Typed("x", {SQL_INTEGER}), {{Int("1"), Text("a")}}, elseValue);
    EXPECT_EQ(SQL_CHAR, elseValue->GetMetadata()->GetSqlType());
    // The rule for lengths applies to results as well: 'a' has one character, but the parameter
    // gets 4000.
    EXPECT_EQ(MAX_CHAR_LITERAL, elseValue->GetMetadata()->GetLengthOrIntervalPrecision());

    // CASE x WHEN 1 THEN ? ELSE 2.5 END: no other THEN value, so the ELSE.
    SharedPtr<AEValueExpr> thenValue = Param();
    SharedPtr<AEValueExpr> fourth =
        simple(Typed("x", {SQL_INTEGER}), {{Int("1"), thenValue}},
               SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_DECIMAL, korva_wstring("2.5"), false, true)));
    // The operand and the WHEN value are integers, so DECIMAL can only have come from the ELSE.
    EXPECT_EQ(SQL_DECIMAL, thenValue->GetMetadata()->GetSqlType());

    // CASE ? WHEN ? THEN ? WHEN ? THEN ? ELSE ? END: nothing tells, and nothing asks in a circle.
    std::vector<SharedPtr<AEValueExpr>> parameters;
    // Numbers run from 1 to 6 while the vector starts at 0: element 0 is the operand, 1 and 3 are
    // WHEN values, 2 and 4 THEN values and 5 the ELSE.
    for (korva_uint16 i = 1; i <= 6; ++i)
    {
        parameters.push_back(Param(i));
    }
    SharedPtr<AEValueExpr> fifth = simple(
        parameters[0], {{parameters[1], parameters[2]}, {parameters[3], parameters[4]}}, parameters[5]);
    // Every place in the CASE is asked in turn, since each has its own rule and each could lead to
    // another parameter that is itself waiting for a type.
    for (const SharedPtr<AEValueExpr>& parameter : parameters)
    {
        EXPECT_EQ(SQL_INTEGER, parameter->GetMetadata()->GetSqlType());
    }
}

TEST_F(AEParameterTest, PlacesWithoutARule)
{
    // A THEN value outside any CASE has nothing beside it: described as INTEGER, typed by the
    // binding at execution, never an internal error.
    SharedPtr<AEValueExpr> clause(
        new AESearchedWhenClause(AutoPtr<AEBooleanExpr>(new AETreeDoubles::TestPredicate()), Param()));
    // Child 0 is the condition and child 1 the THEN value.
    AEParameter* lonely = clause->GetChild(1)->GetAsValueExpr()->GetAsParameter();
    EXPECT_EQ(SQL_INTEGER, lonely->GetMetadata()->GetSqlType());
    // Tells this INTEGER, a mere stopgap, apart from one that was really inferred from a
    // neighbour.
    EXPECT_TRUE(lonely->IsTypedByBinding());

    // A VALUES row of its own is typed by its first typed member.
    SharedPtr<AEValueExpr> rowValue = Param();
    AutoPtr<AEValueList> lone = List({Typed("c", {SQL_DOUBLE}), rowValue});
    // The same kind of list as in the projection case, a DOUBLE followed by a parameter; only the
    // kind of the parent differs, and here the DOUBLE counts.
    KindNode constructor(AE_NT_TABLE_CONSTRUCTOR, {lone.Get()});
    EXPECT_EQ(SQL_DOUBLE, rowValue->GetMetadata()->GetSqlType());
}
// A call of a procedure with those declared parameters; a refusal is reported with its key.
AutoPtr<AEProcedure> MakeCall(const std::vector<DSIExtParameterMetadata>& in_declared,
                              const std::vector<SharedPtr<AEValueExpr>>& in_arguments, bool in_hasReturnValue)
{
    // AEProcedure checks its arguments while it is being constructed, so a refusal arrives as an
    // exception. The message is recorded first and the exception then goes on to end the test, so
    // no caller has to handle an empty call.
    try
    {
        // With in_hasReturnValue set, the first entry of in_arguments is the marker before the
        // call and not an argument of the procedure.
        return AutoPtr<AEProcedure>(
            new AEProcedure(SharedPtr<DSIExtProcedure>(new DeclaredProcedure(in_declared)),
                            List(in_arguments), in_hasReturnValue));
    }
    catch (const Korva::Support::ErrorException& e)
    {
        ADD_FAILURE() << e.GetMessageKeyOrText().GetAsUTF8();
        throw;
    }
}

TEST_F(AEParameterTest, ProcedureArgumentsTakeTheDeclaredParameters)
{
    using Korva::DSI::DSI_PARAM_INPUT;
    using Korva::DSI::DSI_PARAM_INPUT_OUTPUT;
    using Korva::DSI::DSI_PARAM_OUTPUT;
    using Korva::DSI::DSI_PARAM_RETURN_VALUE;

    // {call p(?, ?)}: each marker fills the declared parameter of its position's number, in whatever
    // order the data store lists them.
    {
        // Declared numbers start at 0 and markers at 1, so marker 1 belongs to number 0. The list
        // is reversed on purpose: matching by list order would give the first marker DOUBLE.
        std::vector<DSIExtParameterMetadata> declared = {
            DSIExtParameterMetadata(1, DSI_PARAM_INPUT_OUTPUT, SQL_DOUBLE, false, false),
            DSIExtParameterMetadata(0, DSI_PARAM_INPUT, SQL_INTEGER, false, true)};
        // Only this parameter is named, so the test sees both outcomes: the second marker takes
        // the name "total" and the first stays unnamed.
        declared[0].SetName(korva_wstring("total"));
        SharedPtr<AEValueExpr> first = Param(1);
        SharedPtr<AEValueExpr> second = Param(2);
        AutoPtr<AEProcedure> call = MakeCall(declared, {first, second}, false);
        EXPECT_EQ(SQL_INTEGER, first->GetMetadata()->GetSqlType());
        EXPECT_TRUE(first->GetAsParameter()->HasDefaultValue());
        EXPECT_TRUE(first->IsUnnamed());
        EXPECT_EQ(SQL_DOUBLE, second->GetMetadata()->GetSqlType());
        EXPECT_EQ(DSI_PARAM_INPUT_OUTPUT, second->GetAsParameter()->GetParameterType());
        EXPECT_FALSE(second->IsUnnamed());
        korva_wstring name;
        second->GetName(name);
        EXPECT_EQ("total", name.GetAsUTF8());
    }
    // {? = call p(?)} where p declares no return value: the first marker receives an INTEGER status.
    {
        // The only declared parameter has number 0, yet it belongs to marker 2: the status marker
        // comes first and has no declaration, so the arguments are shifted by one.
        std::vector<DSIExtParameterMetadata> declared = {
            DSIExtParameterMetadata(0, DSI_PARAM_INPUT, SQL_DOUBLE, false, false)};
        SharedPtr<AEValueExpr> status = Param(1);
        SharedPtr<AEValueExpr> argument = Param(2);
        AutoPtr<AEProcedure> call = MakeCall(declared, {status, argument}, true);
        EXPECT_EQ(SQL_INTEGER, status->GetMetadata()->GetSqlType());
        // An undeclared status is a plain output. DSI_PARAM_RETURN_VALUE appears only when the
        // procedure declares one, as in the next block.
        EXPECT_EQ(DSI_PARAM_OUTPUT, status->GetAsParameter()->GetParameterType());
        EXPECT_EQ(SQL_DOUBLE, argument->GetMetadata()->GetSqlType());
        EXPECT_EQ(DSI_PARAM_INPUT, argument->GetAsParameter()->GetParameterType());
    }
    // {? = call p(?)} where p declares one: each marker takes the description at its own position.
    {
        // Here the return value takes number 0 itself, so nothing is shifted: marker 1 goes with
        // number 0 and marker 2 with number 1.
        std::vector<DSIExtParameterMetadata> declared = {
            DSIExtParameterMetadata(0, DSI_PARAM_RETURN_VALUE, SQL_BIGINT, false, false),
            DSIExtParameterMetadata(1, DSI_PARAM_INPUT, SQL_DOUBLE, false, false)};
        SharedPtr<AEValueExpr> result = Param(1);
        SharedPtr<AEValueExpr> argument = Param(2);
        AutoPtr<AEProcedure> call = MakeCall(declared, {result, argument}, true);
        // BIGINT instead of the INTEGER used for an undeclared status shows that the declaration
        // was read.
        EXPECT_EQ(SQL_BIGINT, result->GetMetadata()->GetSqlType());
        EXPECT_EQ(DSI_PARAM_RETURN_VALUE, result->GetAsParameter()->GetParameterType());
        EXPECT_EQ(SQL_DOUBLE, argument->GetMetadata()->GetSqlType());
    }
}

TEST_F(AEParameterTest, InsertValuesTakeTheirTargetColumns)
{
    using namespace AEStatementDoubles;
    // Three different types, so that a parameter matched with the wrong column shows up at once.
    // For c, the 12 and 3 are precision and scale.
    const std::vector<ColumnSpec> columns = {
        {"a", SQL_INTEGER}, {"b", SQL_VARCHAR}, {"c", SQL_DECIMAL, 12, 3}};

    // INSERT INTO t VALUES (?, ?, ?): the table's columns by position.
    SharedPtr<AEValueExpr> a = Param(1);
    SharedPtr<AEValueExpr> b = Param(2);
    SharedPtr<AEValueExpr> c = Param(3);
    AutoPtr<AETable> table = NewTable("t", columns);
    // The empty target list means that the row is matched with all columns in table order.
    AEInsert all(table, AutoPtr<AEValueList>(), Row({a, b, c}), nullptr);
    EXPECT_EQ(SQL_INTEGER, a->GetMetadata()->GetSqlType());
    EXPECT_EQ(SQL_VARCHAR, b->GetMetadata()->GetSqlType());
    // Only a lower bound is checked, because a column longer than the maximum would keep its own
    // length.
    EXPECT_LE(MAX_CHAR_LITERAL, b->GetMetadata()->GetLengthOrIntervalPrecision());
    EXPECT_EQ(SQL_DECIMAL, c->GetMetadata()->GetSqlType());
    EXPECT_EQ(12, c->GetMetadata()->GetPrecision());
    EXPECT_EQ(3, c->GetMetadata()->GetScale());

    // INSERT INTO t (c, a) VALUES (?, ?): the listed columns.
    SharedPtr<AEValueExpr> first = Param(1);
    SharedPtr<AEValueExpr> second = Param(2);
    AutoPtr<AETable> listedTable = NewTable("t", columns);
    // Zero-based column positions, so {2, 0} names c and then a. The list needs the table's
    // pointer and is therefore made before the table is handed to the AEInsert.
    AutoPtr<AEValueList> listed = Targets(listedTable.Get(), {2, 0});
    AEInsert some(listedTable, listed, Row({first, second}), nullptr);
    // By table order the first value would be an INTEGER for a; DECIMAL proves that the listed
    // order is used.
    EXPECT_EQ(SQL_DECIMAL, first->GetMetadata()->GetSqlType());
    EXPECT_EQ(SQL_INTEGER, second->GetMetadata()->GetSqlType());
}
} // namespace
} // namespace ZEVO_UNITY_ID
