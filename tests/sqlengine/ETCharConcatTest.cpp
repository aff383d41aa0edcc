// Joining two character values: the "+" functors of the arithmetic nodes (one zero code unit at
// the end of the left value left out) and CONCAT (both values whole), in both widths, with NULLs,
// empty values and the node the arithmetic factory builds for "+".
#include "DynamicType.h"
#include "ETArithmeticTestSupport.h"
#include "ErrorExpect.h"
#include "sqlengine/ETree/ETAddCharFunctorT.h"
#include "sqlengine/ETree/ETBinaryArithmeticExprT.h"
#include "sqlengine/ETree/Value/ETArithmeticExprFactory.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringFn.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace Korva::Support;
using namespace ETArithTest;

namespace
{
// Bytes of a value rather than characters, so zero bytes can be part of it. An empty string and
// std::nullopt are different inputs: a value of length zero and NULL.
typedef std::optional<std::string> ConcatBytes;

// Delivers stored bytes of a character type as they are (zero bytes included), or NULL.
class ConcatStoredBytes : public ETValueExpr
{
public:
    explicit ConcatStoredBytes(ConcatBytes in_bytes) : m_bytes(std::move(in_bytes)) {}

    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_LITERAL; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("ConcatStoredBytes"); }
    void Open() override {}
    void Close() override {}
    // Reports open from the start, and Open and Close do nothing, so the value can be read at any
    // point and any number of times.
    bool IsOpen() const override { return true; }
    void Update() override {}

    // The false returned says that no more data follows: the whole value is delivered in one call.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        FillConcatRequest(io_request, m_bytes);
        return false;
    }

    // Static so that ConcatJoinByFunctor can fill operand requests without building a node. It
    // sets the NULL flag but doesn't clear it, so a request used again after a NULL has to be
    // cleared by its user.
    static void FillConcatRequest(ETDataRequest& io_request, const ConcatBytes& in_bytes)
    {
        SqlData* data = io_request.GetSqlData();
        if (!in_bytes)
        {
            data->SetNull(true);
            return;
        }
        // The length is set before the buffer is asked for, so that the buffer has room for the
        // copy that follows.
        data->SetLength(static_cast<korva_uint32>(in_bytes->size()));
        // An empty value ends here with length 0; there is nothing to copy and the buffer isn't
        // touched.
        if (!in_bytes->empty())
        {
            std::memcpy(data->GetBuffer(), in_bytes->data(), in_bytes->size());
        }
    }

private:
    ConcatBytes m_bytes;
};

SharedPtr<ETValueExpr> ConcatStored(const ConcatBytes& in_bytes)
{
    return SharedPtr<ETValueExpr>(new ConcatStoredBytes(in_bytes));
}

// A character description of the SQL type in the encoding.
AutoPtr<SqlTypeMetadata> ConcatCharMeta(korva_int16 in_sqlType, EncodingType in_encoding)
{
    AutoPtr<SqlTypeMetadata> type = Meta(in_sqlType);
    // The encoding decides how many bytes make up one code unit, and with that what counts as a
    // zero unit at the end: one byte in UTF-8, two in UTF-16, four in UTF-32.
    type->SetEncoding(in_encoding);
    return type;
}

// The stored bytes of a request, or nullopt for NULL.
ConcatBytes ConcatStoredResult(const ETDataRequest& in_request)
{
    // NULL is sorted out before buffer and length are read. The string is built with its length,
    // so zero bytes inside it survive; built as a C string, "ab", zero, "cd" would be cut to "ab".
    SqlData* data = in_request.GetSqlData();
    if (data->IsNull())
    {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(data->GetBuffer()), data->GetLength());
}

// Little-endian UTF-16 for ASCII input only: each character becomes its byte followed by a zero
// byte, so "ab" turns into four bytes. A byte above 127 would not be converted correctly.
std::string ConcatUtf16(const std::string& in_ascii)
{
    std::string bytes;
    for (char c : in_ascii)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// One pair of operands with both expected results side by side. Both tests below walk the same
// table, so a new row is checked against "+" and CONCAT alike.
struct ConcatJoinCase
{
    const char* m_what;
    korva_int16 m_sqlType;
    EncodingType m_encoding;
    ConcatBytes m_left;
    ConcatBytes m_right;
    ConcatBytes m_plus;   // what "+" gives
    ConcatBytes m_concat; // what CONCAT gives
};

// Built by count because a literal "\0" would convert to an empty string. It stands above the
// table that uses it: objects of one source file are initialized in the order of their
// definitions, so it has its value by then.
const std::string CONCAT_ZERO(1, '\0');

// The rows differ mainly in how the left value ends. From "ab" with two zero bytes "+" drops one
// and keeps the other. In UTF-16 a whole unit of two zero bytes goes, but a lone zero byte stays,
// as does the zero byte that is the upper half of 'b'. A wide type in UTF-8 drops a single byte,
// so the encoding counts and not the type. Zero bytes of the right value stay, and a NULL on
// either side makes the result NULL. Literals with inner zeros carry an explicit length.
const std::vector<ConcatJoinCase> CONCAT_JOIN_CASES = {
    {"narrow", SQL_VARCHAR, ENC_UTF8, "ab", "cd", "abcd", "abcd"},
    {"one zero byte dropped by +", SQL_VARCHAR, ENC_UTF8, "ab" + CONCAT_ZERO, "cd", "abcd",
     "ab" + CONCAT_ZERO + "cd"},
    {"only one of two zero bytes", SQL_CHAR, ENC_UTF8, "ab" + CONCAT_ZERO + CONCAT_ZERO, "cd",
     "ab" + CONCAT_ZERO + "cd", "ab" + CONCAT_ZERO + CONCAT_ZERO + "cd"},
    {"right zero byte stays", SQL_LONGVARCHAR, ENC_UTF8, "ab", "cd" + CONCAT_ZERO, "abcd" + CONCAT_ZERO,
     "abcd" + CONCAT_ZERO},
    {"trailing blanks stay", SQL_CHAR, ENC_UTF8, "ab  ", "c", "ab  c", "ab  c"},
    {"multi-byte text as stored", SQL_VARCHAR, ENC_UTF8, "\xc3\xa9", "\xe2\x82\xac", "\xc3\xa9\xe2\x82\xac",
     "\xc3\xa9\xe2\x82\xac"},
    {"empty left", SQL_VARCHAR, ENC_UTF8, "", "cd", "cd", "cd"},
    {"empty right", SQL_VARCHAR, ENC_UTF8, "ab", "", "ab", "ab"},
    {"a lone zero byte", SQL_VARCHAR, ENC_UTF8, CONCAT_ZERO, "x", "x", CONCAT_ZERO + "x"},
    {"NULL left", SQL_VARCHAR, ENC_UTF8, std::nullopt, "cd", std::nullopt, std::nullopt},
    {"NULL right", SQL_VARCHAR, ENC_UTF8, "", std::nullopt, std::nullopt, std::nullopt},
    {"wide", SQL_WVARCHAR, ENC_UTF16_LE, ConcatUtf16("ab"), ConcatUtf16("cd"), ConcatUtf16("abcd"),
     ConcatUtf16("abcd")},
    {"wide zero unit dropped by +", SQL_WCHAR, ENC_UTF16_LE, ConcatUtf16("ab") + CONCAT_ZERO + CONCAT_ZERO,
     ConcatUtf16("c"), ConcatUtf16("abc"), ConcatUtf16("ab") + CONCAT_ZERO + CONCAT_ZERO + ConcatUtf16("c")},
    // The last unit is "b": nothing is dropped.
    {"wide half unit stays", SQL_WVARCHAR, ENC_UTF16_LE, ConcatUtf16("ab"), ConcatUtf16("c"),
     ConcatUtf16("abc"), ConcatUtf16("abc")},
    // The last two bytes are "b" and a zero byte: a zero byte that is no whole code unit stays.
    {"wide odd zero byte stays", SQL_WVARCHAR, ENC_UTF16_LE, "ab" + CONCAT_ZERO, ConcatUtf16("c"),
     "ab" + CONCAT_ZERO + ConcatUtf16("c"), "ab" + CONCAT_ZERO + ConcatUtf16("c")},
    {"wide one byte left", SQL_WVARCHAR, ENC_UTF16_LE, CONCAT_ZERO, ConcatUtf16("c"),
     CONCAT_ZERO + ConcatUtf16("c"), CONCAT_ZERO + ConcatUtf16("c")},
    {"wide UTF-32 zero unit", SQL_WLONGVARCHAR, ENC_UTF32_LE,
     std::string("a\0\0\0", 4) + CONCAT_ZERO + CONCAT_ZERO + CONCAT_ZERO + CONCAT_ZERO,
     std::string("b\0\0\0", 4), std::string("a\0\0\0b\0\0\0", 8),
     std::string("a\0\0\0", 4) + CONCAT_ZERO + CONCAT_ZERO + CONCAT_ZERO + CONCAT_ZERO +
         std::string("b\0\0\0", 4)},
    {"wide UTF-8 zero byte", SQL_WVARCHAR, ENC_UTF8, "ab" + CONCAT_ZERO, "c", "abc",
     "ab" + CONCAT_ZERO + "c"},
    {"wide NULL", SQL_WVARCHAR, ENC_UTF16_LE, ConcatUtf16("a"), std::nullopt, std::nullopt, std::nullopt},
};

// Runs the functor of the width of in_case over operand requests filled by hand.
ConcatBytes ConcatJoinByFunctor(const ConcatJoinCase& in_case)
{
    // Declared ahead of the three requests, which are given its address, so it is destroyed after
    // them.
    AutoPtr<SqlTypeMetadata> type = ConcatCharMeta(in_case.m_sqlType, in_case.m_encoding);
    ETDataRequest left(type.Get(), true);
    ETDataRequest right(type.Get(), true);
    ETDataRequest out(type.Get(), true);
    // The operands are filled before the functor is built on them, NULLs included: the functor
    // itself has to turn a NULL operand into a NULL result.
    ConcatStoredBytes::FillConcatRequest(left, in_case.m_left);
    ConcatStoredBytes::FillConcatRequest(right, in_case.m_right);
    // Starts as true so that the check for false below can pass only if the functor's own return
    // value arrived.
    bool more = true;
    // The functors are separate types, so the type's width picks the branch, and the encoding
    // carried by the type settles the unit size within the wide one.
    if (type->IsWideCharacterType())
    {
        ETAddWCharFunctor functor(left, right);
        more = functor(out);
    }
    else
    {
        ETAddCharFunctor functor(left, right);
        more = functor(out);
    }
    EXPECT_FALSE(more) << in_case.m_what;
    return ConcatStoredResult(out);
}
} // namespace

// Tests the functors alone, with no tree node around them, so a failure here points to the joining
// itself. For "ab" plus a zero byte and "cd" the result is "abcd", four bytes.
TEST(ETCharConcatTest, PlusDropsOneTrailingZeroUnitOfTheLeftValue)
{
    for (const ConcatJoinCase& c : CONCAT_JOIN_CASES)
    {
        EXPECT_EQ(c.m_plus, ConcatJoinByFunctor(c)) << c.m_what;
    }
}

// Goes through the whole function node: values are read from child nodes and joined with nothing
// left out. The row that gives four bytes with "+" gives five here, the zero byte staying in the
// middle.
TEST(ETCharConcatTest, ConcatKeepsBothValuesWhole)
{
    for (const ConcatJoinCase& c : CONCAT_JOIN_CASES)
    {
        AutoPtr<SqlTypeMetadata> type = ConcatCharMeta(c.m_sqlType, c.m_encoding);
        AutoPtr<ETValueList> args(new ETValueList());
        args->Append(ConcatStored(c.m_left));
        args->Append(ConcatStored(c.m_right));
        // CONCAT takes one type per argument; both entries point to the same description, which
        // lives until the end of the loop's pass.
        ETConcatFn concat({type.Get(), type.Get()}, args);
        concat.Open();
        ETDataRequest out(type.Get(), true);
        out.SetMaxSize(-1);
        EXPECT_FALSE(concat.RetrieveData(out)) << c.m_what;
        EXPECT_EQ(c.m_concat, ConcatStoredResult(out)) << c.m_what;
        concat.Close();
    }
}

// The factory builds the functor's node for "+" on each character type, whose rows then join.
TEST(ETCharConcatTest, FactoryJoinsCharacterOperandsWithPlus)
{
    struct Built
    {
        korva_int16 m_sqlType;
        EncodingType m_encoding;
        // A std::type_info can't be copied into a table, so the expected class is stored as a
        // std::type_index, which typeid converts to.
        std::type_index m_node;
        ConcatBytes m_left;
        ConcatBytes m_right;
        ConcatBytes m_expected;
    };
    // Covers each of the six character types once: the three narrow ones must get the
    // ETAddCharFunctor node and the three wide ones the ETAddWCharFunctor node. Zero units and
    // NULLs are mixed in to show that the chosen node also joins by the functor's rules.
    const std::vector<Built> cases = {
        {SQL_CHAR, ENC_UTF8, typeid(ETBinaryArithmeticExprT<ETAddCharFunctor>), "ab" + CONCAT_ZERO, "cd",
         "abcd"},
        {SQL_VARCHAR, ENC_UTF8, typeid(ETBinaryArithmeticExprT<ETAddCharFunctor>), "ab", "cd", "abcd"},
        {SQL_LONGVARCHAR, ENC_UTF8, typeid(ETBinaryArithmeticExprT<ETAddCharFunctor>), "ab", std::nullopt,
         std::nullopt},
        {SQL_WCHAR, ENC_UTF16_LE, typeid(ETBinaryArithmeticExprT<ETAddWCharFunctor>),
         ConcatUtf16("a") + CONCAT_ZERO + CONCAT_ZERO, ConcatUtf16("b"), ConcatUtf16("ab")},
        {SQL_WVARCHAR, ENC_UTF16_LE, typeid(ETBinaryArithmeticExprT<ETAddWCharFunctor>), ConcatUtf16("a"),
         ConcatUtf16("b"), ConcatUtf16("ab")},
        {SQL_WLONGVARCHAR, ENC_UTF16_LE, typeid(ETBinaryArithmeticExprT<ETAddWCharFunctor>), std::nullopt,
         ConcatUtf16("b"), std::nullopt},
    };
    for (const Built& c : cases)
    {
        AutoPtr<SqlTypeMetadata> type = ConcatCharMeta(c.m_sqlType, c.m_encoding);
        AutoPtr<ETValueExpr> node = ETArithmeticExprFactory::MakeNewBinaryExpr(
            SE_ARITH_ADD, type.Get(), ConcatStored(c.m_left), ConcatStored(c.m_right), nullptr);
        // Stops the test on a null result, since the lines below dereference the node.
        ASSERT_FALSE(node.IsNull());
        // Compares the class of the object actually built, not the declared ETValueExpr, which
        // would be the same for every row.
        EXPECT_EQ(c.m_node, DynamicType(*node.Get())) << c.m_sqlType;
        node->Open();
        ETDataRequest out(type.Get(), true);
        out.SetMaxSize(-1);
        // The node stays open over both reads and the request is reused, as in a scan. A value
        // appended to the one before would show up as "abcdabcd".
        for (int row = 0; row < 2; ++row)
        {
            // A second row gives the same value: nothing of the first is kept.
            out.GetSqlData()->SetNull(false);
            EXPECT_FALSE(node->RetrieveData(out));
            EXPECT_EQ(c.m_expected, ConcatStoredResult(out)) << c.m_sqlType;
        }
        node->Close();
    }
}

// Only "+" joins: the other operators name both types and the operator, negation the type.
TEST(ETCharConcatTest, OtherOperatorsOnCharacterValuesAreRefused)
{
    // An operator and operand type that the factory must turn down, with the error's key and its
    // parameters in order.
    struct Refused
    {
        SEArithmeticExprType m_op;
        korva_int16 m_sqlType;
        std::string m_key;
        std::vector<std::string> m_params;
    };
    // A binary operator's error names the type of each side, so the same name appears twice,
    // followed by the operation; negation has one operand and names its type once.
    const std::vector<Refused> cases = {
        {SE_ARITH_SUBTRACT,
         SQL_VARCHAR,
         "InvalidBinaryArithmeticOperandType",
         {"SQL_VARCHAR", "SQL_VARCHAR", "subtraction"}},
        {SE_ARITH_MULTIPLY,
         SQL_CHAR,
         "InvalidBinaryArithmeticOperandType",
         {"SQL_CHAR", "SQL_CHAR", "multiplication"}},
        {SE_ARITH_DIVIDE,
         SQL_WVARCHAR,
         "InvalidBinaryArithmeticOperandType",
         {"SQL_WVARCHAR", "SQL_WVARCHAR", "division"}},
        {SE_ARITH_NEGATE, SQL_WCHAR, "InvalidArithmeticOperandType", {"SQL_WCHAR", "negation"}},
        {SE_ARITH_NEGATE, SQL_LONGVARCHAR, "InvalidArithmeticOperandType", {"SQL_LONGVARCHAR", "negation"}},
    };
    for (const Refused& c : cases)
    {
        AutoPtr<SqlTypeMetadata> type = Meta(c.m_sqlType);
        // The factory call sits in a lambda so that Run can execute it and hand back the error as
        // key and parameters for comparison. No node is opened or read: the refusal has to come
        // while the node is being built.
        const ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                // Negation has its own factory method with one operand; the other operators share
                // the binary one.
                if (SE_ARITH_NEGATE == c.m_op)
                {
                    ETArithmeticExprFactory::MakeNewUnaryExpr(type.Get(), ConcatStored("a"), nullptr);
                }
                else
                {
                    ETArithmeticExprFactory::MakeNewBinaryExpr(c.m_op, type.Get(), ConcatStored("a"),
                                                               ConcatStored("b"), nullptr);
                }
            });
        EXPECT_EQ(c.m_key, raised.m_key);
        // Comparing the whole vector checks the number and order of the parameters as well as
        // their text.
        EXPECT_EQ(c.m_params, raised.m_params);
    }
}
} // namespace ZEVO_UNITY_ID
