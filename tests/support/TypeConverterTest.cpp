// Values given as bytes plus an ODBC SQL type code, rendered as narrow, wide and UTF-8 text.
#include "ScopedSetting.h"
#include "TypeSingletons.h"

#include "support/InvalidArgumentException.h"
#include "support/PlatformAbstraction/TypeConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Korva::Support;

namespace
{
// The bytes of a value as a caller holds them.
template <typename T> std::vector<unsigned char> Bytes(const T& in_value)
{
    // Copies the object as it lies in memory, so T has to hold its value within itself; a pointer
    // member would be copied as a mere address.
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), static_cast<const void*>(&in_value), sizeof(T));
    return bytes;
}

// Serves calls such as Bytes({0xFF}): a braced list gives the template above nothing to deduce T
// from, so this overload is chosen.
std::vector<unsigned char> Bytes(std::initializer_list<unsigned char> in_bytes)
{
    return std::vector<unsigned char>(in_bytes);
}

struct TextCase
{
    const char* name;
    std::vector<unsigned char> bytes;
    short sqlType;
    // Counts source bytes for character data, so 2 keeps one UTF-16 unit of "hi". For binary data
    // it limits the hex digits: the wide text stops exactly there, while the narrow one finishes
    // the byte it has begun. With 0A FF and a limit of 3 that gives "0AF" and "0AFF".
    korva_uint32 maxLength;
    // Digits of the fraction of a second. At 6 the timestamp's 123456789 is cut, not rounded up,
    // to .123456. A zero fraction is left out even at 3, and for a time only the narrow text shows
    // the fraction.
    short precision;
    // Decides how the same integer bytes are read: 0xFF as a tinyint is -1 or 255.
    bool isUnsigned;
    const char* narrow;
    // Kept apart from narrow since the two differ for some rows; it is written as UTF-8 and
    // compared after conversion.
    const char* wide;
};

// Pins the database encodings, narrow as UTF-8 and wide as UTF-16LE, because they are static
// settings of korva_wstring that decide how character bytes are read.
class TypeConverterText : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    ScopedEncoding m_charEncoding{korva_wstring::s_databaseCharEncoding, ENC_UTF8};
    ScopedEncoding m_wcharEncoding{korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE};
};

TEST_F(TypeConverterText, EveryTypeWithAText)
{
    // The integer rows sit at the limits of their types, where a wrong width or sign changes the
    // text. The lowest bigint is written as a subtraction because 9223372036854775808 does not fit
    // a signed 64-bit literal.
    const TextCase cases[] = {
        {"int -1", Bytes<korva_uint32>(0xFFFFFFFF), SQL_INTEGER, 100, 0, false, "-1", "-1"},
        {"int unsigned", Bytes<korva_uint32>(0xFFFFFFFF), SQL_INTEGER, 100, 0, true, "4294967295",
         "4294967295"},
        {"tinyint", Bytes({0xFF}), SQL_TINYINT, 100, 0, false, "-1", "-1"},
        {"tinyint unsigned", Bytes({0xFF}), SQL_TINYINT, 100, 0, true, "255", "255"},
        {"smallint", Bytes<korva_uint16>(0x8000), SQL_SMALLINT, 100, 0, false, "-32768", "-32768"},
        {"smallint unsigned", Bytes<korva_uint16>(0x8000), SQL_SMALLINT, 100, 0, true, "32768", "32768"},
        {"bigint", Bytes<korva_int64>(-9223372036854775807LL - 1), SQL_BIGINT, 100, 0, false,
         "-9223372036854775808", "-9223372036854775808"},
        {"bigint unsigned", Bytes<korva_uint64>(18446744073709551615ULL), SQL_BIGINT, 100, 0, true,
         "18446744073709551615", "18446744073709551615"},
        {"real", Bytes<float>(2.5f), SQL_REAL, 100, 0, false, "2.5", "2.5"},
        {"float", Bytes<double>(2.5), SQL_FLOAT, 100, 0, false, "2.5", "2.5"},
        {"double", Bytes<double>(2.5), SQL_DOUBLE, 100, 0, false, "2.5", "2.5"},
        {"varchar cut", Bytes({'h', 'e', 'l', 'l', 'o'}), SQL_VARCHAR, 3, 0, false, "hel", "hel"},
        {"char whole", Bytes({'a', 'b'}), SQL_CHAR, 10, 0, false, "ab", "ab"},
        {"longvarchar", Bytes({'x'}), SQL_LONGVARCHAR, 10, 0, false, "x", "x"},
        {"wvarchar", Bytes({'h', 0, 'i', 0}), SQL_WVARCHAR, 10, 0, false, "hi", "hi"},
        {"wchar cut", Bytes({'h', 0, 'i', 0}), SQL_WCHAR, 2, 0, false, "h", "h"},
        {"wlongvarchar", Bytes({0xE9, 0}), SQL_WLONGVARCHAR, 10, 0, false, "\xC3\xA9", "\xC3\xA9"},
        {"numeric", Bytes(TDWExactNumericType("-0.25", true)), SQL_NUMERIC, 100, 0, false, "-0.25", "-0.25"},
        {"decimal", Bytes(TDWExactNumericType("1234.500", true)), SQL_DECIMAL, 100, 0, false, "1234.500",
         "1234.500"},
        {"date", Bytes(TDWDate(2024, 2, 29)), SQL_TYPE_DATE, 100, 0, false, "2024-02-29", "2024-02-29"},
        {"old date", Bytes(TDWDate(2024, 2, 29)), SQL_DATE, 100, 0, false, "2024-02-29", "2024-02-29"},
        {"time", Bytes(TDWTime(13, 5, 9, 500000000)), SQL_TYPE_TIME, 100, 3, false, "13:05:09.500",
         "13:05:09"},
        {"old time", Bytes(TDWTime(13, 5, 9, 500000000)), SQL_TIME, 100, 0, false, "13:05:09", "13:05:09"},
        {"timestamp", Bytes(TDWTimestamp(2001, 12, 31, 23, 59, 58, 123456789)), SQL_TYPE_TIMESTAMP, 100, 6,
         false, "2001-12-31 23:59:58.123456", "2001-12-31 23:59:58.123456"},
        {"old timestamp", Bytes(TDWTimestamp(2001, 12, 31, 23, 59, 58, 0)), SQL_TIMESTAMP, 100, 3, false,
         "2001-12-31 23:59:58", "2001-12-31 23:59:58"},
        {"bit", Bytes({1}), SQL_BIT, 100, 0, false, "1", "1"},
        {"bit byte", Bytes({200}), SQL_BIT, 100, 0, false, "200", "200"},
        {"varbinary", Bytes({0x0A, 0xFF}), SQL_VARBINARY, 4, 0, false, "0AFF", "0AFF"},
        {"varbinary max 1", Bytes({0x0A, 0xFF}), SQL_VARBINARY, 1, 0, false, "0A", "0"},
        {"varbinary max 3", Bytes({0x0A, 0xFF}), SQL_VARBINARY, 3, 0, false, "0AFF", "0AF"},
        {"binary", Bytes({0x00, 0x12, 0xAB}), SQL_BINARY, 100, 0, false, "0012AB", "0012AB"},
        {"longvarbinary", Bytes({0xC3}), SQL_LONGVARBINARY, 2, 0, false, "C3", "C3"},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The vectors carry no terminating zero, so the converter has to rely on this length
        // alone.
        const korva_uint32 length = static_cast<korva_uint32>(c.bytes.size());
        EXPECT_EQ(c.narrow, TypeConverter::ConvertToString(c.bytes.data(), c.sqlType, length, c.maxLength,
                                                           c.precision, 0, c.isUnsigned));
        // The wide result goes through UTF-8 so that it can be compared with a plain literal.
        EXPECT_EQ(c.wide, TypeConverter::ConvertToWString(c.bytes.data(), c.sqlType, length, c.maxLength,
                                                          c.precision, 0, c.isUnsigned)
                              .GetAsUTF8());
    }
}

TEST_F(TypeConverterText, UnalignedNumber)
{
    // The leading byte moves the value one place on, so the converter may not assume 8-byte
    // alignment. Read as little-endian, the other eight bytes are 0x8000000000000001, which is the
    // lowest bigint plus one.
    unsigned char bytes[9] = {0, 0x01, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ("-9223372036854775807",
              TypeConverter::ConvertToString(bytes + 1, SQL_BIGINT, 8, 100, 0, 0, false));
}

TEST_F(TypeConverterText, TypesWithoutATextThrow)
{
    // Larger than the length of 16 passed below, so the buffer covers everything the call is told
    // it may read.
    unsigned char bytes[32] = {};
    // The casts give the list a single element type, which the range-based loop needs to deduce
    // it.
    for (short sqlType :
         {short(SQL_GUID), short(SQL_INTERVAL_DAY), short(SQL_INTERVAL_YEAR_TO_MONTH), short(0), short(999)})
    {
        SCOPED_TRACE(sqlType);
        try
        {
            TypeConverter::ConvertToString(bytes, sqlType, 16, 100, 0, 0, false);
            FAIL() << "text made";
        }
        catch (const InvalidArgumentException& e)
        {
            EXPECT_EQ("InvalidArgumentParam", e.GetMessageKeyOrText().GetAsUTF8());
            // Stops before the indexing if parameters are missing. The third parameter is only
            // counted here, not compared.
            ASSERT_EQ(3u, e.GetMessageParams().size());
            EXPECT_EQ("in_sqlType", e.GetMessageParams()[0].GetAsUTF8());
            EXPECT_EQ("PlatformAbstraction/TypeConverter", e.GetMessageParams()[1].GetAsUTF8());
        }
        // The wide conversion is a separate entry point and has to refuse the same codes.
        EXPECT_THROW(TypeConverter::ConvertToWString(bytes, sqlType, 16, 100, 0, 0, false),
                     InvalidArgumentException);
    }
}

TEST_F(TypeConverterText, NumberHelpersTakeOnlyNumbers)
{
    korva_int32 value = 42;
    EXPECT_EQ("42", ConvertNumberToString(&value, SQL_INTEGER, false));
    EXPECT_EQ("42", ConvertNumberToWString(&value, SQL_INTEGER, false).GetAsUTF8());
    // ConvertToString renders all four of these types, but the number helpers take only integer
    // and floating-point ones. Even SQL_NUMERIC is refused, since its value is a
    // TDWExactNumericType and not a plain number.
    for (short sqlType : {short(SQL_BIT), short(SQL_CHAR), short(SQL_NUMERIC), short(SQL_TYPE_DATE)})
    {
        SCOPED_TRACE(sqlType);
        EXPECT_THROW(ConvertNumberToString(&value, sqlType, false), InvalidArgumentException);
        EXPECT_THROW(ConvertNumberToWString(&value, sqlType, false), InvalidArgumentException);
    }
}

// Wraps raw bytes in an SqlData so that ConvertToUTF8String can be tested, which takes type and
// length from the value and not from arguments.
class TypeConverterUTF8 : public TypeConverterText
{
protected:
    // A value of the SQL type holding the bytes; the description is kept by the fixture.
    AutoPtr<SqlData> Value(short in_sqlType, const std::vector<unsigned char>& in_bytes,
                           bool in_isUnsigned = false)
    {
        // Stored in the fixture before the value is built, so TearDown() can delete it whatever
        // happens in the later steps.
        m_metadata.push_back(SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, TDW_BUFFER_OWNED));
        AutoPtr<SqlData> value = m_factory.CreateNewSqlData(m_metadata.back());
        // The length is set before the buffer is asked for, so that the value knows its size, for
        // example 300 bytes for the blob below, when the copy is made.
        value->SetLength(static_cast<korva_uint32>(in_bytes.size()));
        EXPECT_EQ(in_bytes.size(), value->GetLength());
        // data() of an empty vector may be null, and memcpy must not get a null pointer even for a
        // size of 0.
        if (!in_bytes.empty())
        {
            std::memcpy(value->GetBuffer(), in_bytes.data(), in_bytes.size());
        }
        return value;
    }

    std::string Text(SqlData* in_data)
    {
        // Starts with other text to show that the conversion replaces it: an appended result, or
        // an empty value that leaves the string alone, would still contain "stale".
        std::string text = "stale";
        TypeConverter::ConvertToUTF8String(in_data, text);
        return text;
    }

    void TearDown() override
    {
        // The tests hold their values only as temporaries, so every value is gone before the
        // metadata it was created with is deleted.
        for (SqlTypeMetadata* metadata : m_metadata)
        {
            delete metadata;
        }
        TypeConverterText::TearDown();
    }

    SqlDataFactory m_factory;
    std::vector<SqlTypeMetadata*> m_metadata;
};

TEST_F(TypeConverterUTF8, CharacterValuesInTheirOwnEncoding)
{
    // UTF-16LE wide text becomes its UTF-8 bytes.
    EXPECT_EQ("h\xC3\xA9", Text(Value(SQL_WVARCHAR, Bytes({'h', 0, 0xE9, 0})).Get()));
    // UTF-8 text is taken as it is, even when not valid.
    EXPECT_EQ("h\xC3\xA9\xFF", Text(Value(SQL_VARCHAR, Bytes({'h', 0xC3, 0xA9, 0xFF})).Get()));
    // Length 0 gives the empty text.
    EXPECT_EQ("", Text(Value(SQL_VARCHAR, Bytes({})).Get()));

    // From here narrow data is read as big-endian UTF-16, so the bytes 0, o, 0, k are two
    // characters and not four.
    korva_wstring::SetDatabaseCharEncoding(ENC_UTF16_BE);
    EXPECT_EQ("ok", Text(Value(SQL_CHAR, Bytes({0, 'o', 0, 'k'})).Get()));
}

TEST_F(TypeConverterUTF8, OtherValuesAsText)
{
    // The temporary AutoPtr lives until the end of the full expression, so the raw pointer from
    // Get() stays valid during Text().
    EXPECT_EQ("-1", Text(Value(SQL_INTEGER, Bytes<korva_int32>(-1)).Get()));
    EXPECT_EQ("4294967295", Text(Value(SQL_INTEGER, Bytes<korva_uint32>(0xFFFFFFFF), true).Get()));
    EXPECT_EQ("2024-02-29", Text(Value(SQL_TYPE_DATE, Bytes(TDWDate(2024, 2, 29))).Get()));
    // Binary values are written whole.
    std::vector<unsigned char> blob(300, 0xAB);
    std::string hex;
    // Two digits for each of the 300 bytes make 600 characters; no maximum length is passed, so
    // nothing may be cut.
    for (int i = 0; i < 300; ++i)
    {
        hex += "AB";
    }
    EXPECT_EQ(hex, Text(Value(SQL_VARBINARY, blob).Get()));
    EXPECT_EQ("0AFF", Text(Value(SQL_VARBINARY, Bytes({0x0A, 0xFF})).Get()));
}
} // namespace
