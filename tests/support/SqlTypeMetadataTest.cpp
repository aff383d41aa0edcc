// Setters with their checks, the computed column and display sizes, and the
// validity check of SQL type metadata.
#include "TypeSingletons.h"

#include "support/AutoPtr.h"
#include "support/BadPrecisionException.h"
#include "support/BadScaleException.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <gtest/gtest.h>

#include <string>

using namespace Korva::Support;

namespace
{
// Fixture for tests on single metadata objects. Google Test makes a new fixture and calls SetUp
// before every test body, so the singletons are installed by the time Create reads the factory's
// s_instance.
class SqlTypeMetadataTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    // Asks the factory for metadata of the given SQL type code with an owned buffer. The result is
    // a raw pointer that the caller has to release, which is why the tests put it straight into an
    // AutoPtr.
    static SqlTypeMetadata* Create(korva_int16 in_sqlType)
    {
        return SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, false, TDW_BUFFER_OWNED);
    }
};

// Runs in_action and checks that it throws BadPrecisionException with the key
// and parameters given.
template <typename Action>
void ExpectBadPrecision(Action in_action, const char* in_key, const std::vector<std::string>& in_params)
{
    // A different exception type is not caught here. It leaves the helper and the calling test,
    // and Google Test reports it as a failure there.
    try
    {
        in_action();
        // Reached only if the action returned normally. The failure is non-fatal, so the calling
        // test goes on with its next check.
        ADD_FAILURE() << "expected BadPrecisionException " << in_key;
    }
    catch (const BadPrecisionException& e)
    {
        EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), in_key);
        EXPECT_EQ(e.GetComponentId(), 3);
        EXPECT_EQ(e.GetStateKey(), 63);
        // Must be fatal, because the loop below indexes the exception's parameters by the expected
        // count. It leaves only this helper, not the calling test.
        ASSERT_EQ(e.GetMessageParams().size(), in_params.size());
        for (std::size_t i = 0; i < in_params.size(); ++i)
        {
            EXPECT_EQ(e.GetMessageParams()[i].GetAsUTF8(), in_params[i]);
        }
    }
}

// The interval type codes, 101 to 113. A limit that holds for intervals has to hold for each of
// these.
const short INTERVAL_CODES[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};
} // namespace

TEST_F(SqlTypeMetadataTest, IntervalPrecisionsStopAtNine)
{
    for (short code : INTERVAL_CODES)
    {
        SCOPED_TRACE(code);
        AutoPtr<SqlTypeMetadata> md(Create(code));
        // Nine is the largest value accepted by both setters. It also gives the object a known
        // state, against which the rejected calls below are compared.
        md->SetPrecision(9);
        md->SetLengthOrIntervalPrecision(9);
        EXPECT_EQ(md->GetPrecision(), 9);
        EXPECT_EQ(md->GetLengthOrIntervalPrecision(), 9u);
        ExpectBadPrecision([&] { md->SetPrecision(10); }, "MaxPrecisionExceeded", {"10", "9"});
        ExpectBadPrecision([&] { md->SetLengthOrIntervalPrecision(10); }, "MaxPrecisionExceeded",
                           {"10", "9"});
        // 4000000000 is above 2147483647, the largest signed 32-bit value. A check made after a
        // signed conversion would see a negative number and let it pass or report it wrongly; the
        // message must carry the unsigned text.
        ExpectBadPrecision([&] { md->SetLengthOrIntervalPrecision(4000000000u); }, "MaxPrecisionExceeded",
                           {"4000000000", "9"});
        // A negative precision has its own key and no parameters, unlike the upper limit, which
        // reports the value and the maximum.
        ExpectBadPrecision([&] { md->SetPrecision(-1); }, "PrecLessThanZero", {});
        // A rejected value leaves the metadata as it was.
        EXPECT_EQ(md->GetPrecision(), 9);
        EXPECT_EQ(md->GetLengthOrIntervalPrecision(), 9u);
    }
}

TEST_F(SqlTypeMetadataTest, TimePrecisionsStopAtNine)
{
    // Codes 10 and 92 are sized as times and 11 and 93 as timestamps in the size test further
    // down; all four share the limit of nine fractional digits.
    for (short code : {10, 92, 11, 93})
    {
        SCOPED_TRACE(code);
        AutoPtr<SqlTypeMetadata> md(Create(code));
        md->SetPrecision(9);
        EXPECT_EQ(md->GetPrecision(), 9);
        ExpectBadPrecision([&] { md->SetPrecision(10); }, "MaxPrecisionExceeded", {"10", "9"});
        ExpectBadPrecision([&] { md->SetPrecision(-1); }, "PrecLessThanZero", {});
        EXPECT_EQ(md->GetPrecision(), 9);
        // The length of a datetime is not an interval precision.
        md->SetLengthOrIntervalPrecision(40);
        EXPECT_EQ(md->GetLengthOrIntervalPrecision(), 40u);
    }
}

TEST_F(SqlTypeMetadataTest, ExactNumericPrecisionSetsTheOctetLength)
{
    for (short code : {2, 3})
    {
        SCOPED_TRACE(code);
        AutoPtr<SqlTypeMetadata> md(Create(code));
        md->SetPrecision(50);
        EXPECT_EQ(md->GetPrecision(), 50);
        // The octet length follows from the precision: 50 digits plus a sign and a decimal point
        // make 52. The display size below gives the same number, while the column size counts the
        // digits alone.
        EXPECT_EQ(md->GetOctetLength(), 52u);
        EXPECT_EQ(md->GetColumnSize(0), 50u);
        EXPECT_EQ(md->GetDisplaySize(0), 52u);
        ExpectBadPrecision([&] { md->SetPrecision(-1); }, "PrecLessThanZero", {});
        // The rejected -1 must not have touched the derived length either, so the check has to
        // come before the recalculation.
        EXPECT_EQ(md->GetOctetLength(), 52u);
    }
}

TEST_F(SqlTypeMetadataTest, OtherTypesStorePrecisionAndLengthUnchecked)
{
    // The same -1 that exact numerics, times and intervals reject is stored for an integer, and
    // CheckValidity accepts it too. The precision rules depend on the type code.
    AutoPtr<SqlTypeMetadata> integer(Create(4));
    integer->SetPrecision(-1);
    EXPECT_EQ(integer->GetPrecision(), -1);
    EXPECT_NO_THROW(integer->CheckValidity());

    AutoPtr<SqlTypeMetadata> varchar(Create(12));
    // The setter that stops at 9 for intervals has no such limit here, because for a character
    // type the value is a length.
    varchar->SetLengthOrIntervalPrecision(4000000000u);
    EXPECT_EQ(varchar->GetLengthOrIntervalPrecision(), 4000000000u);
    varchar->SetPrecision(1000);
    EXPECT_EQ(varchar->GetPrecision(), 1000);
}

TEST_F(SqlTypeMetadataTest, ValidityOfExactNumerics)
{
    AutoPtr<SqlTypeMetadata> md(Create(2));
    EXPECT_NO_THROW(md->CheckValidity());
    // The scale setter stores a negative value without complaint. The error appears only when
    // CheckValidity runs, whereas a negative precision is refused by its setter.
    md->SetScale(-1);
    try
    {
        md->CheckValidity();
        FAIL() << "expected BadScaleException";
    }
    catch (const BadScaleException& e)
    {
        EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "ScaleLessThanZero");
    }

    AutoPtr<SqlTypeMetadata> decimal(Create(3));
    ExpectBadPrecision([&] { decimal->SetPrecision(-3); }, "PrecLessThanZero", {});
    // 38 is the precision that new metadata of type 3 starts with; the refused -3 leaves it in
    // place.
    EXPECT_EQ(decimal->GetPrecision(), 38);
}

TEST_F(SqlTypeMetadataTest, TimestampAndTimeSizesFollowThePrecision)
{
    struct Case
    {
        short m_code;
        short m_precision;
        unsigned m_size;
    };
    // A timestamp takes 19 characters and a time 8. A precision above zero adds a point and its
    // digits, so 93 with precision 3 gives 19 + 1 + 3 = 23, and 92 with precision 9 gives 8 + 1 +
    // 9 = 18. With precision 0 there is no point.
    const Case cases[] = {
        {93, 0, 19}, {93, 3, 23}, {93, 6, 26}, {93, 9, 29}, {11, 3, 23},
        {92, 0, 8},  {92, 3, 12}, {92, 9, 18}, {10, 1, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.m_code << "(" << c.m_precision << ")");
        AutoPtr<SqlTypeMetadata> md(Create(c.m_code));
        md->SetPrecision(c.m_precision);
        // The argument 1000 is far from each expected size, so a result taken from it instead of
        // from the precision would show at once.
        EXPECT_EQ(md->GetColumnSize(1000), c.m_size);
        EXPECT_EQ(md->GetDisplaySize(1000), c.m_size);
    }
}

TEST_F(SqlTypeMetadataTest, IntervalSizesFollowLeadingAndFractionalPrecision)
{
    // Expected column size for one interval code with its leading and fractional precision. The
    // rows follow the fields of the type: 109 with leading 2 gives 2 + 6 = 8, and 110 with 2 and 6
    // gives 2 + 9 + 1 + 6 = 18. Types with seconds count the point even at precision 0, so 106
    // with 2 and 0 gives 3. Types without seconds ignore the fraction, as 103 with 5 and 6 gives
    // 5.
    struct Case
    {
        short m_code;
        unsigned m_leading;
        short m_precision;
        unsigned m_columnSize;
    };
    // Display size is always one more: room for a sign.
    const Case cases[] = {
        {101, 2, 0, 2},  {102, 9, 0, 9},  {103, 5, 6, 5},  {104, 1, 0, 1},  {105, 3, 0, 3},
        {106, 2, 0, 3},  {106, 2, 6, 9},  {106, 9, 9, 19}, {107, 2, 0, 5},  {108, 4, 0, 7},
        {109, 2, 0, 8},  {110, 2, 6, 18}, {110, 2, 0, 12}, {110, 9, 9, 28}, {111, 2, 0, 5},
        {112, 2, 6, 15}, {112, 3, 0, 10}, {113, 2, 6, 12}, {113, 2, 3, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.m_code << "(" << c.m_leading << "," << c.m_precision << ")");
        AutoPtr<SqlTypeMetadata> md(Create(c.m_code));
        // For an interval the leading precision goes in through the length setter and the
        // fractional precision through SetPrecision, so both calls are needed.
        md->SetLengthOrIntervalPrecision(c.m_leading);
        md->SetPrecision(c.m_precision);
        EXPECT_EQ(md->GetColumnSize(1000), c.m_columnSize);
        EXPECT_EQ(md->GetDisplaySize(1000), c.m_columnSize + 1);
    }
}

TEST_F(SqlTypeMetadataTest, DayToSecondTwoSixSizes)
{
    AutoPtr<SqlTypeMetadata> md(Create(110));
    md->SetLengthOrIntervalPrecision(2);
    md->SetPrecision(6);
    EXPECT_EQ(md->GetColumnSize(0), 18u);
    EXPECT_EQ(md->GetDisplaySize(0), 19u);
}

TEST_F(SqlTypeMetadataTest, CharacterAndBinarySizesComeFromTheLength)
{
    AutoPtr<SqlTypeMetadata> varbinary(Create(-3));
    EXPECT_EQ(varbinary->GetColumnSize(10), 10u);
    // Binary data is displayed as two hexadecimal digits per byte, so 10 bytes need 20 characters.
    // Wide characters below need one position each.
    EXPECT_EQ(varbinary->GetDisplaySize(10), 20u);
    AutoPtr<SqlTypeMetadata> wvarchar(Create(-9));
    EXPECT_EQ(wvarchar->GetColumnSize(10), 10u);
    EXPECT_EQ(wvarchar->GetDisplaySize(10), 10u);
}

TEST_F(SqlTypeMetadataTest, StoredSizesServeTheOtherTypes)
{
    AutoPtr<SqlTypeMetadata> md(Create(4));
    md->SetColumnSize(33);
    md->SetDisplaySize(44);
    // For an integer the stored sizes come back and the argument is ignored. The two values differ
    // so that a mix-up of the fields would be seen.
    EXPECT_EQ(md->GetColumnSize(1000), 33u);
    EXPECT_EQ(md->GetDisplaySize(1000), 44u);
}

TEST_F(SqlTypeMetadataTest, CopyAssignmentCarriesWhatAValueHolderNeeds)
{
    // Made with an attached buffer, not the owned one that Create uses, so the ownership check
    // below shows that the flag itself was copied.
    AutoPtr<SqlTypeMetadata> source(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(-9, false,
                                                                                        TDW_BUFFER_ATTACHED));
    source->SetLengthOrIntervalPrecision(300);
    // A value unlike the SQL type -9, so the check at the end can tell the two fields apart.
    source->SetDataSourceType(-42);
    SqlTypeMetadata copy;
    copy = *source;
    EXPECT_EQ(copy.GetTDWType(), TDW_SQL_WVARCHAR);
    EXPECT_EQ(copy.GetSqlType(), -9);
    EXPECT_EQ(copy.GetLengthOrIntervalPrecision(), 300u);
    EXPECT_EQ(copy.GetBufferOwnership(), TDW_BUFFER_ATTACHED);
    EXPECT_EQ(copy.GetEncoding(), source->GetEncoding());
    EXPECT_TRUE(copy.IsWideCharacterType());
    EXPECT_EQ(copy.GetTypeName().GetAsUTF8(), "SQL_WVARCHAR");
    EXPECT_EQ(copy.GetDataSourceType(), -42);
}

TEST_F(SqlTypeMetadataTest, BlankMetadataHasNoType)
{
    // The default constructor gives metadata without a type, which is also the state the copy
    // target of the previous test starts from.
    SqlTypeMetadata md;
    EXPECT_EQ(md.GetTDWType(), TDW_SQL_NOTYPE);
    EXPECT_EQ(md.GetEncoding(), ENC_DEFAULT);
    EXPECT_EQ(md.GetOctetLength(), 0u);
    EXPECT_TRUE(md.GetTypeName() == korva_wstring());
    EXPECT_FALSE(md.HasPrecision());
    EXPECT_FALSE(md.IsIntervalType());
}
