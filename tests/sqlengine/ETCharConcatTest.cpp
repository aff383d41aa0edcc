// Joining two character values: the "+" functors of the arithmetic nodes (one zero code unit at
// the end of the left value left out) and CONCAT (both values whole), in both widths, with NULLs,
// empty values and the node the arithmetic factory builds for "+".
#include "ETArithmeticTestSupport.h"
#include "ErrorExpect.h"
#include "SQLEngine/ETree/ETAddCharFunctorT.h"
#include "SQLEngine/ETree/ETArithmeticExprFactory.h"
#include "SQLEngine/ETree/ETBinaryArithmeticExprT.h"
#include "SQLEngine/ETree/ETStringFn.h"
#include "SQLEngine/ETree/ETValueList.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

using namespace Korva::SQLEngine;
using namespace Korva::Support;
using namespace ETArithTest;

namespace
{
typedef std::optional<std::string> Bytes;

// Delivers stored bytes of a character type as they are (zero bytes included), or NULL.
class StoredBytes : public ETValueExpr
{
public:
    explicit StoredBytes(Bytes in_bytes) : m_bytes(std::move(in_bytes)) {}

    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_LITERAL; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("StoredBytes"); }
    void Open() override {}
    void Close() override {}
    bool IsOpen() const override { return true; }
    void Update() override {}

    bool RetrieveData(ETDataRequest& io_request) override
    {
        FillConcatRequest(io_request, m_bytes);
        return false;
    }

    static void FillConcatRequest(ETDataRequest& io_request, const Bytes& in_bytes)
    {
        SqlData* data = io_request.GetSqlData();
        if (!in_bytes)
        {
            data->SetNull(true);
            return;
        }
        data->SetLength(static_cast<korva_uint32>(in_bytes->size()));
        if (!in_bytes->empty())
        {
            std::memcpy(data->GetBuffer(), in_bytes->data(), in_bytes->size());
        }
    }

private:
    Bytes m_bytes;
};

SharedPtr<ETValueExpr> Stored(const Bytes& in_bytes)
{
    return SharedPtr<ETValueExpr>(new StoredBytes(in_bytes));
}

// A character description of the SQL type in the encoding.
AutoPtr<SqlTypeMetadata> CharMeta(korva_int16 in_sqlType, EncodingType in_encoding)
{
    AutoPtr<SqlTypeMetadata> type = Meta(in_sqlType);
    type->SetEncoding(in_encoding);
    return type;
}

// The stored bytes of a request, or nullopt for NULL.
Bytes ConcatResult(const ETDataRequest& in_request)
{
    SqlData* data = in_request.GetSqlData();
    if (data->IsNull())
    {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(data->GetBuffer()), data->GetLength());
}

std::string Utf16(const std::string& in_ascii)
{
    std::string bytes;
    for (char c : in_ascii)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

struct JoinCase
{
    const char* m_what;
    korva_int16 m_sqlType;
    EncodingType m_encoding;
    Bytes m_left;
    Bytes m_right;
    Bytes m_plus;   // what "+" gives
    Bytes m_concat; // what CONCAT gives
};

const std::string Z(1, '\0');

const std::vector<JoinCase> JOIN_CASES = {
    {"narrow", SQL_VARCHAR, ENC_UTF8, "ab", "cd", "abcd", "abcd"},
    {"one zero byte dropped by +", SQL_VARCHAR, ENC_UTF8, "ab" + Z, "cd", "abcd", "ab" + Z + "cd"},
    {"only one of two zero bytes", SQL_CHAR, ENC_UTF8, "ab" + Z + Z, "cd", "ab" + Z + "cd",
     "ab" + Z + Z + "cd"},
    {"right zero byte stays", SQL_LONGVARCHAR, ENC_UTF8, "ab", "cd" + Z, "abcd" + Z, "abcd" + Z},
    {"trailing blanks stay", SQL_CHAR, ENC_UTF8, "ab  ", "c", "ab  c", "ab  c"},
    {"multi-byte text as stored", SQL_VARCHAR, ENC_UTF8, "\xc3\xa9", "\xe2\x82\xac", "\xc3\xa9\xe2\x82\xac",
     "\xc3\xa9\xe2\x82\xac"},
    {"empty left", SQL_VARCHAR, ENC_UTF8, "", "cd", "cd", "cd"},
    {"empty right", SQL_VARCHAR, ENC_UTF8, "ab", "", "ab", "ab"},
    {"a lone zero byte", SQL_VARCHAR, ENC_UTF8, Z, "x", "x", Z + "x"},
    {"NULL left", SQL_VARCHAR, ENC_UTF8, std::nullopt, "cd", std::nullopt, std::nullopt},
    {"NULL right", SQL_VARCHAR, ENC_UTF8, "", std::nullopt, std::nullopt, std::nullopt},
    {"wide", SQL_WVARCHAR, ENC_UTF16_LE, Utf16("ab"), Utf16("cd"), Utf16("abcd"), Utf16("abcd")},
    {"wide zero unit dropped by +", SQL_WCHAR, ENC_UTF16_LE, Utf16("ab") + Z + Z, Utf16("c"), Utf16("abc"),
     Utf16("ab") + Z + Z + Utf16("c")},
    // The last unit is "b": nothing is dropped.
    {"wide half unit stays", SQL_WVARCHAR, ENC_UTF16_LE, Utf16("ab"), Utf16("c"), Utf16("abc"), Utf16("abc")},
    // The last two bytes are "b" and a zero byte: a zero byte that is no whole code unit stays.
    {"wide odd zero byte stays", SQL_WVARCHAR, ENC_UTF16_LE, "ab" + Z, Utf16("c"), "ab" + Z + Utf16("c"),
     "ab" + Z + Utf16("c")},
    {"wide one byte left", SQL_WVARCHAR, ENC_UTF16_LE, Z, Utf16("c"), Z + Utf16("c"), Z + Utf16("c")},
    {"wide UTF-32 zero unit", SQL_WLONGVARCHAR, ENC_UTF32_LE, std::string("a\0\0\0", 4) + Z + Z + Z + Z,
     std::string("b\0\0\0", 4), std::string("a\0\0\0b\0\0\0", 8),
     std::string("a\0\0\0", 4) + Z + Z + Z + Z + std::string("b\0\0\0", 4)},
    {"wide UTF-8 zero byte", SQL_WVARCHAR, ENC_UTF8, "ab" + Z, "c", "abc", "ab" + Z + "c"},
    {"wide NULL", SQL_WVARCHAR, ENC_UTF16_LE, Utf16("a"), std::nullopt, std::nullopt, std::nullopt},
};

// Runs the functor of the width of in_case over operand requests filled by hand.
Bytes JoinByFunctor(const JoinCase& in_case)
{
    AutoPtr<SqlTypeMetadata> type = CharMeta(in_case.m_sqlType, in_case.m_encoding);
    ETDataRequest left(type.Get(), true);
    ETDataRequest right(type.Get(), true);
    ETDataRequest out(type.Get(), true);
    StoredBytes::FillConcatRequest(left, in_case.m_left);
    StoredBytes::FillConcatRequest(right, in_case.m_right);
    bool more = true;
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
    return ConcatResult(out);
}
} // namespace

TEST(ETCharConcatTest, PlusDropsOneTrailingZeroUnitOfTheLeftValue)
{
    for (const JoinCase& c : JOIN_CASES)
    {
        EXPECT_EQ(c.m_plus, JoinByFunctor(c)) << c.m_what;
    }
}

TEST(ETCharConcatTest, ConcatKeepsBothValuesWhole)
{
    for (const JoinCase& c : JOIN_CASES)
    {
        AutoPtr<SqlTypeMetadata> type = CharMeta(c.m_sqlType, c.m_encoding);
        AutoPtr<ETValueList> args(new ETValueList());
        args->Append(Stored(c.m_left));
        args->Append(Stored(c.m_right));
        ETConcatFn concat({type.Get(), type.Get()}, args);
        concat.Open();
        ETDataRequest out(type.Get(), true);
        out.SetMaxSize(-1);
        EXPECT_FALSE(concat.RetrieveData(out)) << c.m_what;
        EXPECT_EQ(c.m_concat, ConcatResult(out)) << c.m_what;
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
        std::type_index m_node;
        Bytes m_left;
        Bytes m_right;
        Bytes m_expected;
    };
    const std::vector<Built> cases = {
        {SQL_CHAR, ENC_UTF8, typeid(ETBinaryArithmeticExprT<ETAddCharFunctor>), "ab" + Z, "cd", "abcd"},
        {SQL_VARCHAR, ENC_UTF8, typeid(ETBinaryArithmeticExprT<ETAddCharFunctor>), "ab", "cd", "abcd"},
        {SQL_LONGVARCHAR, ENC_UTF8, typeid(ETBinaryArithmeticExprT<ETAddCharFunctor>), "ab", std::nullopt,
         std::nullopt},
        {SQL_WCHAR, ENC_UTF16_LE, typeid(ETBinaryArithmeticExprT<ETAddWCharFunctor>), Utf16("a") + Z + Z,
         Utf16("b"), Utf16("ab")},
        {SQL_WVARCHAR, ENC_UTF16_LE, typeid(ETBinaryArithmeticExprT<ETAddWCharFunctor>), Utf16("a"),
         Utf16("b"), Utf16("ab")},
        {SQL_WLONGVARCHAR, ENC_UTF16_LE, typeid(ETBinaryArithmeticExprT<ETAddWCharFunctor>), std::nullopt,
         Utf16("b"), std::nullopt},
    };
    for (const Built& c : cases)
    {
        AutoPtr<SqlTypeMetadata> type = CharMeta(c.m_sqlType, c.m_encoding);
        AutoPtr<ETValueExpr> node = ETArithmeticExprFactory::MakeNewBinaryExpr(
            SE_ARITH_ADD, type.Get(), Stored(c.m_left), Stored(c.m_right), nullptr);
        ASSERT_FALSE(node.IsNull());
        EXPECT_EQ(c.m_node, std::type_index(typeid(*node.Get()))) << c.m_sqlType;
        node->Open();
        ETDataRequest out(type.Get(), true);
        out.SetMaxSize(-1);
        for (int row = 0; row < 2; ++row)
        {
            // A second row gives the same value: nothing of the first is kept.
            out.GetSqlData()->SetNull(false);
            EXPECT_FALSE(node->RetrieveData(out));
            EXPECT_EQ(c.m_expected, ConcatResult(out)) << c.m_sqlType;
        }
        node->Close();
    }
}

// Only "+" joins: the other operators name both types and the operator, negation the type.
TEST(ETCharConcatTest, OtherOperatorsOnCharacterValuesAreRefused)
{
    struct Refused
    {
        SEArithmeticExprType m_op;
        korva_int16 m_sqlType;
        std::string m_key;
        std::vector<std::string> m_params;
    };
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
        const ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                if (SE_ARITH_NEGATE == c.m_op)
                {
                    ETArithmeticExprFactory::MakeNewUnaryExpr(type.Get(), Stored("a"), nullptr);
                }
                else
                {
                    ETArithmeticExprFactory::MakeNewBinaryExpr(c.m_op, type.Get(), Stored("a"), Stored("b"),
                                                               nullptr);
                }
            });
        EXPECT_EQ(c.m_key, raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
    }
}
