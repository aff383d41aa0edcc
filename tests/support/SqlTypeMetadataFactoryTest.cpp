// The standard attributes of every SQL type code, re-applying them to a
// metadata that changes its type, switching the sign of the integer types,
// and the hooks through which a data store answers types itself.
#include "ScopedSetting.h"
#include "TypeSingletons.h"

#include "support/AutoPtr.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

#include <string>

using namespace Korva::Support;

namespace
{
// Classes: C narrow character, W wide character, B binary, L LOB, E exact,
// A approximate, I integer, D datetime, T time, V interval.
// Sign: 'T' always unsigned, 'F' always signed, 'U' as the caller asks.
struct Defaults
{
    short m_code;
    int m_signedId;
    // Equals the signed id except for the four integer types, which have one id for each sign.
    int m_unsignedId;
    const char* m_typeName;
    // The type name without its SQL_ prefix. Integer types put S or U in front of it, so
    // SQL_INTEGER becomes SINTEGER or UINTEGER.
    const char* m_signedLocalName;
    const char* m_unsignedLocalName;
    const char* m_classes;
    // True for the character and binary types, which take the buffer ownership passed in. The
    // other rows end up owned whatever the caller asks.
    bool m_ownershipFromCaller;
    // 'T' marks the types without a numeric sign, text and dates among them, which report
    // themselves as unsigned even when the caller asks for signed.
    char m_sign;
    // Column and display sizes for a value length of 77.
    unsigned m_columnSize;
    unsigned m_unsignedColumnSize;
    // Room for the value as text. Binary needs two hex digits a byte, so 77 gives 154. A signed
    // SQL_INTEGER needs 10 digits and a minus sign, 11. NUMERIC adds a sign and a decimal point to
    // its 38 digits, 40. Intervals add one to their column size.
    unsigned m_displaySize;
    // Loses the place for the minus sign, so SQL_INTEGER drops from 11 to 10. SQL_BIGINT stays at
    // 20, because its unsigned form has one digit more.
    unsigned m_unsignedDisplaySize;
    // Fixed storage size in bytes for most fixed types; 0 for character and binary types, whose
    // size depends on the value.
    unsigned m_octetLength;
    // The length a new metadata starts with: 1 for narrow character and binary types, 0 for wide
    // ones, 2 for intervals as the precision of their leading field.
    unsigned m_length;
    short m_precision;
    // Differs from the signed precision for SQL_BIGINT alone, 20 against 19.
    short m_unsignedPrecision;
    // 10 for the exact numerics and 2 for the approximate ones, whose precision counts bits: 24
    // for REAL, 53 for DOUBLE. Integers have 0 here although they do have a precision.
    int m_radix;
    const char* m_createParams;
    // Binary literals open with 0x and close with nothing, so prefix and suffix are not always a
    // matching pair.
    const char* m_literalPrefix;
    const char* m_literalSuffix;
    short m_verboseType;
    short m_intervalCode;
};

// clang-format off
const Defaults DEFAULTS[] = {
    {1, 38, 38, "SQL_CHAR", "CHAR", "CHAR", "C", true, 'T', 77, 77, 77, 77, 0, 1, 1, 1, 0, "length", "'", "'", 1, 0},
    {12, 39, 39, "SQL_VARCHAR", "VARCHAR", "VARCHAR", "C", true, 'T', 77, 77, 77, 77, 0, 1, 1, 1, 0, "length", "'", "'", 12, 0},
    {-1, 40, 40, "SQL_LONGVARCHAR", "LONGVARCHAR", "LONGVARCHAR", "CL", true, 'T', 77, 77, 77, 77, 0, 1, 1, 1, 0, "length", "'", "'", -1, 0},
    {-8, 41, 41, "SQL_WCHAR", "WCHAR", "WCHAR", "W", true, 'T', 77, 77, 77, 77, 0, 0, 0, 0, 0, "max length", "'", "'", -8, 0},
    {-9, 42, 42, "SQL_WVARCHAR", "WVARCHAR", "WVARCHAR", "W", true, 'T', 77, 77, 77, 77, 0, 0, 0, 0, 0, "length", "'", "'", -9, 0},
    {-10, 43, 43, "SQL_WLONGVARCHAR", "WLONGVARCHAR", "WLONGVARCHAR", "WL", true, 'T', 77, 77, 77, 77, 0, 0, 0, 0, 0, "length", "'", "'", -10, 0},
    {-2, 45, 45, "SQL_BINARY", "BINARY", "BINARY", "B", true, 'T', 77, 77, 154, 154, 0, 1, 1, 1, 0, "length", "0x", "", -2, 0},
    {-3, 46, 46, "SQL_VARBINARY", "VARBINARY", "VARBINARY", "B", true, 'T', 77, 77, 154, 154, 0, 1, 1, 1, 0, "length", "0x", "", -3, 0},
    {-4, 47, 47, "SQL_LONGVARBINARY", "LONGVARBINARY", "LONGVARBINARY", "BL", true, 'T', 77, 77, 154, 154, 0, 1, 1, 1, 0, "length", "0x", "", -4, 0},
    {-7, 44, 44, "SQL_BIT", "BIT", "BIT", "", false, 'T', 1, 1, 1, 1, 1, 1, 1, 1, 0, "", "", "", -7, 0},
    {-6, 50, 51, "SQL_TINYINT", "STINYINT", "UTINYINT", "I", false, 'U', 3, 3, 4, 3, 1, 3, 3, 3, 0, "", "", "", -6, 0},
    {5, 52, 53, "SQL_SMALLINT", "SSMALLINT", "USMALLINT", "I", false, 'U', 5, 5, 6, 5, 2, 5, 5, 5, 0, "", "", "", 5, 0},
    {4, 54, 55, "SQL_INTEGER", "SINTEGER", "UINTEGER", "I", false, 'U', 10, 10, 11, 10, 4, 10, 10, 10, 0, "", "", "", 4, 0},
    {-5, 56, 57, "SQL_BIGINT", "SBIGINT", "UBIGINT", "I", false, 'U', 19, 20, 20, 20, 20, 19, 19, 20, 0, "", "", "", -5, 0},
    {2, 48, 48, "SQL_NUMERIC", "NUMERIC", "NUMERIC", "E", false, 'F', 38, 38, 40, 40, 40, 38, 38, 38, 10, "precision,scale", "", "", 2, 0},
    {3, 49, 49, "SQL_DECIMAL", "DECIMAL", "DECIMAL", "E", false, 'F', 38, 38, 40, 40, 40, 38, 38, 38, 10, "precision,scale", "", "", 3, 0},
    {7, 58, 58, "SQL_REAL", "REAL", "REAL", "A", false, 'F', 7, 7, 14, 14, 4, 24, 24, 24, 2, "", "", "", 7, 0},
    {6, 59, 59, "SQL_FLOAT", "FLOAT", "FLOAT", "A", false, 'F', 15, 15, 24, 24, 8, 53, 53, 53, 2, "", "", "", 6, 0},
    {8, 60, 60, "SQL_DOUBLE", "DOUBLE", "DOUBLE", "A", false, 'F', 15, 15, 24, 24, 8, 53, 53, 53, 2, "", "", "", 8, 0},
    {9, 61, 61, "SQL_DATE", "DATE", "DATE", "D", false, 'T', 10, 10, 10, 10, 6, 10, 0, 0, 0, "", "'", "'", 9, 1},
    {91, 61, 61, "SQL_TYPE_DATE", "TYPE_DATE", "TYPE_DATE", "D", false, 'T', 10, 10, 10, 10, 6, 10, 0, 0, 0, "", "'", "'", 9, 1},
    {10, 62, 62, "SQL_TIME", "TIME", "TIME", "DT", false, 'T', 8, 8, 8, 8, 6, 8, 0, 0, 0, "", "'", "'", 9, 2},
    {92, 62, 62, "SQL_TYPE_TIME", "TYPE_TIME", "TYPE_TIME", "DT", false, 'T', 8, 8, 8, 8, 6, 8, 0, 0, 0, "", "'", "'", 9, 2},
    {11, 63, 63, "SQL_TIMESTAMP", "TIMESTAMP", "TIMESTAMP", "DT", false, 'T', 26, 26, 26, 26, 16, 26, 6, 6, 0, "", "'", "'", 9, 3},
    {93, 63, 63, "SQL_TYPE_TIMESTAMP", "TYPE_TIMESTAMP", "TYPE_TIMESTAMP", "DT", false, 'T', 26, 26, 26, 26, 16, 26, 6, 6, 0, "", "'", "'", 9, 3},
    {-11, 77, 77, "SQL_GUID", "GUID", "GUID", "", false, 'T', 36, 36, 36, 36, 16, 36, 16, 16, 0, "", "", "", -11, 0},
    {101, 75, 75, "SQL_INTERVAL_YEAR", "INTERVAL_YEAR", "INTERVAL_YEAR", "V", false, 'T', 2, 2, 3, 3, 34, 2, 0, 0, 0, "precision", "", "", 10, 1},
    {102, 73, 73, "SQL_INTERVAL_MONTH", "INTERVAL_MONTH", "INTERVAL_MONTH", "V", false, 'T', 2, 2, 3, 3, 34, 2, 0, 0, 0, "precision", "", "", 10, 2},
    {103, 64, 64, "SQL_INTERVAL_DAY", "INTERVAL_DAY", "INTERVAL_DAY", "V", false, 'T', 2, 2, 3, 3, 34, 2, 0, 0, 0, "precision", "", "", 10, 3},
    {104, 68, 68, "SQL_INTERVAL_HOUR", "INTERVAL_HOUR", "INTERVAL_HOUR", "V", false, 'T', 2, 2, 3, 3, 34, 2, 0, 0, 0, "precision", "", "", 10, 4},
    {105, 71, 71, "SQL_INTERVAL_MINUTE", "INTERVAL_MINUTE", "INTERVAL_MINUTE", "V", false, 'T', 2, 2, 3, 3, 34, 2, 0, 0, 0, "precision", "", "", 10, 5},
    {106, 74, 74, "SQL_INTERVAL_SECOND", "INTERVAL_SECOND", "INTERVAL_SECOND", "V", false, 'T', 9, 9, 10, 10, 34, 2, 6, 6, 0, "precision", "", "", 10, 6},
    {107, 76, 76, "SQL_INTERVAL_YEAR_TO_MONTH", "INTERVAL_YEAR_TO_MONTH", "INTERVAL_YEAR_TO_MONTH", "V", false, 'T', 5, 5, 6, 6, 34, 2, 0, 0, 0, "precision", "", "", 10, 7},
    {108, 65, 65, "SQL_INTERVAL_DAY_TO_HOUR", "INTERVAL_DAY_TO_HOUR", "INTERVAL_DAY_TO_HOUR", "V", false, 'T', 5, 5, 6, 6, 34, 2, 0, 0, 0, "precision", "", "", 10, 8},
    {109, 66, 66, "SQL_INTERVAL_DAY_TO_MINUTE", "INTERVAL_DAY_TO_MINUTE", "INTERVAL_DAY_TO_MINUTE", "V", false, 'T', 8, 8, 9, 9, 34, 2, 0, 0, 0, "precision", "", "", 10, 9},
    {110, 67, 67, "SQL_INTERVAL_DAY_TO_SECOND", "INTERVAL_DAY_TO_SECOND", "INTERVAL_DAY_TO_SECOND", "V", false, 'T', 18, 18, 19, 19, 34, 2, 6, 6, 0, "precision", "", "", 10, 10},
    {111, 69, 69, "SQL_INTERVAL_HOUR_TO_MINUTE", "INTERVAL_HOUR_TO_MINUTE", "INTERVAL_HOUR_TO_MINUTE", "V", false, 'T', 5, 5, 6, 6, 34, 2, 0, 0, 0, "precision", "", "", 10, 11},
    {112, 70, 70, "SQL_INTERVAL_HOUR_TO_SECOND", "INTERVAL_HOUR_TO_SECOND", "INTERVAL_HOUR_TO_SECOND", "V", false, 'T', 15, 15, 16, 16, 34, 2, 6, 6, 0, "precision", "", "", 10, 12},
    {113, 72, 72, "SQL_INTERVAL_MINUTE_TO_SECOND", "INTERVAL_MINUTE_TO_SECOND", "INTERVAL_MINUTE_TO_SECOND", "V", false, 'T', 12, 12, 13, 13, 34, 2, 6, 6, 0, "precision", "", "", 10, 13},
    {0, 78, 78, "", "", "", "", false, 'T', 0, 0, 0, 0, 0, 1, 1, 1, 0, "", "", "", 0, 0},
};
// clang-format on

bool Has(const char* in_classes, char in_class)
{
    return std::string(in_classes).find(in_class) != std::string::npos;
}

// Base fixture for the factory tests. The installed factory is reached through the singleton
// wrapper, so a derived fixture can swap it and still use the helpers here.
class SqlTypeMetadataFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    // Looks the instance up on each call and keeps no reference, so a factory installed later in
    // SetUp is the one the tests talk to.
    SqlTypeMetadataFactory& Factory() { return *SingletonWrapperT<SqlTypeMetadataFactory>::s_instance; }

    // Hands a new object to the caller, who has to own it; the tests wrap the result in an AutoPtr
    // at once.
    SqlTypeMetadata* Create(korva_int16 in_sqlType, bool in_isUnsigned = false)
    {
        return Factory().CreateNewSqlTypeMetadata(in_sqlType, in_isUnsigned, TDW_BUFFER_OWNED);
    }

    // Distinct database encodings, so that a swapped pair shows.
    ScopedEncoding m_charEncoding{korva_wstring::s_databaseCharEncoding, ENC_LATIN1};
    // ExpectDefaults compares against exactly these two values: UTF-16 for wide types, Latin-1 for
    // the others, including those that hold no text.
    ScopedEncoding m_wcharEncoding{korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE};
};

// Compares one metadata with one table row. The sign selects between the paired columns, while
// unpaired ones must hold for both signs.
void ExpectDefaults(const SqlTypeMetadata& in_md, const Defaults& in_row, bool in_unsigned)
{
    const bool u = in_unsigned;
    EXPECT_EQ(in_md.GetSqlType(), in_row.m_code);
    EXPECT_EQ(in_md.GetTDWType(), u ? in_row.m_unsignedId : in_row.m_signedId);
    EXPECT_EQ(in_md.GetTypeName().GetAsUTF8(), in_row.m_typeName);
    EXPECT_EQ(in_md.GetLocalTypeName().GetAsUTF8(),
              u ? in_row.m_unsignedLocalName : in_row.m_signedLocalName);
    // 77 stands for the length of a value. Character and binary types give it back as their column
    // size; types of fixed size ignore it, so SQL_INTEGER still answers 10.
    EXPECT_EQ(in_md.GetColumnSize(77), u ? in_row.m_unsignedColumnSize : in_row.m_columnSize);
    EXPECT_EQ(in_md.GetDisplaySize(77), u ? in_row.m_unsignedDisplaySize : in_row.m_displaySize);
    EXPECT_EQ(in_md.GetOctetLength(), in_row.m_octetLength);
    EXPECT_EQ(in_md.GetLengthOrIntervalPrecision(), in_row.m_length);
    EXPECT_EQ(in_md.GetPrecision(), u ? in_row.m_unsignedPrecision : in_row.m_precision);
    EXPECT_EQ(in_md.GetScale(), 0);
    EXPECT_EQ(in_md.GetNumPrecRadix(), in_row.m_radix);
    EXPECT_EQ(in_md.GetCreateParams().GetAsUTF8(), in_row.m_createParams);
    EXPECT_EQ(in_md.GetLiteralPrefix().GetAsUTF8(), in_row.m_literalPrefix);
    EXPECT_EQ(in_md.GetLiteralSuffix().GetAsUTF8(), in_row.m_literalSuffix);
    // Texts the table leaves empty are empty, not absent.
    EXPECT_FALSE(in_md.GetLiteralSuffix() == korva_wstring());
    EXPECT_FALSE(in_md.GetCreateParams() == korva_wstring());
    EXPECT_EQ(in_md.GetVerboseType(), in_row.m_verboseType);
    EXPECT_EQ(in_md.GetIntervalCode(), in_row.m_intervalCode);
    EXPECT_EQ(in_md.GetUserDataType(), 0);
    EXPECT_EQ(in_md.GetDataSourceType(), 0);
    EXPECT_FALSE(in_md.IsFixedPrecScale());
    // Only the integer types listen to the caller. VARCHAR created as signed still expects true,
    // and NUMERIC created as unsigned still expects false.
    const bool expectedUnsigned = ('T' == in_row.m_sign) || (('U' == in_row.m_sign) && u);
    EXPECT_EQ(in_md.IsUnsigned(), expectedUnsigned);

    const char* c = in_row.m_classes;
    EXPECT_EQ(in_md.IsCharacterType(), Has(c, 'C'));
    EXPECT_EQ(in_md.IsWideCharacterType(), Has(c, 'W'));
    EXPECT_EQ(in_md.IsWideType(), Has(c, 'W'));
    EXPECT_EQ(in_md.IsBinaryType(), Has(c, 'B'));
    EXPECT_EQ(in_md.IsLOBType(), Has(c, 'L'));
    EXPECT_EQ(in_md.IsExactNumericType(), Has(c, 'E'));
    EXPECT_EQ(in_md.IsApproximateNumericType(), Has(c, 'A'));
    EXPECT_EQ(in_md.IsIntegerType(), Has(c, 'I'));
    EXPECT_EQ(in_md.IsDatetimeType(), Has(c, 'D'));
    EXPECT_EQ(in_md.IsTimeType(), Has(c, 'T'));
    EXPECT_EQ(in_md.IsIntervalType(), Has(c, 'V'));
    // HasPrecision is narrower than having a nonzero precision: integers report a precision of 10
    // or so but answer false. Dates are D without T and answer false too, while times and
    // timestamps answer true.
    EXPECT_EQ(in_md.HasPrecision(), Has(c, 'E') || Has(c, 'A') || Has(c, 'T') || Has(c, 'V'));
    EXPECT_EQ(in_md.GetEncoding(), Has(c, 'W') ? ENC_UTF16_LE : ENC_LATIN1);
}
} // namespace

TEST_F(SqlTypeMetadataFactoryTest, EveryCodeGetsItsStandardDefaultsInBothSigns)
{
    for (const Defaults& row : DEFAULTS)
    {
        for (bool isUnsigned : {false, true})
        {
            SCOPED_TRACE(testing::Message()
                         << "code " << row.m_code << (isUnsigned ? " unsigned" : " signed"));
            // Asks for attached ownership because that is not what the other types fall back to.
            // With owned, a type that ignored the caller could not be told from one that obeyed.
            AutoPtr<SqlTypeMetadata> md(
                Factory().CreateNewSqlTypeMetadata(row.m_code, isUnsigned, TDW_BUFFER_ATTACHED));
            // Has to stop the test, since the next line dereferences the pointer.
            ASSERT_FALSE(md.IsNull());
            ExpectDefaults(*md, row, isUnsigned);
            EXPECT_EQ(md->GetBufferOwnership(),
                      row.m_ownershipFromCaller ? TDW_BUFFER_ATTACHED : TDW_BUFFER_OWNED);
            // Untouched defaults must pass the metadata's own check, so a change to a row's
            // precision or length that breaks validity shows here.
            EXPECT_NO_THROW(md->CheckValidity());
        }
    }
}

// The table above accepts code 0 at creation; these codes have no row and must throw instead of
// giving a blank metadata.
TEST_F(SqlTypeMetadataFactoryTest, UnknownCodesAreRejectedWithTheirNameAndNumber)
{
    // Mostly neighbours of known codes: 13 follows VARCHAR, -12 lies past GUID, and 100 and 114
    // enclose the intervals. The counting factory further down answers 99 itself, so its rejection
    // here shows that the standard factory does not know it.
    for (short code : {13, -12, 100, 114, 99})
    {
        SCOPED_TRACE(code);
        try
        {
            // Owning the result frees it in the case where the expected exception does not come.
            AutoPtr<SqlTypeMetadata> md(Create(code));
            FAIL() << "expected SupportException";
        }
        catch (const SupportException& e)
        {
            EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "SQLTypeNotSupported");
            EXPECT_EQ(e.GetComponentId(), 3);
            EXPECT_EQ(e.GetStateKey(), 63);
            ASSERT_EQ(e.GetMessageParams().size(), 2u);
            EXPECT_EQ(e.GetMessageParams()[0].GetAsUTF8(), "UNKNOWN");
            // The number is passed on in decimal with its sign, so -12 arrives as "-12".
            EXPECT_EQ(e.GetMessageParams()[1].GetAsUTF8(), std::to_string(code));
        }
    }
}

// Creating a metadata for code 0 gives a blank one, but changing an existing metadata to code 0 is
// an error.
TEST_F(SqlTypeMetadataFactoryTest, ReapplyingNoTypeIsRejectedAfterTheBlankIsWritten)
{
    AutoPtr<SqlTypeMetadata> md(Create(4));
    try
    {
        Factory().SetTypeDefaults(0, *md);
        FAIL() << "expected SupportException";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "SQLTypeNotSupported");
        ASSERT_EQ(e.GetMessageParams().size(), 2u);
        EXPECT_EQ(e.GetMessageParams()[0].GetAsUTF8(), "UNKNOWN");
        EXPECT_EQ(e.GetMessageParams()[1].GetAsUTF8(), "0");
    }
    // The failed call does not roll back. The INTEGER attributes are gone by the time the
    // exception arrives, so a caller that catches it must not go on using the metadata as an
    // INTEGER.
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_NOTYPE);
    EXPECT_EQ(md->GetSqlType(), 0);
    EXPECT_FALSE(md->IsIntegerType());
}

TEST_F(SqlTypeMetadataFactoryTest, ReapplyingAnUnknownCodeNamesIt)
{
    AutoPtr<SqlTypeMetadata> md(Create(12));
    try
    {
        Factory().SetTypeDefaults(14, *md);
        FAIL() << "expected SupportException";
    }
    catch (const SupportException& e)
    {
        ASSERT_EQ(e.GetMessageParams().size(), 2u);
        EXPECT_EQ(e.GetMessageParams()[0].GetAsUTF8(), "UNKNOWN");
        EXPECT_EQ(e.GetMessageParams()[1].GetAsUTF8(), "14");
    }
    // The rejected code is already stored when the exception leaves, so the metadata no longer
    // says VARCHAR.
    EXPECT_EQ(md->GetSqlType(), 14);
}

TEST_F(SqlTypeMetadataFactoryTest, ReapplyingKeepsWhatTheNewTypeKeeps)
{
    // A change from one type to another, with the length, precision and scale expected afterwards.
    struct Case
    {
        short m_from;
        short m_to;
        unsigned m_length;
        short m_precision;
        short m_scale;
    };
    // Each metadata starts with length 7, precision 5 and scale 3 set on the old type.
    const Case cases[] = {
        {4, 12, 1, 1, 3},    // scale only
        {12, 4, 7, 5, 3},    // length, precision and scale
        {12, -9, 7, 5, 3},   // wide types keep all three
        {4, 93, 7, 6, 0},    // datetimes keep the length
        {4, 2, 38, 38, 0},   // exact numerics keep nothing
        {4, 110, 2, 6, 3},   // intervals keep the scale
        {12, -11, 36, 16, 3} // GUID keeps the scale
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.m_from << " -> " << c.m_to);
        AutoPtr<SqlTypeMetadata> md(Create(c.m_from));
        // 7, 5 and 3 differ from the defaults of each target type, so a kept value cannot be
        // mistaken for a rewritten one. For 4 to 93 the length stays 7 instead of becoming 26,
        // while precision turns to the default 6 and scale to 0.
        md->SetLengthOrIntervalPrecision(7);
        md->SetPrecision(5);
        md->SetScale(3);
        // The new type is applied after the setters; the other way round the setters would simply
        // overwrite the defaults under test.
        Factory().SetTypeDefaults(c.m_to, *md);
        EXPECT_EQ(md->GetSqlType(), c.m_to);
        EXPECT_EQ(md->GetLengthOrIntervalPrecision(), c.m_length);
        EXPECT_EQ(md->GetPrecision(), c.m_precision);
        EXPECT_EQ(md->GetScale(), c.m_scale);
    }
}

TEST_F(SqlTypeMetadataFactoryTest, ReapplyingVarcharOverAnIntegerKeepsOnlyTheScale)
{
    AutoPtr<SqlTypeMetadata> md(Create(4));
    md->SetPrecision(10);
    md->SetScale(5);
    Factory().SetTypeDefaults(12, *md);
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_VARCHAR);
    EXPECT_EQ(md->GetLengthOrIntervalPrecision(), 1u);
    // The precision of 10 is dropped for VARCHAR's default of 1. Together with the length of 1
    // these are the values a new VARCHAR has; just the scale of 5 is left from before.
    EXPECT_EQ(md->GetPrecision(), 1);
    EXPECT_EQ(md->GetScale(), 5);
    // The class answers have to follow the new type, or code that branches on them would still
    // treat the value as an integer.
    EXPECT_FALSE(md->IsIntegerType());
    EXPECT_TRUE(md->IsCharacterType());
}

// SetTypeDefaults has no parameter for sign or ownership, so both have to come from the metadata
// it is given.
TEST_F(SqlTypeMetadataFactoryTest, ReapplyingKeepsSignAndOwnership)
{
    AutoPtr<SqlTypeMetadata> md(Factory().CreateNewSqlTypeMetadata(5, true, TDW_BUFFER_ATTACHED));
    Factory().SetTypeDefaults(4, *md);
    // The unsigned SMALLINT turns into an unsigned INTEGER, in id and local name alike.
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_UINTEGER);
    EXPECT_EQ(md->GetLocalTypeName().GetAsUTF8(), "UINTEGER");

    AutoPtr<SqlTypeMetadata> text(Factory().CreateNewSqlTypeMetadata(12, false, TDW_BUFFER_ATTACHED));
    Factory().SetTypeDefaults(-4, *text);
    // VARCHAR to LONGVARBINARY stays within the types that take the caller's ownership, so
    // attached is carried over.
    EXPECT_EQ(text->GetBufferOwnership(), TDW_BUFFER_ATTACHED);
    // Non-character types always own their value.
    Factory().SetTypeDefaults(4, *text);
    EXPECT_EQ(text->GetBufferOwnership(), TDW_BUFFER_OWNED);
}

TEST_F(SqlTypeMetadataFactoryTest, TinyintOnABlankMetadataBecomesUnsigned)
{
    // A default-constructed metadata has no type yet, which is the state that sets this TINYINT
    // case apart from the last one in the test.
    SqlTypeMetadata blank;
    Factory().SetTypeDefaults(-6, blank);
    EXPECT_EQ(blank.GetTDWType(), TDW_SQL_UTINYINT);
    EXPECT_TRUE(blank.IsUnsigned());

    // A blank that is not TINYINT takes its own (signed) flag.
    SqlTypeMetadata other;
    Factory().SetTypeDefaults(5, other);
    EXPECT_EQ(other.GetTDWType(), TDW_SQL_SSMALLINT);

    // Once typed, TINYINT keeps the metadata's sign.
    AutoPtr<SqlTypeMetadata> md(Create(4, false));
    Factory().SetTypeDefaults(-6, *md);
    // The metadata was a signed INTEGER before, so TINYINT comes out signed here although the
    // blank above became unsigned.
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_STINYINT);
}

// One call to SetIsUnsigned has to move id, column size, precision and local name together; a
// metadata with the unsigned id and the signed size of 19 would be one digit short.
TEST_F(SqlTypeMetadataFactoryTest, SwitchingTheSignOfBigint)
{
    AutoPtr<SqlTypeMetadata> md(Create(-5, false));
    md->SetIsUnsigned(true);
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_UBIGINT);
    EXPECT_EQ(md->GetColumnSize(0), 20u);
    EXPECT_EQ(md->GetPrecision(), 20);
    // The display size is 20 for both signs: 20 digits when unsigned, 19 digits and a minus sign
    // when signed.
    EXPECT_EQ(md->GetDisplaySize(0), 20u);
    EXPECT_EQ(md->GetLocalTypeName().GetAsUTF8(), "UBIGINT");
    // Switching back must restore the signed values, so nothing from the unsigned form may stick.
    md->SetIsUnsigned(false);
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_SBIGINT);
    EXPECT_EQ(md->GetColumnSize(0), 19u);
    EXPECT_EQ(md->GetPrecision(), 19);
    EXPECT_EQ(md->GetDisplaySize(0), 20u);
}

TEST_F(SqlTypeMetadataFactoryTest, SignOfNonIntegersChangesOnlyTheFlag)
{
    AutoPtr<SqlTypeMetadata> md(Create(2));
    // A new NUMERIC is signed whatever the caller asked, yet the flag can still be changed
    // afterwards. There is no unsigned NUMERIC id, so id and name stay.
    md->SetIsUnsigned(true);
    EXPECT_TRUE(md->IsUnsigned());
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_NUMERIC);
    EXPECT_EQ(md->GetLocalTypeName().GetAsUTF8(), "NUMERIC");
}

namespace
{
// A data store's factory that counts what it is asked.
class CountingFactory : public SqlTypeMetadataFactory
{
public:
    // Asked before the standard types are tried. A null result means that this store does not
    // handle the code, and the factory goes on with its own table.
    SqlTypeMetadata* CreateNewCustomSqlTypeMetadata(korva_int16 in_sqlType, bool in_isUnsigned,
                                                    TDWBufferOwnership in_ownership) override
    {
        if (99 != in_sqlType)
        {
            return nullptr;
        }
        SqlTypeMetadata* md = new SqlTypeMetadata();
        // Builds the custom type on VARCHAR's attributes. The requested sign is ignored, as
        // VARCHAR has none. The name is replaced after this call because the setup also writes a
        // type name.
        SetupStandardMetadata(*md, 12, false, in_ownership);
        md->SetTypeName(korva_wstring(L"CUSTOM"));
        // The new object passes to the caller, as with the standard creation path.
        return md;
    }

    bool SetCustomTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata) override
    {
        ++m_defaultsAsked;
        // Claims VARCHAR as handled but writes nothing to the metadata. The old attributes staying
        // in place therefore proves that the standard defaults were skipped.
        return 12 == in_sqlType;
    }

    bool SetCustomTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned) override
    {
        ++m_signsAsked;
        // False leaves the sign to the standard code, so counting the calls does not change the
        // outcome.
        return false;
    }

    // Public so that tests can read the counters, and reset them when creation itself may have
    // added to them.
    int m_defaultsAsked = 0;
    int m_signsAsked = 0;
};

// Makes a CountingFactory the process-wide factory for one test.
class CountingFactoryTest : public SqlTypeMetadataFactoryTest
{
protected:
    void SetUp() override
    {
        // The base setup installs the standard singletons and so has to run first; afterwards it
        // could put its own factory over the counting one.
        SqlTypeMetadataFactoryTest::SetUp();
        m_counting = new CountingFactory();
        SingletonWrapperT<SqlTypeMetadataFactory>::SetInstance(m_counting);
    }

    void TearDown() override
    {
        // The instance is shared by the whole process, so a plain factory is put back before other
        // tests run.
        SingletonWrapperT<SqlTypeMetadataFactory>::SetInstance(new SqlTypeMetadataFactory());
        SqlTypeMetadataFactoryTest::TearDown();
    }

    // Second pointer to the object given to SetInstance, for access to the counters; the fixture
    // itself does not delete it.
    CountingFactory* m_counting = nullptr;
};
} // namespace

TEST_F(CountingFactoryTest, CustomMetadataComesFirst)
{
    // The standard factory throws for 99, so getting a metadata at all shows that the custom hook
    // was asked before the code was rejected.
    AutoPtr<SqlTypeMetadata> md(Create(99));
    EXPECT_EQ(md->GetTypeName().GetAsUTF8(), "CUSTOM");
}

TEST_F(CountingFactoryTest, NumericTypesAskTheSignHookDuringSetup)
{
    // The exact and approximate numerics, which are the rows with sign 'F' in the table.
    for (short code : {2, 3, 7, 6, 8})
    {
        SCOPED_TRACE(code);
        // Reset for each code, so that the count below belongs to a single creation.
        m_counting->m_signsAsked = 0;
        AutoPtr<SqlTypeMetadata> md(Create(code));
        EXPECT_EQ(m_counting->m_signsAsked, 1);
        EXPECT_FALSE(md->IsUnsigned());
    }
    // A sample from the remaining groups: two integers, a character type, a timestamp and an
    // interval. Their setup must not ask the hook, even for the integers, whose sign does matter.
    for (short code : {4, -6, 12, 93, 110})
    {
        SCOPED_TRACE(code);
        m_counting->m_signsAsked = 0;
        AutoPtr<SqlTypeMetadata> md(Create(code));
        EXPECT_EQ(m_counting->m_signsAsked, 0);
    }
}

TEST_F(CountingFactoryTest, SettingTheSameSignAgainAsksNothing)
{
    AutoPtr<SqlTypeMetadata> md(Create(-5, false));
    // Clears whatever the creation counted, leaving just the SetIsUnsigned calls.
    m_counting->m_signsAsked = 0;
    md->SetIsUnsigned(true);
    EXPECT_EQ(m_counting->m_signsAsked, 1);
    // The hook was asked and declined, and the standard switch still took place.
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_UBIGINT);
    md->SetIsUnsigned(true);
    // The flag was already set, so the second call ends before the hook. A data store can rely on
    // being asked only about real changes.
    EXPECT_EQ(m_counting->m_signsAsked, 1);
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_UBIGINT);
}

TEST_F(CountingFactoryTest, HandledDefaultsSkipTheStandardOnes)
{
    AutoPtr<SqlTypeMetadata> md(Create(4));
    m_counting->SetTypeDefaults(12, *md);
    // The count is 1 and not 2, so creating the INTEGER did not ask the defaults hook; that one
    // belongs to re-applying a type.
    EXPECT_EQ(m_counting->m_defaultsAsked, 1);
    // Still the INTEGER id: once the hook returns true, the factory leaves the metadata to it.
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_SINTEGER);
    m_counting->SetTypeDefaults(93, *md);
    EXPECT_EQ(m_counting->m_defaultsAsked, 2);
    // The hook declined 93, so the standard defaults were applied over the INTEGER as usual.
    EXPECT_EQ(md->GetTDWType(), TDW_SQL_TYPE_TIMESTAMP);
}
