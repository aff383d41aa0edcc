// Identity copies and bit converters: bytes copied unchanged with their converted lengths, the
// application's date checked before it becomes a SQL date, bits into every number, and the one
// failure of a bit fetched into a buffer too short for the number.
#include "ConverterTestValues.h"

#include "support/InvalidOperationException.h"
#include "support/TypedDataWrapper/BitCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWGuid.h"

#include <limits>

using namespace Korva::Support;

namespace
{
// The type in which a value of T is held and compared. It matters for long, which these tests
// count as 4 bytes.
template <typename T> using V = typename ConverterStorage<T>::type;

// One value of T copied in all three directions; in_size is its converted length.
template <typename T> void Copies(V<T> in_value, korva_uint32 in_size)
{
    SCOPED_TRACE(testing::Message() << "size " << in_size);
    IdentFixedLenCvt<T> converter;
    SqlNumber<T> source(in_value);
    AppValue app(SQL_C_BINARY, 3);
    // The target starts as null so that the check below shows the converter clearing the flag. The
    // SQL target further down is prepared in the same way.
    app.Data().SetNull(true);
    Result toC(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), app.Data()));
    ExpectResult(toC, -1);
    EXPECT_FALSE(app.Data().IsNull());
    EXPECT_EQ(in_size, app.Data().GetConvertedLength());
    EXPECT_EQ(in_value, app.Get<T>());
    // The value starts at offset 3, so this is the first byte behind it. It must keep the guard
    // value, which proves that no more than in_size bytes were written.
    EXPECT_EQ(AppValue::GUARD, app.Raw()[3 + in_size]);

    SqlNumber<T> target;
    target.Data().SetNull(true);
    Result toSql(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(toSql, -1);
    EXPECT_FALSE(target.Data().IsNull());
    EXPECT_EQ(in_value, target.Get());
    EXPECT_EQ(in_size, target.Data().GetConvertedLength());

    SqlNumber<T> input;
    // Reads the application buffer that the first conversion filled, so the order of the blocks
    // matters: the value returns to SQL from the bytes that were copied out.
    Result fromC(static_cast<ICToSqlConverter&>(converter).Convert(app.Data(), input.Data()));
    ExpectResult(fromC, -1);
    EXPECT_EQ(in_value, input.Get());
    EXPECT_EQ(in_size, input.Data().GetConvertedLength());
}
} // namespace

TEST(IdentFixedLenCvt, CopiesEveryNumberWidth)
{
    // The values sit mostly at the ends of their ranges, where a copy through a narrower type or
    // one of the other signedness would change them: 255 would turn into -1 as a signed byte.
    Copies<char>(-5, 1);
    Copies<signed char>(-128, 1);
    Copies<unsigned char>(255, 1);
    Copies<short>(-32768, 2);
    Copies<unsigned short>(65535, 2);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    Copies<int>(-2147483647 - 1, 4);
    Copies<unsigned int>(4294967295u, 4);
    Copies<long>(-2147483647 - 1, 4);
    Copies<unsigned long>(4294967295u, 4);
    Copies<float>(-0.1f, 4);
    Copies<long long>(std::numeric_limits<long long>::min(), 8);
    Copies<unsigned long long>(std::numeric_limits<unsigned long long>::max(), 8);
    Copies<double>(1e300, 8);
}

TEST(IdentFixedLenCvt, NullSourceLeavesTheTarget)
{
    IdentFixedLenCvt<double> converter;
    SqlNumber<double> source(1.0);
    source.Data().SetNull(true);
    SqlNumber<double> target(2.0);
    // Preset to 3, which is not the 8 of a double, so a converter that wrote the length despite
    // the null source would be noticed.
    target.Data().SetConvertedLength(3);
    // The returned pointer is compared directly: null means that there is nothing to report, which
    // is what a null source must give.
    EXPECT_EQ(nullptr, static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(2.0, target.Get());
    EXPECT_EQ(3u, target.Data().GetConvertedLength());
}

TEST(IdentFixedLenCvt, SqlDateCopiesUncheckedIntoTheApplication)
{
    IdentFixedLenCvt<TDWDate> converter;
    AutoPtr<SqlTypeMetadata> metadata = MakeSqlMetadata(SQL_TYPE_DATE);
    SqlFixedLengthType<TDWDate> source(metadata.Get());
    const tagDATE_STRUCT invalid = {2023, 13, 40};
    // The bytes are copied straight into the buffer so that no TDWDate code sees month 13 and day
    // 40 on the way in.
    std::memcpy(source.GetBuffer(), &invalid, sizeof(invalid));
    AppValue app(SQL_C_TYPE_DATE, 2);
    Result result(static_cast<ISqlToCConverter&>(converter).Convert(source, app.Data()));
    ExpectResult(result, -1);
    EXPECT_EQ(6u, app.Data().GetConvertedLength());
    const tagDATE_STRUCT copied = app.Get<tagDATE_STRUCT>();
    EXPECT_EQ(2023, copied.year);
    EXPECT_EQ(13, copied.month);
    EXPECT_EQ(40, copied.day);
    // The date takes 6 bytes from offset 2, so the byte at 8 is the first one the copy must not
    // touch.
    EXPECT_EQ(AppValue::GUARD, app.Raw()[8]);
}

TEST(IdentFixedLenCvt, ApplicationDateIsCheckedBeforeItBecomesASqlDate)
{
    // The template argument is the application's structure here, not TDWDate as in the test above,
    // and with it comes the check of the date.
    IdentFixedLenCvt<tagDATE_STRUCT> converter;
    AutoPtr<SqlTypeMetadata> metadata = MakeSqlMetadata(SQL_TYPE_DATE);
    SqlFixedLengthType<TDWDate> target(metadata.Get());
    AppValue app(SQL_C_TYPE_DATE, 4);

    app.Set<tagDATE_STRUCT>({2024, 2, 29});
    Result good(static_cast<ICToSqlConverter&>(converter).Convert(app.Data(), target));
    ExpectResult(good, -1);
    EXPECT_EQ(6u, target.GetConvertedLength());
    // Points into the target's buffer, so the comparison in the loop sees what the target holds
    // after each refused date: still 29 February 2024.
    const TDWDate* date = static_cast<TDWDate*>(target.GetBuffer());
    EXPECT_TRUE(date->IsValid());
    EXPECT_EQ(TDWDate(2024, 2, 29), *date);

    // One date has a month outside 1 to 12. The other is 29 February in 2023, which is not a leap
    // year, so the day has to be checked against the month and the year together.
    for (const tagDATE_STRUCT& bad : {tagDATE_STRUCT{2023, 13, 1}, tagDATE_STRUCT{2023, 2, 29}})
    {
        app.Set<tagDATE_STRUCT>(bad);
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(app.Data(), target));
        ExpectResult(result, 3, 2, 2, "DatetimeFieldOverflow");
        EXPECT_EQ(TDWDate(2024, 2, 29), *date);
    }
}

TEST(IdentFixedLenCvt, GuidCopyKeepsTheSourceFlag)
{
    IdentFixedLenCvt<TDWGuid> converter;
    AutoPtr<SqlTypeMetadata> metadata = MakeSqlMetadata(SQL_GUID);
    SqlFixedLengthType<TDWGuid> unset(metadata.Get());
    SqlFixedLengthType<TDWGuid> target(metadata.Get());
    *static_cast<TDWGuid*>(target.GetBuffer()) = TDWGuid("01234567-89ab-cdef-0123-456789abcdef", true);
    // Copies a GUID without a value over one that has a value. The target must end up equal to a
    // default TDWGuid, so the flag is copied and not merely the digits.
    Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(unset, target));
    ExpectResult(result, -1);
    EXPECT_EQ(20u, target.GetConvertedLength());
    EXPECT_TRUE(*static_cast<TDWGuid*>(target.GetBuffer()) == TDWGuid());

    AppValue app(SQL_C_GUID);
    // The application's structure has no place for the missing-value flag, so the same source that
    // copies well between SQL values throws here, before a byte of the buffer is written.
    EXPECT_THROW(static_cast<ISqlToCConverter&>(converter).Convert(unset, app.Data()),
                 InvalidOperationException);
    EXPECT_EQ(AppValue::GUARD, app.Raw()[0]);
}

namespace
{
// A bit byte in all three directions into T.
template <typename T> void Bit(unsigned char in_bit, V<T> in_expected)
{
    // The unary plus turns the byte into an int, so the trace shows a number and not a character.
    SCOPED_TRACE(testing::Message() << "bit " << +in_bit);
    BitCvt<T> converter;
    SqlNumber<unsigned char> source(in_bit, SQL_BIT);
    AppValue app(SQL_C_BINARY, 8);
    // BitCvt compares this length with the size of the number, so it has to be set for each T
    // before the conversion into the application buffer.
    app.Data().GetMetadata()->SetBufferLength(ValueSize<T>());
    Result toC(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), app.Data()));
    ExpectResult(toC, -1);
    EXPECT_EQ(in_expected, app.Get<T>());
    EXPECT_EQ(ValueSize<T>(), app.Data().GetConvertedLength());

    SqlNumber<T> target;
    // The preset 99 must survive: between SQL values BitCvt leaves the converted length alone,
    // while the conversion into the application buffer above sets it.
    target.Data().SetConvertedLength(99);
    Result toSql(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(toSql, -1);
    EXPECT_EQ(in_expected, target.Get());
    EXPECT_EQ(99u, target.Data().GetConvertedLength());

    AppValue bit(SQL_C_BIT, 1);
    bit.Set<unsigned char>(in_bit);
    SqlNumber<T> input;
    Result fromC(static_cast<ICToSqlConverter&>(converter).Convert(bit.Data(), input.Data()));
    ExpectResult(fromC, -1);
    EXPECT_EQ(in_expected, input.Get());
}
} // namespace

TEST(BitCvt, ByteBecomesTheNumber)
{
    Bit<double>(1, 1.0);
    // The byte is not reduced to 0 or 1, so 2 arrives as 2.0. It widens as an unsigned value,
    // which keeps 255 positive in a long, and in a signed type of one byte the same bits read as
    // negative: 255 gives -1 and 128 gives -128.
    Bit<double>(2, 2.0);
    Bit<float>(0, 0.0f);
    Bit<signed char>(255, -1);
    Bit<char>(128, -128);
    Bit<unsigned char>(255, 255);
    Bit<short>(1, 1);
    Bit<unsigned short>(7, 7);
    Bit<int>(1, 1);
    Bit<unsigned int>(1, 1);
    Bit<long>(255, 255);
    Bit<unsigned long>(1, 1);
    Bit<long long>(1, 1);
    Bit<unsigned long long>(200, 200);
}

TEST(BitCvt, ApplicationBufferShorterThanTheNumber)
{
    BitCvt<short> converter;
    SqlNumber<unsigned char> source(1, SQL_BIT);
    AppValue app(SQL_C_BINARY);
    app.Data().GetMetadata()->SetBufferLength(1);
    Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), app.Data()));
    ExpectResult(result, 5, 2, 2, "NumericValOutOfRange");
    EXPECT_FALSE(app.Data().IsNull());
    // The full size of the number is reported even though one byte of room was too little for a
    // short. The buffer itself stays untouched and the target is not null.
    EXPECT_EQ(2u, app.Data().GetConvertedLength());
    EXPECT_EQ(AppValue::GUARD, app.Raw()[0]);

    // The same buffer with exactly two bytes of room passes, so the limit is the size of the
    // number itself.
    app.Data().GetMetadata()->SetBufferLength(2);
    Result fits(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), app.Data()));
    ExpectResult(fits, -1);
    EXPECT_EQ(1, app.Get<short>());
}

TEST(BitCvt, NullSourceLeavesTheTarget)
{
    BitCvt<int> converter;
    AppValue bit(SQL_C_BIT);
    bit.Data().SetNull(true);
    SqlNumber<int> target(4);
    EXPECT_EQ(nullptr, static_cast<ICToSqlConverter&>(converter).Convert(bit.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    // The old 4 stays in place; after a null source only the null flag tells that the value no
    // longer counts.
    EXPECT_EQ(4, target.Get());
}
