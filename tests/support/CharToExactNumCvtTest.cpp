// Text to exact decimal: the parser's accepted texts and digit counts, casts with their warnings,
// an application's text refused when it loses digits, numeric structures filled from text, and
// wide text.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/CharToExactNumCvt.h"

using namespace Korva::Support;

namespace
{
// Checks the text-to-decimal path at two levels. Parse calls StringToExactNumeric directly and
// looks at the value and the digit count, with no target precision involved. Into goes through the
// converter, as a cast or as application input, so the target's precision and scale decide what is
// cut or refused. The remaining tests fetch into a numeric structure, read wide text and pass a
// null source.
class CharToExactNumCvtTest : public PlatformFixture
{
};

void Parse(const std::string& in_text, int in_code, const std::string& in_value = "",
           korva_int16 in_digits = 0, int in_overflow = 2)
{
    SCOPED_TRACE("[" + in_text + "]");
    TDWExactNumericType value;
    // None of the expected counts is -1, so a count that was not written shows up.
    korva_int16 digits = -1;
    Result result(
        StringToExactNumeric(in_text.data(), static_cast<korva_uint32>(in_text.size()), value, digits));
    ExpectResult(result, in_code, in_overflow);
    // After a refusal neither the value nor the count is examined, so nothing may be assumed about
    // them.
    if (CLEAN == in_code)
    {
        EXPECT_EQ(in_value, value.ToString(true));
        EXPECT_EQ(in_digits, digits);
    }
}

// The text as an application's input, or cast by the SQL engine, into NUMERIC(p, s).
void Into(const std::string& in_text, bool in_fromApplication, korva_int16 in_precision, korva_int16 in_scale,
          int in_code, const std::string& in_value, int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE(testing::Message() << in_text << " into (" << in_precision << "," << in_scale << ")");
    CharToExactNumCvt<char*> converter;
    SqlExact target(in_precision, in_scale);
    Result result;
    if (in_fromApplication)
    {
        AppValue source(SQL_C_CHAR, 1);
        source.SetText(in_text);
        result.reset(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    }
    else
    {
        SqlText source(SQL_VARCHAR);
        source.SetBytes(in_text);
        result.reset(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    }
    ExpectResult(result, in_code, in_overflow, in_fraction);
    // The length is 38 for each outcome, refusals included.
    EXPECT_EQ(38u, target.Data().GetConvertedLength());
    // An empty expected value means the target's content is not checked; the refused cases use
    // this.
    if (!in_value.empty())
    {
        EXPECT_EQ(in_value, target.Value().ToString(true));
    }
}
} // namespace

TEST_F(CharToExactNumCvtTest, Parser)
{
    // The count covers the digits as written, trailing zero included: 1, 2, 5, 0 make 4.
    Parse(" 12.50 ", CLEAN, "12.50", 4);
    Parse("+.5", CLEAN, "0.5", 1);
    // The exponent adds nothing to the count: one digit is written although the value has four.
    Parse("1e3", CLEAN, "1000", 1);
    // Leading zeros do count: 0, 0, 1, 2, 5 make 5, though -1.25 needs only three.
    Parse("-0012.5E-1", CLEAN, "-1.25", 5);
    // NULs and spaces after the number are skipped, but a text with nothing else has no digits and
    // is invalid.
    Parse(std::string("7\0\0 ", 4), CLEAN, "7", 1);
    Parse("inf", OOR, "", 0, 0);
    Parse("INFINITY", OOR, "", 0, 0);
    Parse("-Inf", OOR, "", 0, 1);
    Parse("nan", OOR, "", 0, 2);
    Parse("-in", ICV);
    Parse("1 2", ICV);
    Parse("", ICV);
    Parse("   ", ICV);
    Parse(std::string("\0", 1), ICV);
    Parse("1.2.3", ICV);
    // Only spaces are skipped in front; a tab makes the text invalid.
    Parse("\t1", ICV);
}

TEST_F(CharToExactNumCvtTest, CastsAndInputs)
{
    // The surplus digit is cut, not rounded, so 12.345 gives 12.34. The last argument is 1 where
    // the cut lowers the value and 0 where it raises it, as for -12.345.
    Into("12.345", false, 5, 2, FT, "12.34", 2, 1);
    Into("-12.345", false, 5, 2, FT, "-12.34", 2, 0);
    // An application's text may lose no digit: fraction digits are a truncation error...
    Into("12.345", true, 5, 2, TRUNC_ERR, "");
    Into("12.34", true, 5, 2, CLEAN, "12.34");
    // ...and integer digits beyond the precision are out of range, however few were written.
    Into("1e3", true, 2, 0, OOR, "", 0);
    // 1000 needs four integer digits, so precision 2 refuses it even in a cast, while precision 4
    // holds it.
    Into("1e3", false, 2, 0, OOR, "", 0);
    Into("1e3", false, 4, 0, CLEAN, "1000");
    Into("-999", true, 2, 0, OOR, "", 1);
    Into("abc", true, 5, 2, ICV, "");
    Into("nan", true, 5, 2, OOR, "", 2);
}

TEST_F(CharToExactNumCvtTest, FetchedIntoNumericStructure)
{
    CharToExactNumCvt<char*> converter;
    SqlText source(SQL_VARCHAR);
    source.SetBytes("-12.345");
    AppValue target(SQL_C_NUMERIC, 2);
    // Precision and scale have to be in the descriptor before Convert, since they decide where the
    // text is cut.
    target.Data().GetMetadata()->SetPrecision(5);
    target.Data().GetMetadata()->SetScale(2);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())), FT,
                 2, 0);
    EXPECT_EQ(19u, target.Data().GetConvertedLength());
    // Precision 5, scale 2, sign 0 for negative, then the unscaled value 1234, which is 0x04D2,
    // low byte first.
    std::string image = Bytes({5, 2, 0, 0xD2, 0x04});
    // The other 14 bytes of the 16-byte value must be zero.
    image.resize(19, '\0');
    EXPECT_EQ(image, target.Bytes(19));
}

TEST_F(CharToExactNumCvtTest, WideText)
{
    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF32_LE);
    CharToExactNumCvt<wchar_t*> converter;
    SqlExact target(6, 3);
    AppValue source(SQL_C_WCHAR);
    source.SetText(WideBytes("  -1.5", ENC_UTF32_LE));
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    // The value is brought to the target's scale of 3, hence the added zeros.
    EXPECT_EQ("-1.500", target.Value().ToString(true));
    source.SetText(WideBytes("1", ENC_UTF32_LE) + Bytes({0x00, 0x01, 0, 0}));
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 ICV);
}

TEST_F(CharToExactNumCvtTest, NullSource)
{
    CharToExactNumCvt<char*> converter;
    SqlText source(SQL_VARCHAR);
    source.Data().SetNull(true);
    // The starting value shows that a null source sets the flag and leaves the number alone.
    SqlExact target(5, 2, "1.25");
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ("1.25", target.Value().ToString(true));
}
