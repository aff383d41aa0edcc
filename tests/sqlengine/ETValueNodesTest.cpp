// The execution tree's value leaves and data requests: requests' ownership and pieces, literals of
// every type and their parse errors, NULL and DEFAULT, parameters, cached values, column
// references, value lists and scalar subqueries.
#include "ETreeTestDoubles.h"
#include "ErrorExpect.h"

#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Value/ETCachedValueExpr.h"
#include "sqlengine/ETree/Value/ETColumnRef.h"
#include "sqlengine/ETree/Value/ETDefault.h"
#include "sqlengine/ETree/Value/ETLiteralFactory.h"
#include "sqlengine/ETree/Value/ETNull.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ETree/Value/ETValueSubQuery.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <functional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ETreeTest;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;
using Support::SqlData;
using Support::SqlTypeMetadata;

namespace
{
// Drives the value leaves of the execution tree through one pattern: set offset and maximum size
// on an ETDataRequest, hand it to a node's RetrieveData, then check the bytes left in the
// request's SqlData and the returned flag, which is true while more of the value remains. Memory
// tables and counting operands stand behind the nodes, so tests can also tell how often a value
// was really evaluated. Expected failures run inside ErrorExpect::Run and are mostly compared by
// message key. The singletons must be installed before a test body runs, since tests dereference
// the type factory's instance directly.
class ETValueTest : public ::testing::Test
{
protected:
    // MemoryResultSet's constructor makes the same call, so it has to tolerate being repeated.
    void SetUp() override { RowStoreTest::InstallRowStoreSingletons(); }
};

// A table t(a VARCHAR(100), b INTEGER) in catalog c, schema s.
SharedPtr<MemoryResultSet> TextAndNumberTable()
{
    // Callers fill m_rows afterwards, one cell per column in this order. The cell for b must hold
    // the raw bytes of a korva_int32, because the table copies fixed-size cells straight into the
    // value's buffer.
    return SharedPtr<MemoryResultSet>(
        new MemoryResultSet("c", "s", "t", {{"a", SQL_VARCHAR, 100}, {"b", SQL_INTEGER, 0}}));
}

// Reads a value in pieces of in_piece bytes from offset 0 on, recording each piece and answer.
std::vector<std::pair<std::string, bool>> ReadInPieces(const std::function<bool(ETDataRequest&)>& in_read,
                                                       ETDataRequest& io_request, korva_int32 in_piece)
{
    std::vector<std::pair<std::string, bool>> pieces;
    io_request.SetOffset(0);
    // A size of -1 asks for everything from the offset on.
    io_request.SetMaxSize(in_piece);
    bool more = true;
    // The cap turns a source that never answers false into a failed comparison instead of an
    // endless loop.
    while (more && (pieces.size() < 100))
    {
        more = in_read(io_request);
        pieces.emplace_back(ValueBytes(io_request), more);
        // With pieces of 4 the offsets run 0, 4, 8. With -1 the offset would become -1, which does
        // no harm only because a whole read answers false and ends the loop.
        io_request.SetOffset(io_request.GetOffset() + in_piece);
    }
    return pieces;
}

// Follows who deletes the value and its description when a request is copied, wrapped around a
// caller's value, swapped or given new data.
TEST_F(ETValueTest, RequestOwnershipCopiesAndSwaps)
{
    ETDataRequest empty;
    EXPECT_EQ(nullptr, empty.GetSqlData());

    ETDataRequest owning(SQL_VARCHAR, false);
    owning.SetMaxSize(-1);
    CountingValue("abc").RetrieveData(owning);
    // Copying a request that owns its value makes a new, empty value of the same type with its own
    // description. The bytes are not copied: the copy has length 0 while the original still reads
    // "abc". The piece settings do carry over.
    ETDataRequest copy(owning);
    EXPECT_NE(owning.GetSqlData(), copy.GetSqlData());
    EXPECT_EQ(SQL_VARCHAR, copy.GetSqlData()->GetMetadata()->GetSqlType());
    EXPECT_NE(owning.GetMetadata(), copy.GetMetadata());
    EXPECT_EQ(0u, copy.GetSqlData()->GetLength());
    EXPECT_EQ("abc", ValueBytes(owning));
    EXPECT_EQ(-1, copy.GetMaxSize());

    SqlData* callers = owning.GetSqlData();
    {
        // A request built on a caller's value only borrows it, so its copy shares the pointer and
        // has no description. The block ends here to destroy both, after which the value must
        // still be readable.
        ETDataRequest wrapping(callers, 3, 7);
        ETDataRequest wrappingCopy(wrapping);
        EXPECT_EQ(callers, wrappingCopy.GetSqlData());
        EXPECT_EQ(nullptr, wrappingCopy.GetMetadata());
        EXPECT_EQ(3, wrappingCopy.GetOffset());
    }
    EXPECT_EQ("abc", ValueBytes(owning));

    // The exchange moves the ownership with the pointers: only the new holder deletes the value.
    ETDataRequest other(callers);
    other.Swap(owning);
    // Both requests hold the same pointer before and after the exchange, so the ownership flags
    // are what shows that it took place. If both stayed set, the value would be deleted twice at
    // the end of the test.
    EXPECT_TRUE(other.OwnsSqlData());
    EXPECT_FALSE(owning.OwnsSqlData());
    EXPECT_EQ(callers, owning.GetSqlData());

    ETDataRequest created;
    // Sets a size and the DEFAULT mark so that the checks below can see CreateSqlData put them
    // back to 0 and false. A caller therefore has to choose the piece after creating the data, not
    // before.
    created.SetMaxSize(-1);
    created.SetDefault(true);
    created.CreateSqlData(SQL_INTEGER, false);
    EXPECT_EQ(0, created.GetMaxSize());
    EXPECT_FALSE(created.IsDefault());

    // The description still belongs to other. It outlives the borrower because created is declared
    // later and so is destroyed first.
    SqlTypeMetadata* borrowed = other.GetMetadata();
    created.CreateSqlData(borrowed, false);
    EXPECT_EQ(borrowed, created.GetMetadata());
    EXPECT_FALSE(created.OwnsMetadata());
}

// A refused null must leave the request as it was: the pointer taken before the two failing calls
// is compared again after them.
TEST_F(ETValueTest, RequestRefusesNullsAndKeepsItsContents)
{
    ETDataRequest request(SQL_INTEGER, false);
    SqlData* before = request.GetSqlData();
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { request.SetSqlData(nullptr); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { request.CreateSqlData(nullptr, true); }).m_key);
    EXPECT_EQ(before, request.GetSqlData());
    // The cast selects the constructor that wraps a caller's SqlData.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([] { ETDataRequest none(static_cast<SqlData*>(nullptr)); }).m_key);
}

TEST_F(ETValueTest, TenByteValueComesInPiecesOfFourFourAndTwo)
{
    SharedPtr<MemoryResultSet> table = TextAndNumberTable();
    table->m_rows = {{std::string("0123456789"), Bytes<korva_int32>(7)}};
    ETTable leaf(SharedPtr<DSIExtResultSet>(table.Get()), false);
    // The column reference reads the table's current row, so the table has to be opened and moved
    // onto a row before the first read.
    leaf.Open(DSI::DSI_FORWARD_ONLY);
    ASSERT_TRUE(leaf.Move(ETMoveRequest()));
    ETColumnRef column(&leaf, 0, false);
    ETDataRequest request(SQL_VARCHAR, false);
    auto read = [&](ETDataRequest& io_request) { return column.RetrieveData(io_request); };
    EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"0123", true}, {"4567", true}, {"89", false}}),
              ReadInPieces(read, request, 4));
    EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"0123456789", false}}),
              ReadInPieces(read, request, -1));
    // A piece exactly as long as the value must already answer false; otherwise a reader would
    // fetch one more, empty piece.
    EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"0123456789", false}}),
              ReadInPieces(read, request, 10));
}

// One literal case: the type, the text and the value read back, shown as text.
struct LiteralCase
{
    korva_int16 m_sqlType;
    bool m_isUnsigned;
    std::string m_text;
    // Turns the value's buffer into text. It casts without checking, so the function chosen must
    // fit the C type in which m_sqlType is stored.
    std::function<std::string(SqlData*)> m_show;
    std::string m_expected;
};

// std::to_string prints one-byte integers as numbers rather than characters, and floating values
// with six decimals, hence "1.500000" among the expected texts.
template <typename T> std::string ShowNumber(SqlData* in_data)
{
    return std::to_string(*static_cast<T*>(in_data->GetBuffer()));
}

// Writes two upper-case digits per byte, high half first: 0x0A gives "0A". Expected texts must be
// upper case even where the literal is not.
std::string ShowBytes(SqlData* in_data)
{
    std::string hex;
    const unsigned char* bytes = static_cast<const unsigned char*>(in_data->GetBuffer());
    for (korva_uint32 index = 0; index < in_data->GetLength(); ++index)
    {
        hex += "0123456789ABCDEF"[bytes[index] >> 4];
        hex += "0123456789ABCDEF"[bytes[index] & 15];
    }
    return hex;
}

// Fields are printed without padding and the fraction as stored, so "12 01:02:03.5" reads "12
// 1:2:3 500000", the half second being held in millionths.
std::string ShowDaySecond(SqlData* in_data)
{
    const Support::TDWDaySecondInterval& value =
        *static_cast<Support::TDWDaySecondInterval*>(in_data->GetBuffer());
    return std::to_string(value.Day) + " " + std::to_string(value.Hour) + ":" + std::to_string(value.Minute) +
           ":" + std::to_string(value.Second) + " " + std::to_string(value.Fraction);
}

// Builds the expected value with T's own parser and compares with T's equality, which avoids
// spelling out the fields of each type. The text is captured by value because the returned
// function lives on in the parameter table, long after the argument is gone.
template <typename T> std::function<std::string(SqlData*)> EqualsParsed(const std::string& in_text)
{
    return [in_text](SqlData* in_data) {
        return (*static_cast<T*>(in_data->GetBuffer()) == T(korva_wstring(in_text), true)) ? "same"
                                                                                           : "differs";
    };
}

class ETLiteralTypeTest : public ::testing::TestWithParam<LiteralCase>
{
protected:
    void SetUp() override { RowStoreTest::InstallRowStoreSingletons(); }
};

// Reads each literal with a deliberately awkward piece, so that one test covers both the
// conversion and the rule on which types honour offset and size.
TEST_P(ETLiteralTypeTest, ParsesOnceAndCopiesTheValue)
{
    const LiteralCase& c = GetParam();
    ETDataRequest request(c.m_sqlType, c.m_isUnsigned);
    // A leading precision of 2 lets the two-digit day 12 fit. Other types are given back the value
    // they already have.
    request.GetMetadata()->SetLengthOrIntervalPrecision(
        (SQL_INTERVAL_DAY_TO_SECOND == c.m_sqlType) ? 2
                                                    : request.GetMetadata()->GetLengthOrIntervalPrecision());
    SharedPtr<ETLiteral> literal =
        ETLiteralFactory::MakeNewLiteral(korva_wstring(c.m_text), request.GetMetadata());
    ASSERT_FALSE(literal.IsNull());
    EXPECT_EQ(ET_NT_LITERAL, literal->GetNodeType());
    // A value of a fixed-size type is written whole whatever piece is asked for; a binary value
    // gives the piece: from its second byte, at most one byte.
    const bool isBinary = request.GetMetadata()->IsBinaryType();
    // Offset 5 lies beyond a one-, two- or four-byte value, so a fixed-size literal that honoured
    // it could not give the expected result.
    request.SetOffset(isBinary ? 1 : 5);
    request.SetMaxSize(1);
    EXPECT_FALSE(literal->RetrieveData(request));
    EXPECT_FALSE(request.GetSqlData()->IsNull());
    // Skipping one byte means skipping two hex digits: "0A0B" leaves "0B", which is also the last
    // byte, so the read above answers false. The min keeps substr from throwing on the empty
    // binary literal.
    EXPECT_EQ(isBinary ? c.m_expected.substr(std::min<std::size_t>(2, c.m_expected.size())) : c.m_expected,
              c.m_show(request.GetSqlData()));
}

// Integers sit mostly on the limits of their range, such as -2147483648 for a signed and
// 4294967295 for an unsigned INTEGER. The doubles and floats are exact in binary, so their printed
// digits are stable. The date is a leap day, and the binary text mixes the case of its hex digits.
INSTANTIATE_TEST_SUITE_P(
    EveryBuiltType, ETLiteralTypeTest,
    ::testing::Values(
        LiteralCase{SQL_INTEGER, false, "-2147483648", ShowNumber<korva_int32>, "-2147483648"},
        LiteralCase{SQL_INTEGER, true, "4294967295", ShowNumber<korva_uint32>, "4294967295"},
        LiteralCase{SQL_SMALLINT, false, "-32768", ShowNumber<korva_int16>, "-32768"},
        LiteralCase{SQL_TINYINT, false, "-5", ShowNumber<korva_int8>, "-5"},
        LiteralCase{SQL_TINYINT, true, "255", ShowNumber<korva_uint8>, "255"},
        LiteralCase{SQL_BIGINT, false, "-9223372036854775808", ShowNumber<korva_int64>,
                    "-9223372036854775808"},
        LiteralCase{SQL_DOUBLE, false, "1.5", ShowNumber<double>, "1.500000"},
        LiteralCase{SQL_REAL, false, "0.25", ShowNumber<float>, "0.250000"},
        LiteralCase{SQL_DECIMAL, false, "12.50", EqualsParsed<Support::TDWExactNumericType>("12.50"), "same"},
        LiteralCase{SQL_TYPE_DATE, false, "2024-02-29", EqualsParsed<Support::TDWDate>("2024-02-29"), "same"},
        LiteralCase{SQL_TYPE_TIMESTAMP, false, "2024-02-29 10:11:12.5",
                    EqualsParsed<Support::TDWTimestamp>("2024-02-29 10:11:12.5"), "same"},
        LiteralCase{SQL_INTERVAL_DAY_TO_SECOND, false, "12 01:02:03.5", ShowDaySecond, "12 1:2:3 500000"},
        LiteralCase{SQL_GUID, false, "6F9619FF-8B86-D011-B42D-00CF4FC964FF",
                    EqualsParsed<Support::TDWGuid>("6F9619FF-8B86-D011-B42D-00CF4FC964FF"), "same"},
        LiteralCase{SQL_BIT, false, "1", ShowNumber<korva_uint8>, "1"},
        LiteralCase{SQL_VARBINARY, false, "0a0B", ShowBytes, "0A0B"},
        LiteralCase{SQL_LONGVARBINARY, false, "", ShowBytes, ""}));

struct LiteralErrorCase
{
    korva_int16 m_sqlType;
    bool m_isUnsigned;
    std::string m_text;
    std::string m_key;
};

class ETLiteralErrorTest : public ::testing::TestWithParam<LiteralErrorCase>
{
protected:
    void SetUp() override { RowStoreTest::InstallRowStoreSingletons(); }
};

// Parse errors belong to MakeNewLiteral: no RetrieveData is called here, so a node that put off
// its parsing until the first read would fail this test.
TEST_P(ETLiteralErrorTest, InvalidTextFailsWhenTheNodeIsMade)
{
    const LiteralErrorCase& c = GetParam();
    AutoPtr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            c.m_sqlType, c.m_isUnsigned, Support::TDW_BUFFER_OWNED));
    // With a leading precision of 2 the three digits of "123" are one too many, which is the error
    // that case expects.
    type->SetLengthOrIntervalPrecision(
        (SQL_INTERVAL_DAY == c.m_sqlType) ? 2 : type->GetLengthOrIntervalPrecision());
    EXPECT_EQ(c.m_key,
              ErrorExpect::Run([&] { ETLiteralFactory::MakeNewLiteral(korva_wstring(c.m_text), type.Get()); })
                  .m_key);
}

// Numeric cases lie just outside the range: 2147483648 is one above the largest INTEGER and 256
// one above the largest unsigned TINYINT. The dates are well formed but do not exist: 2023 is no
// leap year and April has 30 days. "0A0" has three hex digits, which cannot make whole bytes.
INSTANTIATE_TEST_SUITE_P(
    ParserErrors, ETLiteralErrorTest,
    ::testing::Values(LiteralErrorCase{SQL_INTEGER, false, "2147483648", "StrToNumConvFailedOverflow"},
                      LiteralErrorCase{SQL_INTEGER, false, "-2147483649", "StrToNumConvFailedUnderflow"},
                      LiteralErrorCase{SQL_SMALLINT, false, "12x", "StrToNumConvFailed"},
                      LiteralErrorCase{SQL_TINYINT, true, "256", "StrToNumConvFailedOverflow"},
                      LiteralErrorCase{SQL_DOUBLE, false, "1.5.5", "StrToNumConvFailed"},
                      LiteralErrorCase{SQL_DECIMAL, false, "1.2e", "TDWNumericStringError"},
                      LiteralErrorCase{SQL_TYPE_DATE, false, "2023-02-29", "InvalidDateValue"},
                      LiteralErrorCase{SQL_TYPE_TIME, false, "24:00:00", "InvalidTimeValue"},
                      LiteralErrorCase{SQL_TYPE_TIMESTAMP, false, "2023-04-31 00:00:00",
                                       "InvalidTimestampValue"},
                      LiteralErrorCase{SQL_INTERVAL_DAY, false, "123", "LeadingPrecisionExceeded"},
                      LiteralErrorCase{SQL_BIT, false, "2", "StrToNumConvFailedOverflow"},
                      LiteralErrorCase{SQL_BINARY, false, "0A0", "DSIHexToBinaryConversionOddLengthError"},
                      LiteralErrorCase{SQL_GUID, false, "{6F9619FF-8B86", "InvalidGuidValue"}));

TEST_F(ETValueTest, CharacterLiteralIsConvertedWholeAndGivesThePieceAskedFor)
{
    // Declared outside the block so that it outlives the request whose description it was made
    // from. The reads below must not depend on that description any more.
    SharedPtr<ETLiteral> literal;
    {
        ETDataRequest type(SQL_WVARCHAR, false);
        literal = ETLiteralFactory::MakeNewLiteral(korva_wstring("h\xC3\xA9llo"), type.GetMetadata());
    }
    ETDataRequest utf16(SQL_WVARCHAR, false);
    // Fixes the byte order, so that the expected bytes do not depend on the platform's default
    // wide encoding.
    utf16.GetMetadata()->SetEncoding(Support::ENC_UTF16_LE);
    ETDataRequest utf8(SQL_VARCHAR, false);
    // The piece asked for: from byte 3 (after h and the two bytes of the accented e), two bytes.
    utf8.SetOffset(3);
    utf8.SetMaxSize(2);
    // Two rounds alternate between the encodings: reading in one must not disturb the result in
    // the other, and a repeated read must give the same bytes.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_FALSE(literal->RetrieveData(utf16));
        // Five characters take two bytes each. The explicit length 10 is needed because the text
        // contains zero bytes, at the first of which a plain C string would end.
        EXPECT_EQ(std::string("h\0\xE9\0l\0l\0o\0", 10), ValueBytes(utf16));
        EXPECT_TRUE(literal->RetrieveData(utf8));
        EXPECT_EQ("ll", ValueBytes(utf8));
        // The converted length is that of the piece, 2, and not of the whole text. The full read
        // further down gives 6: one byte for h, two for the accented letter, three for the rest.
        EXPECT_EQ(2u, utf8.GetSqlData()->GetConvertedLength());
    }
    utf8.SetOffset(0);
    utf8.SetMaxSize(-1);
    EXPECT_FALSE(literal->RetrieveData(utf8));
    EXPECT_EQ("h\xC3\xA9llo", ValueBytes(utf8));
    EXPECT_EQ(6u, utf8.GetSqlData()->GetConvertedLength());

    SharedPtr<ETLiteral> empty = ETLiteralFactory::MakeNewLiteral(korva_wstring(""), utf8.GetMetadata());
    // Marks the value NULL first, so the read has to clear the mark itself: an empty literal is an
    // empty string, not NULL.
    utf8.GetSqlData()->SetNull(true);
    EXPECT_FALSE(empty->RetrieveData(utf8));
    EXPECT_FALSE(utf8.GetSqlData()->IsNull());
    EXPECT_EQ(0u, utf8.GetSqlData()->GetLength());
}

// For a type it has no node for, the factory returns a null pointer and raises nothing, so callers
// have to test the result.
TEST_F(ETValueTest, TypeWithoutLiteralNodeGivesNone)
{
    ETDataRequest request(SQL_INTEGER, false);
    request.GetMetadata()->SetSqlType(SQL_UNKNOWN_TYPE);
    EXPECT_TRUE(ETLiteralFactory::MakeNewLiteral(korva_wstring("1"), request.GetMetadata()).IsNull());
}

TEST_F(ETValueTest, NullMarksTheValueAndDefaultOnlyTheRequest)
{
    ETNull null;
    ETDefault keyword;
    ETDataRequest request(SQL_VARCHAR, false);
    EXPECT_FALSE(null.RetrieveData(request));
    EXPECT_TRUE(request.GetSqlData()->IsNull());
    EXPECT_FALSE(request.IsDefault());

    // Clears the mark left by the NULL node; otherwise the check below could not show that DEFAULT
    // leaves the value's NULL flag alone.
    request.GetSqlData()->SetNull(false);
    EXPECT_FALSE(keyword.RetrieveData(request));
    EXPECT_TRUE(request.IsDefault());
    EXPECT_FALSE(request.GetSqlData()->IsNull());
    EXPECT_EQ(ET_NT_NULL, null.GetNodeType());
    EXPECT_EQ(ET_NT_DEFAULT, keyword.GetNodeType());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { null.GetChild(0); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { keyword.GetChild(0); }).m_key);
}

TEST_F(ETValueTest, ParametersAreReadPerSet)
{
    // A statement with parameters is materialised afresh for each set: each node holds its own copy.
    ETDataRequest output(SQL_VARCHAR, false);
    std::vector<std::string> sets = {"first", "", "third value"};
    ETDataRequest request(SQL_VARCHAR, false);
    for (std::string& input : sets)
    {
        // The bytes are copied in the constructor. The test relies on that when it overwrites the
        // application's buffer a few lines down and still expects the old text.
        ETParameter parameter(input.data(), static_cast<korva_uint32>(input.size()), false,
                              output.GetSqlData());
        const std::string expected = input;
        input.assign(input.size(), '#');
        request.SetOffset(0);
        request.SetMaxSize(-1);
        EXPECT_FALSE(parameter.RetrieveData(request));
        EXPECT_EQ(expected, ValueBytes(request));
        EXPECT_EQ(output.GetSqlData(), parameter.GetOutputData());
        // The piece asked for: from byte 2, one byte, more to come while the value goes on.
        request.SetOffset(2);
        request.SetMaxSize(1);
        // Byte 2 is the one read, so more remains only if the value has over three bytes: "first"
        // gives "r" and true. For the empty value the offset lies past the end, which must give an
        // empty, non-NULL piece and false.
        EXPECT_EQ(expected.size() > 3, parameter.RetrieveData(request)) << expected;
        EXPECT_EQ(expected.substr(std::min<std::size_t>(2, expected.size()), 1), ValueBytes(request));
    }

    request.SetOffset(0);
    request.SetMaxSize(-1);
    ETParameter reused("a", 1, false, nullptr);
    // New input replaces the old value together with its length: the read gives "bc", with nothing
    // left of "a".
    reused.SetInputData("bc", 2);
    reused.RetrieveData(request);
    EXPECT_EQ("bc", ValueBytes(request));

    // A null data pointer means NULL, unlike the empty string above, which has a pointer and
    // length 0. The third argument marks the parameter as DEFAULT, and the value still reads as
    // NULL.
    ETParameter absent(nullptr, 0, true, nullptr);
    EXPECT_FALSE(absent.RetrieveData(request));
    EXPECT_TRUE(request.GetSqlData()->IsNull());
    EXPECT_TRUE(absent.IsDefaultValue());
    EXPECT_EQ(&absent, absent.GetAsParameter());
    EXPECT_EQ(ET_NT_PARAMETER, absent.GetNodeType());
    // The key differs from the NULL and DEFAULT nodes, which raise InvalidOperation for the same
    // call.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { absent.GetChild(0); }).m_key);
}

// The parameter is made without a description of its own type, so there is nothing to convert
// from. Offered 64 bytes, an INTEGER value must still report its four.
TEST_F(ETValueTest, FixedSizeParameterNeverWritesPastItsValue)
{
    const std::string tooLong(64, 'x');
    ETParameter parameter(tooLong.data(), static_cast<korva_uint32>(tooLong.size()), false, nullptr);
    ETDataRequest request(SQL_INTEGER, false);
    parameter.RetrieveData(request);
    EXPECT_EQ(4u, request.GetSqlData()->GetLength());
}

// A parameter knows the type its bytes are of (the application's binding): asked in another
// type it converts the value, or raises the conversion's error, and never hands the bytes over as
// a value of the type asked.
TEST_F(ETValueTest, AParameterAskedInAnotherTypeConvertsItsValue)
{
    // Conversions need this factory. The test installs one only if none is there and remembers
    // that it did, so that an instance installed elsewhere is neither replaced nor destroyed.
    const bool ownsConverters =
        (nullptr == Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance);
    if (ownsConverters)
    {
        Support::SingletonWrapperT<Support::SqlConverterFactory>::SetInstance(
            new Support::SqlConverterFactory());
    }
    Support::SqlTypeMetadataFactory& types =
        *Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance;
    // These describe the bytes as bound, not the type asked for. They are passed on as raw
    // pointers and declared before the parameters, so they are destroyed after them.
    AutoPtr<SqlTypeMetadata> text(
        types.CreateNewSqlTypeMetadata(SQL_VARCHAR, false, Support::TDW_BUFFER_OWNED));
    AutoPtr<SqlTypeMetadata> real(
        types.CreateNewSqlTypeMetadata(SQL_DOUBLE, false, Support::TDW_BUFFER_OWNED));

    ETDataRequest number(SQL_INTEGER, false);
    ETParameter twelve("12", 2, false, nullptr, text.Get(), nullptr);
    EXPECT_FALSE(twelve.RetrieveData(number));
    EXPECT_EQ(12, *static_cast<const korva_int32*>(number.GetSqlData()->GetBuffer()));

    // The bytes of "abc" are no INTEGER 6513249: the text does not convert.
    ETParameter word("abc", 3, false, nullptr, text.Get(), nullptr);
    // Building the parameter raises nothing; the error comes with the read. The number above is
    // what the bytes 61 62 63 hex would give if read as a little-endian integer.
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { word.RetrieveData(number); });
    EXPECT_TRUE(raised.m_raised);
    EXPECT_EQ(Support::DIAG_22018, raised.m_state);

    // A double asked as text reads its digits, in pieces too.
    const double value = 2.5;
    // The length given is that of the source bytes, here a double's, and not that of the text it
    // converts to.
    ETParameter fraction(&value, sizeof(value), false, nullptr, real.Get(), nullptr);
    ETDataRequest digits(SQL_VARCHAR, false);
    digits.SetMaxSize(-1);
    EXPECT_FALSE(fraction.RetrieveData(digits));
    EXPECT_EQ("2.5", ValueBytes(digits));
    // Offset and size apply to the converted text: byte 1 of "2.5" is the point, and the 5 after
    // it makes the answer true.
    digits.SetOffset(1);
    digits.SetMaxSize(1);
    EXPECT_TRUE(fraction.RetrieveData(digits));
    EXPECT_EQ(".", ValueBytes(digits));

    // Asked in its own type (or one held alike), the value is its bytes.
    ETDataRequest same(SQL_DOUBLE, false);
    EXPECT_FALSE(fraction.RetrieveData(same));
    EXPECT_EQ(2.5, *static_cast<const double*>(same.GetSqlData()->GetBuffer()));
    // VARCHAR and LONGVARCHAR are different SQL types held in the same way, so the text must come
    // through unchanged.
    ETDataRequest longText(SQL_LONGVARCHAR, false);
    longText.SetMaxSize(-1);
    EXPECT_FALSE(word.RetrieveData(longText));
    EXPECT_EQ("abc", ValueBytes(longText));

    // NULL stays NULL in any type.
    ETParameter none(nullptr, 0, false, nullptr, text.Get(), nullptr);
    EXPECT_FALSE(none.RetrieveData(number));
    EXPECT_TRUE(number.GetSqlData()->IsNull());
    // Undoes only what this test installed. Checks before this point should stay EXPECT: a failing
    // ASSERT would leave the function and skip the Destroy.
    if (ownsConverters)
    {
        Support::SingletonWrapperT<Support::SqlConverterFactory>::Destroy();
    }
}

TEST_F(ETValueTest, CachedValueReadsItsOperandOncePerRow)
{
    // The shared pointer in the cache owns the operand. The raw pointer is kept to read its
    // counters and is valid as long as the cache lives.
    CountingValue* operand = new CountingValue(std::string("value"));
    ETCachedValueExpr cached{SharedPtr<ETValueExpr>(operand)};
    ETDataRequest request(SQL_VARCHAR, false);
    request.SetMaxSize(-1);
    cached.RetrieveData(request);
    cached.RetrieveData(request);
    EXPECT_EQ("value", ValueBytes(request));
    EXPECT_EQ(1, operand->m_retrieves);

    // Each of the three calls drops the cached value, so the read after it evaluates the operand
    // again: 1 + 3 = 4. Update and Reset also reach the operand, while ClearCache stays within the
    // cache, hence one update and one reset.
    const std::vector<std::function<void()>> clears = {[&] { cached.ClearCache(); }, [&] { cached.Update(); },
                                                       [&] { cached.Reset(); }};
    for (const auto& clear : clears)
    {
        clear();
        cached.RetrieveData(request);
    }
    EXPECT_EQ(4, operand->m_retrieves);
    EXPECT_EQ(1, operand->m_updates);
    EXPECT_EQ(1, operand->m_resets);

    // NULL is cached like any other value: two reads add a single evaluation, taking the count
    // from 4 to 5.
    operand->m_value.reset();
    cached.ClearCache();
    for (int read = 0; read < 2; ++read)
    {
        // The flag is cleared before each read, so the second, cached read has to set it again by
        // itself.
        request.GetSqlData()->SetNull(false);
        EXPECT_FALSE(cached.RetrieveData(request));
        EXPECT_TRUE(request.GetSqlData()->IsNull());
    }
    EXPECT_EQ(5, operand->m_retrieves);
}

// The cache holds one contiguous piece and answers from it only when the request lies wholly
// inside. The evaluation count after each read shows which reads went back to the operand.
TEST_F(ETValueTest, CachedLongValueRefreshesOnlyOutsideItsPiece)
{
    CountingValue* operand = new CountingValue(std::string("abcdefghijklmnopqrst"));
    ETCachedValueExpr cached{SharedPtr<ETValueExpr>(operand)};
    ETDataRequest request(SQL_VARCHAR, false);
    auto read = [&](korva_int32 in_offset, korva_int32 in_maxSize)
    {
        request.SetOffset(in_offset);
        request.SetMaxSize(in_maxSize);
        const bool more = cached.RetrieveData(request);
        // A trailing "+" stands for the answer that more of the value follows.
        return ValueBytes(request) + (more ? "+" : "");
    };
    EXPECT_EQ("abcdefgh+", read(0, 8));
    // Bytes 2 to 5 lie within the held bytes 0 to 7, so the operand is not asked again.
    EXPECT_EQ("cdef+", read(2, 4));
    EXPECT_EQ(1, operand->m_retrieves);
    // Bytes 4 to 11 run past the held piece. The refresh replaces it rather than extending it,
    // which is why the next read from 0 has to evaluate once more.
    EXPECT_EQ("efghijkl+", read(4, 8));
    EXPECT_EQ(2, operand->m_retrieves);
    EXPECT_EQ("abcdefgh+", read(0, 8));
    EXPECT_EQ(3, operand->m_retrieves);
    EXPECT_EQ("abcdefghijklmnopqrst", read(0, -1));
    EXPECT_EQ(4, operand->m_retrieves);
    // After the read of the whole value, a request from byte 12 to the end is served from the
    // cache as well.
    EXPECT_EQ("mnopqrst", read(12, -1));
    EXPECT_EQ(4, operand->m_retrieves);

    // Visitors see the wrapped expression in the cache's place.
    ETTreeTestVisitorProbe probe;
    cached.AcceptVisitor(&probe);
    EXPECT_EQ(operand, probe.m_seen);
    EXPECT_EQ(operand, cached.GetChild(0));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { cached.GetChild(1); }).m_key);
}

TEST_F(ETValueTest, ColumnReferenceLogsItsColumn)
{
    SharedPtr<MemoryResultSet> qualified = TextAndNumberTable();
    ETTable full(SharedPtr<DSIExtResultSet>(qualified.Get()), false);
    EXPECT_EQ("ETColumnRef: c.s.t.b", ETColumnRef(&full, 1, false).GetLogString().GetAsUTF8());

    ETTable partly(SharedPtr<DSIExtResultSet>(new MemoryResultSet("", "s", "", {{"x", SQL_INTEGER, 0}})),
                   false);
    // Empty catalog and table names are left out together with their dots.
    EXPECT_EQ("ETColumnRef: s.x", ETColumnRef(&partly, 0, false).GetLogString().GetAsUTF8());

    ETTable unnamed(SharedPtr<DSIExtResultSet>(new MemoryResultSet("", "", "u", {{"", SQL_INTEGER, 0}})),
                    false);
    ETColumnRef reference(&unnamed, 0, true);
    // A column without a name is identified by its table's log text and its position. That text,
    // unlike the qualified name above, keeps the dots of the empty catalog and schema.
    EXPECT_EQ("ETColumnRef: ETTable: ..u - column #0", reference.GetLogString().GetAsUTF8());
    EXPECT_EQ(&reference, reference.GetAsColumnRef());
    EXPECT_TRUE(reference.IsOuterRef());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { reference.GetChild(0); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { ETColumnRef none(nullptr, 0, false); }).m_key);
}

TEST_F(ETValueTest, ValueListPassesCallsToEveryElement)
{
    ETValueList list;
    CountingValue* first = new CountingValue(std::string("1"));
    CountingValue* second = new CountingValue(std::string("22"));
    list.Append(SharedPtr<ETValueExpr>(first));
    list.Append(SharedPtr<ETValueExpr>(second));
    // A null element is refused and not counted: the list still has two children.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { list.Append(SharedPtr<ETValueExpr>()); }).m_key);
    EXPECT_EQ(2u, list.GetChildCount());

    list.Open();
    list.Update();
    list.Reset();
    // Reads the fields instead of calling IsOpen, which would raise the m_isOpenAsked counter
    // checked below.
    EXPECT_TRUE(first->m_isOpen && second->m_isOpen);
    EXPECT_EQ(1, second->m_updates);
    EXPECT_EQ(1, second->m_resets);
    // Closed behind the list's back, so the list can give the right answer only by asking the
    // element.
    second->Close();
    EXPECT_TRUE(list.IsOpen(0));
    // Must come before the question about element 1: it shows that asking for element 0 left the
    // second one alone.
    EXPECT_EQ(0, second->m_isOpenAsked);
    EXPECT_FALSE(list.IsOpen(1));

    ETDataRequest request(SQL_VARCHAR, false);
    request.SetMaxSize(-1);
    list.RetrieveData(1, request);
    EXPECT_EQ("22", ValueBytes(request));
    list.Close();
    EXPECT_FALSE(first->m_isOpen);
    EXPECT_EQ(ET_NT_VALUE_LIST, list.GetNodeType());
}

// A scalar subquery over a VARCHAR table with the given rows.
struct SubQueryFixture
{
    // Builds the node without opening it; tests call Open themselves, since that may be where an
    // error is raised.
    SubQueryFixture(const std::vector<std::string>& in_rows, bool in_isCorrelated)
        : m_table(new MemoryResultSet("", "", "sq", {{"v", SQL_VARCHAR, 100}})), m_type(SQL_VARCHAR, false)
    {
        for (const std::string& row : in_rows)
        {
            m_table->m_rows.push_back({row});
        }
        m_node.reset(new ETValueSubQuery(
            AutoPtr<ETRelationalExpr>(new ETTable(SharedPtr<DSIExtResultSet>(m_table.Get()), false)),
            m_type.GetMetadata(), in_isCorrelated));
    }

    // Kept beside the node so that tests can count the reads that reach the table.
    SharedPtr<MemoryResultSet> m_table;
    ETDataRequest m_type;
    // Declared last, so the node is destroyed before m_type, whose description it was given.
    std::unique_ptr<ETValueSubQuery> m_node;
};

TEST_F(ETValueTest, ScalarSubqueryGivesItsOnlyRowOrNull)
{
    // The rules for none, one or several rows are the same whether or not the subquery is
    // correlated.
    for (bool correlated : {false, true})
    {
        SubQueryFixture none({}, correlated);
        none.m_node->Open();
        ETDataRequest request(SQL_VARCHAR, false);
        request.SetMaxSize(-1);
        EXPECT_FALSE(none.m_node->RetrieveData(request));
        EXPECT_TRUE(request.GetSqlData()->IsNull()) << correlated;

        SubQueryFixture one({"only"}, correlated);
        one.m_node->Open();
        one.m_node->RetrieveData(request);
        EXPECT_EQ("only", ValueBytes(request)) << correlated;

        // The two rows are equal on purpose: it is the number of rows that makes the subquery
        // invalid, not a difference between their values.
        SubQueryFixture two({"same", "same"}, correlated);
        const std::string key = ErrorExpect::Run(
                                    [&]
                                    {
                                        // Open and read share one guarded block, so the test does
                                        // not fix which of them reports the second row.
                                        two.m_node->Open();
                                        two.m_node->RetrieveData(request);
                                    })
                                    .m_key;
        EXPECT_EQ("InvalidValueSubQuery", key) << correlated;
    }
}

// Tells the two kinds apart by the reads that reach their tables over three identical requests.
TEST_F(ETValueTest, UncorrelatedSubqueryRunsOnceCorrelatedAtEveryRead)
{
    SubQueryFixture once({"0123456789"}, false);
    SubQueryFixture every({"0123456789"}, true);
    once.m_node->Open();
    every.m_node->Open();
    ETDataRequest request(SQL_VARCHAR, false);
    for (int row = 0; row < 3; ++row)
    {
        // Both give the piece asked for.
        request.SetOffset(4);
        request.SetMaxSize(4);
        // Later rounds are served from the value kept by the first, even though each asks for a
        // piece from the middle. "89" is still to come, hence true.
        EXPECT_TRUE(once.m_node->RetrieveData(request));
        EXPECT_EQ("4567", ValueBytes(request));
        EXPECT_TRUE(every.m_node->RetrieveData(request));
        EXPECT_EQ("4567", ValueBytes(request));
    }
    EXPECT_EQ(1, once.m_table->m_retrieveCount);
    EXPECT_EQ(3, every.m_table->m_retrieveCount);
    EXPECT_TRUE(every.m_node->IsOpen());
    // The node hides its relational operand from the child interface: it counts no children, and
    // asking for one is an error.
    EXPECT_EQ(0u, once.m_node->GetChildCount());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { once.m_node->GetChild(0); }).m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
