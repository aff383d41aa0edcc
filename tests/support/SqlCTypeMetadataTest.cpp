// Application-side type descriptions: the standard attributes of every ODBC C
// type code, resetting a description to another C type, and the C type
// utilities' classes, names and precision flags.
#include "ScopedSetting.h"
#include "TypeSingletons.h"

#include "support/BadPrecisionException.h"
#include "support/InvalidArgumentException.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlCTypeMetadataInitializer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Korva::Support;

namespace
{
// Classes: C narrow character, W wide character, B binary, A approximate,
// E exact, I integer, D datetime, T time, V interval.
struct CDefaults
{
    short m_code;
    const char* m_name; // null: printed as the number
    int m_id;
    const char* m_classes;
    bool m_fixed;
    unsigned m_fixedOctetLength;
    unsigned m_length;
    short m_precision;
    short m_scale;
    int m_radix;
    bool m_requiresPrecision;
};

const CDefaults C_DEFAULTS[] = {
    {1, "SQL_C_CHAR", 0, "C", false, 0, 1, 1, 0, 0, false},
    {-8, "SQL_C_WCHAR", 2, "W", false, 0, 0, 0, 0, 0, false},
    {-2, "SQL_C_BINARY", 3, "B", false, 0, 1, 1, 0, 0, false},
    {-7, "SQL_C_BIT", 1, "", true, 1, 0, 0, 0, 0, true},
    {-6, "SQL_C_TINYINT", 5, "I", true, 1, 0, 0, 0, 0, false},
    {-26, "SQL_C_STINYINT", 5, "I", true, 1, 0, 0, 0, 0, false},
    {-28, "SQL_C_UTINYINT", 6, "I", true, 1, 0, 0, 0, 0, false},
    {5, "SQL_C_SHORT", 10, "I", true, 2, 0, 0, 0, 0, false},
    {-15, "SQL_C_SSHORT", 10, "I", true, 2, 0, 0, 0, 0, false},
    {-17, "SQL_C_USHORT", 11, "I", true, 2, 0, 0, 0, 0, false},
    {4, "SQL_C_LONG", 13, "I", true, 4, 0, 0, 0, 0, false},
    {-16, "SQL_C_SLONG", 13, "I", true, 4, 0, 0, 0, 0, false},
    {-18, "SQL_C_ULONG", 14, "I", true, 4, 0, 0, 0, 0, false},
    {-25, "SQL_C_SBIGINT", 8, "I", true, 8, 0, 0, 0, 0, false},
    {-27, "SQL_C_UBIGINT", 9, "I", true, 8, 0, 0, 0, 0, false},
    {7, "SQL_C_FLOAT", 16, "A", true, 4, 24, 24, 0, 2, true},
    {8, "SQL_C_DOUBLE", 17, "A", true, 8, 53, 53, 0, 2, true},
    {2, "SQL_C_NUMERIC", 4, "E", true, 19, 38, 38, 0, 10, true},
    {9, "SQL_C_DATE", 18, "D", true, 6, 0, 0, 0, 0, false},
    {91, "SQL_C_TYPE_DATE", 18, "D", true, 6, 0, 0, 0, 0, false},
    {10, "SQL_C_TIME", 19, "DT", true, 6, 0, 0, 0, 0, true},
    {92, "SQL_C_TYPE_TIME", 19, "DT", true, 6, 0, 0, 0, 0, true},
    {11, "SQL_C_TIMESTAMP", 20, "DT", true, 16, 0, 6, 6, 0, true},
    {93, "SQL_C_TYPE_TIMESTAMP", 20, "DT", true, 16, 0, 6, 6, 0, true},
    {101, "SQL_C_INTERVAL_YEAR", 32, "V", true, 28, 2, 0, 0, 0, true},
    {102, "SQL_C_INTERVAL_MONTH", 30, "V", true, 28, 2, 0, 0, 0, true},
    {103, "SQL_C_INTERVAL_DAY", 21, "V", true, 28, 2, 0, 0, 0, true},
    {104, "SQL_C_INTERVAL_HOUR", 25, "V", true, 28, 2, 0, 0, 0, true},
    {105, "SQL_C_INTERVAL_MINUTE", 28, "V", true, 28, 2, 0, 0, 0, true},
    {106, "SQL_C_INTERVAL_SECOND", 31, "V", true, 28, 2, 6, 6, 0, true},
    {107, "SQL_C_INTERVAL_YEAR_TO_MONTH", 33, "V", true, 28, 2, 0, 0, 0, true},
    {108, "SQL_C_INTERVAL_DAY_TO_HOUR", 22, "V", true, 28, 2, 0, 0, 0, true},
    {109, "SQL_C_INTERVAL_DAY_TO_MINUTE", 23, "V", true, 28, 2, 0, 0, 0, true},
    {110, "SQL_C_INTERVAL_DAY_TO_SECOND", 24, "V", true, 28, 2, 6, 6, 0, true},
    {111, "SQL_C_INTERVAL_HOUR_TO_MINUTE", 26, "V", true, 28, 2, 0, 0, 0, true},
    {112, "SQL_C_INTERVAL_HOUR_TO_SECOND", 27, "V", true, 28, 2, 6, 6, 0, true},
    {113, "SQL_C_INTERVAL_MINUTE_TO_SECOND", 29, "V", true, 28, 2, 6, 6, 0, true},
    // SQLGUID is 16 bytes.
    {-11, nullptr, 34, "", false, 16, 16, 16, 0, 0, true},
    {99, nullptr, 35, "", false, 0, 0, 0, 0, 0, false},
};

bool Has(const char* in_classes, char in_class)
{
    return std::string(in_classes).find(in_class) != std::string::npos;
}

class SqlCTypeMetadataTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    static const SqlCDataTypeUtilities& Utilities()
    {
        return *SingletonWrapperT<SqlCDataTypeUtilities>::s_instance;
    }

    static SqlCTypeMetadata Make(short in_code)
    {
        SqlCTypeMetadata md;
        SqlCTypeMetadataInitializer::SetupNewSqlCTypeMetadata(in_code, md, true);
        return md;
    }

    // Distinct encodings, so that a swapped pair shows.
    ScopedEncoding m_appEncoding{korva_wstring::s_appCharEncoding, ENC_CP1252};
    ScopedEncoding m_dmEncoding{korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE};
};

void ExpectDefaults(const SqlCTypeMetadata& in_md, const CDefaults& in_row)
{
    EXPECT_EQ(in_md.GetSqlCType(), in_row.m_code);
    EXPECT_EQ(in_md.GetTDWType(), in_row.m_id);
    EXPECT_EQ(in_md.IsFixedLength(), in_row.m_fixed);
    EXPECT_EQ(in_md.GetOctetLength(), in_row.m_fixedOctetLength);
    EXPECT_EQ(in_md.GetLengthOrIntervalPrecision(), in_row.m_length);
    EXPECT_EQ(in_md.GetPrecision(), in_row.m_precision);
    EXPECT_EQ(in_md.GetScale(), in_row.m_scale);
    EXPECT_EQ(in_md.GetNumPrecRadix(), in_row.m_radix);
    EXPECT_EQ(in_md.RequiresPrecision(), in_row.m_requiresPrecision);
    const char* c = in_row.m_classes;
    EXPECT_EQ(in_md.IsCharacterType(), Has(c, 'C'));
    EXPECT_EQ(in_md.IsWideCharacterType(), Has(c, 'W'));
    EXPECT_EQ(in_md.IsBinaryType(), Has(c, 'B'));
    EXPECT_EQ(in_md.IsApproximateNumericType(), Has(c, 'A'));
    EXPECT_EQ(in_md.IsExactNumericType(), Has(c, 'E'));
    EXPECT_EQ(in_md.IsIntegerType(), Has(c, 'I'));
    EXPECT_EQ(in_md.IsDatetimeType(), Has(c, 'D'));
    EXPECT_EQ(in_md.IsTimeType(), Has(c, 'T'));
    EXPECT_EQ(in_md.IsIntervalType(), Has(c, 'V'));
    EXPECT_FALSE(in_md.IsLOBType());
    EXPECT_EQ(in_md.GetEncoding(), (1 == in_row.m_code) ? ENC_CP1252 : ENC_UTF16_LE);
    EXPECT_TRUE(in_md.IsLengthOrIntervalPrecisionDefault());
    EXPECT_TRUE(in_md.IsPrecisionDefault());
}
} // namespace

TEST_F(SqlCTypeMetadataTest, EveryCodeGetsItsStandardDefaults)
{
    for (const CDefaults& row : C_DEFAULTS)
    {
        SCOPED_TRACE(row.m_code);
        ExpectDefaults(Make(row.m_code), row);
    }
}

TEST_F(SqlCTypeMetadataTest, CodesWithoutDefaultsAreRejectedAfterTheIdentityIsReset)
{
    std::map<short, bool> known;
    for (const CDefaults& row : C_DEFAULTS)
    {
        known[row.m_code] = true;
    }
    for (int code = -40; code <= 130; ++code)
    {
        if (known.count(static_cast<short>(code)))
        {
            continue;
        }
        SCOPED_TRACE(code);
        SqlCTypeMetadata md = Make(4);
        try
        {
            SqlCTypeMetadataInitializer::SetupNewSqlCTypeMetadata(static_cast<short>(code), md, true);
            FAIL() << "expected InvalidArgumentException";
        }
        catch (const InvalidArgumentException& e)
        {
            EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "InvalidArgumentParam");
            ASSERT_EQ(e.GetMessageParams().size(), 3u);
            EXPECT_EQ(e.GetMessageParams()[0].GetAsUTF8(), "in_sqlCType");
            EXPECT_EQ(e.GetMessageParams()[1].GetAsUTF8(), "TypedDataWrapper/SqlCTypeMetadataInitializer");
        }
        EXPECT_EQ(md.GetSqlCType(), code);
        EXPECT_FALSE(md.IsIntegerType());
        EXPECT_EQ(md.GetEncoding(), ENC_UTF16_LE);
    }
}

TEST_F(SqlCTypeMetadataTest, ResettingToTheSameTypeKeepsIdentityAndPutsBackValues)
{
    SqlCTypeMetadata md = Make(1);
    md.SetLengthOrIntervalPrecision(50);
    md.SetScale(2);
    md.SetPrecisionOverridden();
    SqlCTypeMetadataInitializer::ResetTypeDefaults(1, md);
    EXPECT_EQ(md.GetScale(), 2);
    EXPECT_EQ(md.GetLengthOrIntervalPrecision(), 1u);
    EXPECT_EQ(md.GetPrecision(), 1);
    EXPECT_FALSE(md.IsPrecisionDefault());
    EXPECT_TRUE(md.IsCharacterType());
}

TEST_F(SqlCTypeMetadataTest, ResettingKeepsWhatTheNewTypeKeeps)
{
    struct Case
    {
        short m_from;
        short m_to;
        unsigned m_length;
        short m_precision;
        short m_scale;
    };
    // Each metadata has length 7, precision 5 and scale 3 before the reset.
    const Case cases[] = {
        {4, 5, 7, 5, 3},     // integers keep all three
        {1, 99, 7, 5, 3},    // SQL_C_DEFAULT too
        {4, -8, 7, 5, 3},    // and SQL_C_WCHAR
        {4, 1, 1, 1, 3},     // SQL_C_CHAR keeps the scale
        {4, 8, 53, 53, 3},   // SQL_C_DOUBLE keeps the scale
        {4, -11, 16, 16, 3}, // SQL_C_GUID keeps the scale
        {4, 93, 7, 6, 6},    // datetimes keep the length
        {4, 2, 38, 38, 0},   // SQL_C_NUMERIC keeps nothing
        {4, 110, 2, 6, 6},   // intervals keep nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.m_from << " -> " << c.m_to);
        SqlCTypeMetadata md = Make(c.m_from);
        md.SetLengthOrIntervalPrecision(7);
        md.SetPrecision(5);
        md.SetScale(3);
        SqlCTypeMetadataInitializer::ResetTypeDefaults(c.m_to, md);
        EXPECT_EQ(md.GetSqlCType(), c.m_to);
        EXPECT_EQ(md.GetLengthOrIntervalPrecision(), c.m_length);
        EXPECT_EQ(md.GetPrecision(), c.m_precision);
        EXPECT_EQ(md.GetScale(), c.m_scale);
    }
}

TEST_F(SqlCTypeMetadataTest, ResettingToAnotherTypeClearsTheOldClasses)
{
    SqlCTypeMetadata md = Make(93);
    SqlCTypeMetadataInitializer::ResetTypeDefaults(4, md);
    EXPECT_TRUE(md.IsIntegerType());
    EXPECT_FALSE(md.IsDatetimeType());
    EXPECT_FALSE(md.IsTimeType());
    EXPECT_FALSE(md.RequiresPrecision());
    EXPECT_EQ(md.GetOctetLength(), 4u);
}

TEST_F(SqlCTypeMetadataTest, NumericValidity)
{
    SqlCTypeMetadata numeric = Make(2);
    EXPECT_NO_THROW(numeric.CheckValidity());
    numeric.SetPrecision(-1);
    try
    {
        numeric.CheckValidity();
        FAIL() << "expected BadPrecisionException";
    }
    catch (const BadPrecisionException& e)
    {
        EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "PrecLessThanZero");
        EXPECT_TRUE(e.GetMessageParams().empty());
    }
    SqlCTypeMetadata character = Make(1);
    character.SetPrecision(-1);
    EXPECT_NO_THROW(character.CheckValidity());
}

TEST_F(SqlCTypeMetadataTest, BufferLengthIsTheApplicationsAndApartFromTheFixedSize)
{
    SqlCTypeMetadata md = Make(4);
    md.SetBufferLength(100);
    EXPECT_EQ(md.GetBufferLength(), 100u);
    EXPECT_EQ(md.GetOctetLength(), 4u);
}

TEST_F(SqlCTypeMetadataTest, UtilitiesClassifyEveryCode)
{
    std::map<short, const CDefaults*> rows;
    for (const CDefaults& row : C_DEFAULTS)
    {
        rows[row.m_code] = &row;
    }
    for (int code = -40; code <= 130; ++code)
    {
        SCOPED_TRACE(code);
        const short c = static_cast<short>(code);
        const CDefaults* row = rows.count(c) ? rows[c] : nullptr;
        const char* classes = row ? row->m_classes : "";
        EXPECT_EQ(Utilities().IsCharacterOrBinaryType(c),
                  Has(classes, 'C') || Has(classes, 'W') || Has(classes, 'B'));
        EXPECT_EQ(Utilities().IsApproximateNumericType(c), Has(classes, 'A'));
        EXPECT_EQ(Utilities().IsExactNumericType(c), Has(classes, 'E'));
        EXPECT_EQ(Utilities().IsIntegerType(c), Has(classes, 'I'));
        EXPECT_EQ(Utilities().IsIntervalType(c), Has(classes, 'V'));
        EXPECT_EQ(Utilities().IsTimeType(c), Has(classes, 'T'));
        EXPECT_EQ(Utilities().IsDatetimeType(c), Has(classes, 'D'));
        // Codes unknown to ODBC count as carrying a precision.
        EXPECT_EQ(Utilities().RequiresPrecision(c), row ? row->m_requiresPrecision : true);
        const std::string expectedName = (row && row->m_name) ? row->m_name : std::to_string(code);
        EXPECT_EQ(Utilities().GetStringForCType(c).GetAsUTF8(), expectedName);
    }
}

namespace
{
// A data store that counts SQL_C_GUID as a time type.
class CustomCUtilities : public SqlCDataTypeUtilities
{
public:
    bool IsTimeType(korva_int16 in_cType) const override
    {
        return (-11 == in_cType) || SqlCDataTypeUtilities::IsTimeType(in_cType);
    }
};
} // namespace

TEST_F(SqlCTypeMetadataTest, DatetimeAsksASubclassForTimeTypes)
{
    CustomCUtilities utilities;
    EXPECT_TRUE(utilities.IsDatetimeType(-11));
    EXPECT_FALSE(utilities.IsDatetimeType(99));
}
