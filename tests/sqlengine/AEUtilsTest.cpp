#include "ErrorExpect.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "sqlengine/AETree/AEUtils.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "TypeWorldParamTest.h"

#include <gtest/gtest.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::DSI::DSIColumnMetadata;
using Korva::Support::AutoPtr;
using Korva::Support::SqlTypeMetadata;

namespace
{
class AEUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

struct ConversionCase
{
    korva_int16 m_source;
    std::vector<korva_int16> m_legal;
    std::vector<korva_int16> m_illegal;
};

class AEConversionLegalityTest : public TypeWorldParamTest<ConversionCase>
{
};

TEST_P(AEConversionLegalityTest, LegalTargetsOfSource)
{
    const ConversionCase& c = GetParam();
    for (korva_int16 target : c.m_legal)
    {
        EXPECT_TRUE(AEUtils::IsConversionLegal(c.m_source, target)) << c.m_source << " to " << target;
    }
    for (korva_int16 target : c.m_illegal)
    {
        EXPECT_FALSE(AEUtils::IsConversionLegal(c.m_source, target)) << c.m_source << " to " << target;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AEConversionLegalityTest,
    ::testing::Values(
        ConversionCase{SQL_CHAR, {SQL_GUID, SQL_LONGVARBINARY, SQL_INTERVAL_DAY, SQL_TYPE_DATE, SQL_BIT}, {}},
        ConversionCase{SQL_WVARCHAR, {SQL_GUID, SQL_LONGVARBINARY, SQL_TIMESTAMP}, {}},
        ConversionCase{SQL_LONGVARCHAR,
                       {SQL_WLONGVARCHAR, SQL_GUID, SQL_TYPE_TIME, SQL_INTERVAL_YEAR},
                       {SQL_BINARY, SQL_VARBINARY, SQL_LONGVARBINARY}},
        ConversionCase{SQL_WLONGVARCHAR, {SQL_DECIMAL}, {SQL_LONGVARBINARY}},
        ConversionCase{SQL_INTEGER,
                       {SQL_WCHAR, SQL_BIT, SQL_NUMERIC, SQL_BINARY, SQL_VARBINARY, SQL_INTERVAL_YEAR,
                        SQL_INTERVAL_DAY_TO_SECOND},
                       {SQL_LONGVARBINARY, SQL_TYPE_DATE, SQL_GUID}},
        ConversionCase{SQL_DOUBLE, {SQL_TINYINT, SQL_VARBINARY}, {SQL_TYPE_TIMESTAMP}},
        ConversionCase{SQL_DECIMAL,
                       {SQL_NUMERIC, SQL_REAL, SQL_INTERVAL_MONTH, SQL_VARCHAR},
                       {SQL_BIT, SQL_BINARY, SQL_TYPE_DATE}},
        ConversionCase{SQL_BIT, {SQL_LONGVARBINARY, SQL_DOUBLE, SQL_CHAR}, {SQL_INTERVAL_DAY, SQL_TYPE_TIME}},
        ConversionCase{SQL_TYPE_DATE,
                       {SQL_CHAR, SQL_BINARY, SQL_DATE, SQL_TYPE_TIMESTAMP},
                       {SQL_INTEGER, SQL_TYPE_TIME, SQL_LONGVARBINARY}},
        ConversionCase{SQL_TIME, {SQL_TYPE_TIME, SQL_TIMESTAMP, SQL_VARBINARY}, {SQL_TYPE_DATE, SQL_BIGINT}},
        ConversionCase{SQL_TYPE_TIMESTAMP, {SQL_TYPE_DATE, SQL_TYPE_TIME, SQL_WCHAR}, {SQL_DOUBLE, SQL_GUID}},
        ConversionCase{SQL_INTERVAL_YEAR,
                       {SQL_INTERVAL_MONTH, SQL_INTERVAL_YEAR_TO_MONTH, SQL_BIGINT, SQL_NUMERIC, SQL_BINARY},
                       {SQL_INTERVAL_DAY, SQL_DOUBLE, SQL_BIT, SQL_LONGVARBINARY}},
        ConversionCase{SQL_INTERVAL_HOUR_TO_SECOND,
                       {SQL_INTERVAL_DAY, SQL_INTERVAL_SECOND, SQL_SMALLINT, SQL_VARCHAR},
                       {SQL_INTERVAL_YEAR, SQL_FLOAT}},
        ConversionCase{SQL_VARBINARY,
                       {SQL_BINARY, SQL_LONGVARBINARY, SQL_WLONGVARCHAR},
                       {SQL_INTEGER, SQL_GUID, SQL_TYPE_DATE}},
        ConversionCase{
            SQL_GUID, {SQL_GUID, SQL_CHAR, SQL_BINARY, SQL_VARBINARY}, {SQL_LONGVARBINARY, SQL_INTEGER}}));

TEST_F(AEUtilsTest, UnknownTypeOnEitherSideIsInvalidSqlDataType)
{
    for (auto call :
         {+[] { AEUtils::IsConversionLegal(999, SQL_CHAR); },
          +[] { AEUtils::IsConversionLegal(SQL_CHAR, 999); }, +[] { AEUtils::SqlTypeToBitMask(999); }})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(call);
        EXPECT_EQ("InvalidSqlDataType", raised.m_key);
        EXPECT_EQ((std::vector<std::string>{"UNKNOWN", "AETree/AEUtils"}), ErrorExpect::WithoutLine(raised));
    }
}

TEST_F(AEUtilsTest, GroupBitsOfTypes)
{
    EXPECT_EQ(1u, AEUtils::SqlTypeToBitMask(SQL_CHAR));
    EXPECT_EQ(4096u, AEUtils::SqlTypeToBitMask(SQL_BIT));
    EXPECT_EQ(32768u, AEUtils::SqlTypeToBitMask(SQL_DATE));
    EXPECT_EQ(32768u, AEUtils::SqlTypeToBitMask(SQL_TYPE_DATE));
    EXPECT_EQ(524288u, AEUtils::SqlTypeToBitMask(SQL_INTERVAL_YEAR_TO_MONTH));
    EXPECT_EQ(1048576u, AEUtils::SqlTypeToBitMask(SQL_INTERVAL_MINUTE));
    EXPECT_EQ(16777216u, AEUtils::SqlTypeToBitMask(SQL_GUID));
}

struct PrecedenceCase
{
    korva_int16 m_first;
    korva_int16 m_second;
    korva_int16 m_winner;
};

class AEPrecedenceTest : public ::testing::TestWithParam<PrecedenceCase>
{
};

TEST_P(AEPrecedenceTest, FirstInPrecedenceWins)
{
    const PrecedenceCase& c = GetParam();
    EXPECT_EQ(c.m_winner, AEUtils::ComputeTypeUsingPrecedence(c.m_first, c.m_second));
}

INSTANTIATE_TEST_SUITE_P(Pairs, AEPrecedenceTest,
                         ::testing::Values(PrecedenceCase{SQL_CHAR, SQL_BINARY, SQL_CHAR},
                                           PrecedenceCase{SQL_BINARY, SQL_CHAR, SQL_BINARY},
                                           PrecedenceCase{SQL_NUMERIC, SQL_DOUBLE, SQL_NUMERIC},
                                           PrecedenceCase{SQL_DOUBLE, SQL_NUMERIC, SQL_NUMERIC},
                                           PrecedenceCase{SQL_CHAR, SQL_VARCHAR, SQL_VARCHAR},
                                           PrecedenceCase{SQL_TIMESTAMP, SQL_TYPE_TIMESTAMP,
                                                          SQL_TYPE_TIMESTAMP},
                                           PrecedenceCase{SQL_DATE, SQL_TYPE_TIME, SQL_DATE},
                                           PrecedenceCase{SQL_INTERVAL_SECOND, SQL_INTERVAL_HOUR_TO_MINUTE,
                                                          SQL_INTERVAL_HOUR_TO_MINUTE},
                                           PrecedenceCase{SQL_GUID, SQL_LONGVARCHAR, SQL_LONGVARCHAR},
                                           PrecedenceCase{SQL_BIT, SQL_WCHAR, SQL_BIT}));

TEST_F(AEUtilsTest, NumericTypesIncludeBit)
{
    for (korva_int16 type : {SQL_BIT, SQL_TINYINT, SQL_BIGINT, SQL_REAL, SQL_FLOAT, SQL_DOUBLE, SQL_NUMERIC})
    {
        EXPECT_TRUE(AEUtils::IsTypeNumeric(type)) << type;
    }
    for (korva_int16 type : {SQL_CHAR, SQL_TYPE_DATE, SQL_INTERVAL_DAY, SQL_GUID, SQL_BINARY})
    {
        EXPECT_FALSE(AEUtils::IsTypeNumeric(type)) << type;
    }
}

TEST_F(AEUtilsTest, CoercedIntegerIsUnsignedOnlyWhenBothOperandsAre)
{
    EXPECT_TRUE(AEUtils::IsCoercedTypeUnsigned(SQL_INTEGER, true, true));
    EXPECT_FALSE(AEUtils::IsCoercedTypeUnsigned(SQL_INTEGER, true, false));
    EXPECT_FALSE(AEUtils::IsCoercedTypeUnsigned(SQL_TINYINT, false, false));
    EXPECT_TRUE(AEUtils::IsCoercedTypeUnsigned(SQL_DOUBLE, false, false));
    EXPECT_TRUE(AEUtils::IsCoercedTypeUnsigned(SQL_VARCHAR, false, true));
}

TEST_F(AEUtilsTest, CloneKeepsTypeSignSizesEncodingAndOctetLength)
{
    using namespace Korva::Support;
    AutoPtr<SqlTypeMetadata> source(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_DECIMAL, false,
                                                                                        TDW_BUFFER_OWNED));
    source->SetPrecision(12);
    source->SetScale(3);
    source->SetLengthOrIntervalPrecision(77);
    source->SetEncoding(ENC_UTF16_LE);
    source->SetOctetLength(99);
    AutoPtr<SqlTypeMetadata> clone = AEUtils::CloneMetadata(*source);
    ASSERT_NE(source.Get(), clone.Get());
    EXPECT_EQ(SQL_DECIMAL, clone->GetSqlType());
    EXPECT_FALSE(clone->IsUnsigned());
    EXPECT_EQ(12, clone->GetPrecision());
    EXPECT_EQ(3, clone->GetScale());
    EXPECT_EQ(77u, clone->GetLengthOrIntervalPrecision());
    EXPECT_EQ(ENC_UTF16_LE, clone->GetEncoding());
    EXPECT_EQ(99u, clone->GetOctetLength());

    AutoPtr<SqlTypeMetadata> unsignedSource(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_INTEGER, true,
                                                                                        TDW_BUFFER_OWNED));
    EXPECT_TRUE(AEUtils::CloneMetadata(*unsignedSource)->IsUnsigned());
}

// A description whose every copied field differs from a fresh record's, and one field that is not copied.
DSIColumnMetadata Described()
{
    DSIColumnMetadata source;
    source.m_columnLength = 42;
    source.m_nullable = Korva::DSI::DSI_NO_NULLS;
    source.m_collatingCoercibility = 1;
    source.m_collatingSequence.m_language = "fi";
    source.m_collatingSequence.m_isKanaSensitive = true;
    source.m_updatable = Korva::DSI::DSI_WRITE;
    return source;
}

void ExpectCopied(const DSIColumnMetadata& in_target)
{
    EXPECT_EQ(42u, in_target.m_columnLength);
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, in_target.m_nullable);
    EXPECT_EQ(1, in_target.m_collatingCoercibility);
    EXPECT_EQ("fi", in_target.m_collatingSequence.m_language);
    EXPECT_TRUE(in_target.m_collatingSequence.m_isKanaSensitive);
    EXPECT_EQ(Korva::DSI::DSI_READ_ONLY, in_target.m_updatable);
}

TEST_F(AEUtilsTest, CopyColMetadataFromRecordCopiesLengthNullableAndCollation)
{
    DSIColumnMetadata target;
    AEUtils::CopyColMetadata(Described(), target);
    ExpectCopied(target);
}

TEST_F(AEUtilsTest, CopyColMetadataFromColumnReadsTheColumn)
{
    using namespace Korva::Support;
    SqlTypeMetadata* type = SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        SQL_VARCHAR, false, TDW_BUFFER_OWNED);
    Korva::DSI::DSIResultSetColumn column(type, new DSIColumnMetadata(Described()));
    DSIColumnMetadata target;
    AEUtils::CopyColMetadata(column, target);
    ExpectCopied(target);
}
} // namespace
} // namespace ZEVO_UNITY_ID
