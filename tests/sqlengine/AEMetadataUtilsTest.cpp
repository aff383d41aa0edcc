#include "ErrorExpect.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/AETree/AESemantics.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "TypeWorldParamTest.h"

#include <gtest/gtest.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <limits>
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
const char* const NO_ERROR = "";
const std::vector<std::string> METADATA_UTILS_SOURCE = {"AETree/AEMetadataUtils"};

class AEMetadataUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

// A metadata of the type with the given precision, scale and length.
AutoPtr<SqlTypeMetadata> Type(korva_int16 in_sqlType, korva_int16 in_precision = -1,
                              korva_int16 in_scale = -1, korva_int32 in_length = -1,
                              bool in_isUnsigned = false)
{
    InstallTypeSingletons();
    AutoPtr<SqlTypeMetadata> type(
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(in_sqlType, in_isUnsigned, Korva::Support::TDW_BUFFER_OWNED));
    if (in_precision >= 0)
    {
        type->SetPrecision(in_precision);
    }
    if (in_scale >= 0)
    {
        type->SetScale(in_scale);
    }
    if (in_length >= 0)
    {
        type->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_length));
    }
    return type;
}

struct PrecisionCase
{
    int m_operator;
    korva_int16 m_p1, m_p2, m_s1, m_s2;
    korva_int16 m_precision, m_scale;
    const char* m_error;
};

class AEPrecisionScaleTest : public ::testing::TestWithParam<PrecisionCase>
{
};

TEST_P(AEPrecisionScaleTest, PrecisionAndScaleOfResult)
{
    const PrecisionCase& c = GetParam();
    const SEOperatorID op = static_cast<SEOperatorID>(c.m_operator);
    korva_int16 precision = 0;
    korva_int16 scale = 0;
    ErrorExpect::Raised precisionRaised = ErrorExpect::Run(
        [&] { precision = AEMetadataUtils::CalcPrecision(op, c.m_p1, c.m_p2, c.m_s1, c.m_s2); });
    ErrorExpect::Raised scaleRaised =
        ErrorExpect::Run([&] { scale = AEMetadataUtils::CalcScale(op, c.m_p1, c.m_p2, c.m_s1, c.m_s2); });
    EXPECT_EQ(c.m_error, precisionRaised.m_key);
    EXPECT_EQ(c.m_error, scaleRaised.m_key);
    if (std::string(NO_ERROR) != c.m_error)
    {
        EXPECT_EQ(METADATA_UTILS_SOURCE, ErrorExpect::WithoutLine(precisionRaised));
        return;
    }
    EXPECT_EQ(c.m_precision, precision);
    EXPECT_EQ(c.m_scale, scale);
}

INSTANTIATE_TEST_SUITE_P(
    Operators, AEPrecisionScaleTest,
    ::testing::Values(PrecisionCase{SE_OP_PLUS, 10, 5, 2, 4, 13, 4, NO_ERROR},
                      PrecisionCase{SE_OP_MINUS, 10, 5, 2, 4, 13, 4, NO_ERROR},
                      PrecisionCase{SE_OP_PLUS, 38, 38, 0, 37, 75 - 1, 37, NO_ERROR},
                      PrecisionCase{SE_OP_MULTIPLY, 10, 5, 2, 4, 16, 6, NO_ERROR},
                      PrecisionCase{SE_OP_MULTIPLY, 38, 38, 10, 10, 74, 20, NO_ERROR},
                      PrecisionCase{SE_OP_MULTIPLY, 38, 38, 20, 20, 74, 37, NO_ERROR},
                      PrecisionCase{SE_OP_DIVIDE, 5, 1, 2, 0, 9, 6, NO_ERROR},
                      PrecisionCase{SE_OP_DIVIDE, 30, 30, 20, 0, 61, 37, NO_ERROR},
                      PrecisionCase{SE_OP_UNION, 10, 8, 2, 4, 12, 4, NO_ERROR},
                      PrecisionCase{9, 10, 8, 2, 4, 12, 4, NO_ERROR},
                      PrecisionCase{10, 10, 8, 2, 4, 12, 4, NO_ERROR},
                      PrecisionCase{SE_OP_COMPARISON, 10, 8, 2, 4, 0, 0, "InvalidArgument"},
                      PrecisionCase{SE_OP_CONCAT, 10, 8, 2, 4, 0, 0, "InvalidArgument"},
                      PrecisionCase{SE_OP_INSERT, 10, 8, 2, 4, 0, 0, "InvalidArgument"}));

struct ComparePrecisionCase
{
    korva_int16 m_sqlType;
    korva_int16 m_p1, m_p2, m_s1, m_s2;
    korva_int16 m_precision, m_scale;
};

class AEComparePrecisionTest : public TypeWorldParamTest<ComparePrecisionCase>
{
};

TEST_P(AEComparePrecisionTest, PrecisionAndScaleOfCommonType)
{
    const ComparePrecisionCase& c = GetParam();
    korva_int16 precision = AEMetadataUtils::CalcComparePrecision(c.m_sqlType, c.m_p1, c.m_p2);
    EXPECT_EQ(c.m_precision, precision);
    EXPECT_EQ(c.m_scale, AEMetadataUtils::CalcCompareScale(c.m_sqlType, precision, c.m_s1, c.m_s2));
}

INSTANTIATE_TEST_SUITE_P(Types, AEComparePrecisionTest,
                         ::testing::Values(ComparePrecisionCase{SQL_DECIMAL, 40, 10, 0, 0, 38, 0},
                                           ComparePrecisionCase{SQL_NUMERIC, 5, 10, 3, 2, 10, 3},
                                           ComparePrecisionCase{SQL_DECIMAL, 50, 2, 45, 1, 38, 38},
                                           ComparePrecisionCase{SQL_DOUBLE, 60, 40, 0, 0, 60, 0},
                                           ComparePrecisionCase{SQL_INTEGER, 10, 5, 3, 7, 10, 7}));

struct ColumnSizeCase
{
    korva_int16 m_sqlType;
    bool m_isSigned;
    korva_uint32 m_left, m_right;
    int m_operator;
    korva_uint32 m_size;
    const char* m_error;
};

class AEColumnSizeTest : public ::testing::TestWithParam<ColumnSizeCase>
{
};

TEST_P(AEColumnSizeTest, SizeOfResult)
{
    const ColumnSizeCase& c = GetParam();
    korva_uint32 size = 0;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            size = AEMetadataUtils::CalcColumnSize(c.m_sqlType, c.m_isSigned, c.m_left, c.m_right,
                                                   static_cast<SEOperatorID>(c.m_operator));
        });
    EXPECT_EQ(c.m_error, raised.m_key);
    if (std::string(NO_ERROR) == c.m_error)
    {
        EXPECT_EQ(c.m_size, size);
    }
    else
    {
        EXPECT_EQ(METADATA_UTILS_SOURCE, ErrorExpect::WithoutLine(raised));
    }
}

const korva_uint32 MAX_SIZE = std::numeric_limits<korva_uint32>::max();

INSTANTIATE_TEST_SUITE_P(
    Types, AEColumnSizeTest,
    ::testing::Values(ColumnSizeCase{SQL_VARCHAR, true, 10, 20, SE_OP_PLUS, 30, NO_ERROR},
                      ColumnSizeCase{SQL_VARCHAR, true, 10, 20, SE_OP_UNION, 20, NO_ERROR},
                      ColumnSizeCase{SQL_WLONGVARCHAR, true, 7, 3, SE_OP_UNION, 7, NO_ERROR},
                      ColumnSizeCase{SQL_CHAR, true, 10, 20, SE_OP_CONCAT, 0, "InvalidArgument"},
                      // Two long values never wrap to a short length.
                      ColumnSizeCase{SQL_LONGVARCHAR, true, MAX_SIZE - 5, 10, SE_OP_PLUS, MAX_SIZE, NO_ERROR},
                      ColumnSizeCase{SQL_VARBINARY, true, 10, 20, SE_OP_UNION, 20, NO_ERROR},
                      ColumnSizeCase{SQL_BINARY, true, 10, 20, SE_OP_PLUS, 0, "InvalidArgument"},
                      ColumnSizeCase{SQL_DECIMAL, true, 1, 1, SE_OP_PLUS, 20, NO_ERROR},
                      ColumnSizeCase{SQL_NUMERIC, true, 1, 1, SE_OP_DIVIDE, 20, NO_ERROR},
                      ColumnSizeCase{SQL_BIGINT, true, 1, 1, SE_OP_PLUS, 20, NO_ERROR},
                      ColumnSizeCase{SQL_BIGINT, false, 1, 1, SE_OP_PLUS, 19, NO_ERROR},
                      ColumnSizeCase{SQL_INTEGER, true, 1, 1, SE_OP_PLUS, 4, NO_ERROR},
                      ColumnSizeCase{SQL_REAL, true, 1, 1, SE_OP_PLUS, 4, NO_ERROR},
                      ColumnSizeCase{SQL_SMALLINT, true, 1, 1, SE_OP_PLUS, 2, NO_ERROR},
                      ColumnSizeCase{SQL_FLOAT, true, 1, 1, SE_OP_PLUS, 8, NO_ERROR},
                      ColumnSizeCase{SQL_DOUBLE, true, 1, 1, SE_OP_PLUS, 8, NO_ERROR},
                      ColumnSizeCase{SQL_DATE, true, 1, 1, SE_OP_UNION, 6, NO_ERROR},
                      ColumnSizeCase{SQL_TYPE_TIME, true, 1, 1, SE_OP_UNION, 6, NO_ERROR},
                      ColumnSizeCase{SQL_TIMESTAMP, true, 1, 1, SE_OP_UNION, 16, NO_ERROR},
                      ColumnSizeCase{SQL_TYPE_TIMESTAMP, true, 1, 1, SE_OP_UNION, 16, NO_ERROR},
                      ColumnSizeCase{SQL_GUID, true, 1, 1, SE_OP_UNION, 36, NO_ERROR},
                      ColumnSizeCase{SQL_BIT, true, 1, 1, SE_OP_UNION, 1, NO_ERROR},
                      ColumnSizeCase{SQL_TINYINT, true, 1, 1, SE_OP_UNION, 1, NO_ERROR},
                      ColumnSizeCase{SQL_INTERVAL_DAY, true, 5, 5, SE_OP_UNION, 0, NO_ERROR}));

struct OctetLengthCase
{
    korva_int16 m_sqlType;
    int m_operator;
    korva_uint32 m_length;
    korva_int16 m_precision;
    korva_uint32 m_leftOctets, m_rightOctets;
    Korva::Support::EncodingType m_encoding;
    korva_uint32 m_octetLength;
    const char* m_error;
};

class AEOctetLengthTest : public TypeWorldParamTest<OctetLengthCase>
{
};

TEST_P(AEOctetLengthTest, OctetLengthOfResult)
{
    const OctetLengthCase& c = GetParam();
    AutoPtr<SqlTypeMetadata> left = Type(SQL_VARBINARY);
    AutoPtr<SqlTypeMetadata> right = Type(SQL_VARBINARY);
    left->SetOctetLength(c.m_leftOctets);
    right->SetOctetLength(c.m_rightOctets);
    AutoPtr<SqlTypeMetadata> result = Type(c.m_sqlType, c.m_precision);
    result->SetEncoding(c.m_encoding);
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            AEMetadataUtils::CalcOctetLength(static_cast<SEOperatorID>(c.m_operator), c.m_length, left.Get(),
                                             right.Get(), result.Get());
        });
    EXPECT_EQ(c.m_error, raised.m_key);
    if (std::string(NO_ERROR) == c.m_error)
    {
        EXPECT_EQ(c.m_octetLength, result->GetOctetLength());
    }
}

using Korva::Support::ENC_UTF16_LE;
using Korva::Support::ENC_UTF32_LE;
using Korva::Support::ENC_UTF8;

INSTANTIATE_TEST_SUITE_P(
    Types, AEOctetLengthTest,
    ::testing::Values(
        OctetLengthCase{SQL_VARCHAR, SE_OP_PLUS, 10, -1, 0, 0, ENC_UTF8, 40, NO_ERROR},
        OctetLengthCase{SQL_WCHAR, SE_OP_UNION, 10, -1, 0, 0, ENC_UTF16_LE, 40, NO_ERROR},
        OctetLengthCase{SQL_WVARCHAR, SE_OP_UNION, 10, -1, 0, 0, ENC_UTF32_LE, 40, NO_ERROR},
        // A long value's bytes never wrap to a short length.
        OctetLengthCase{SQL_LONGVARCHAR, SE_OP_UNION, 2000000000, -1, 0, 0, ENC_UTF8, MAX_SIZE, NO_ERROR},
        OctetLengthCase{SQL_CHAR, SE_OP_CONCAT, 10, -1, 0, 0, ENC_UTF8, 0, "InvalidArgument"},
        OctetLengthCase{SQL_DECIMAL, SE_OP_PLUS, 0, 12, 0, 0, ENC_UTF8, 14, NO_ERROR},
        OctetLengthCase{SQL_NUMERIC, SE_OP_PLUS, 0, 5, 0, 0, ENC_UTF8, 7, NO_ERROR},
        OctetLengthCase{SQL_INTEGER, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 4, NO_ERROR},
        OctetLengthCase{SQL_REAL, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 4, NO_ERROR},
        OctetLengthCase{SQL_SMALLINT, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 2, NO_ERROR},
        OctetLengthCase{SQL_DOUBLE, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 8, NO_ERROR},
        OctetLengthCase{SQL_FLOAT, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 8, NO_ERROR},
        OctetLengthCase{SQL_TYPE_DATE, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 6, NO_ERROR},
        OctetLengthCase{SQL_TYPE_TIME, SE_OP_UNION, 0, -1, 0, 0, ENC_UTF8, 6, NO_ERROR},
        OctetLengthCase{SQL_TYPE_TIMESTAMP, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 16, NO_ERROR},
        OctetLengthCase{SQL_GUID, SE_OP_UNION, 0, -1, 0, 0, ENC_UTF8, 16, NO_ERROR},
        OctetLengthCase{SQL_INTERVAL_DAY_TO_SECOND, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 34, NO_ERROR},
        OctetLengthCase{SQL_INTERVAL_YEAR, SE_OP_UNION, 0, -1, 0, 0, ENC_UTF8, 34, NO_ERROR},
        OctetLengthCase{SQL_BIT, SE_OP_UNION, 0, -1, 0, 0, ENC_UTF8, 1, NO_ERROR},
        OctetLengthCase{SQL_TINYINT, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 1, NO_ERROR},
        OctetLengthCase{SQL_BIGINT, SE_OP_PLUS, 0, -1, 0, 0, ENC_UTF8, 20, NO_ERROR},
        OctetLengthCase{SQL_VARBINARY, SE_OP_UNION, 0, -1, 10, 30, ENC_UTF8, 30, NO_ERROR},
        OctetLengthCase{SQL_BINARY, SE_OP_PLUS, 0, -1, 10, 30, ENC_UTF8, 40, NO_ERROR}));

TEST_F(AEMetadataUtilsTest, OctetLengthOfTypeOutsideTableIsInvalidSqlDataType)
{
    AutoPtr<SqlTypeMetadata> type = Type(SQL_INTEGER);
    type->SetSqlType(999);
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&] { AEMetadataUtils::CalcOctetLength(SE_OP_PLUS, 0, type.Get(), type.Get(), type.Get()); });
    EXPECT_EQ("InvalidSqlDataType", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"UNKNOWN", "AETree/AEMetadataUtils"}),
              ErrorExpect::WithoutLine(raised));
}

// One operand of a comparison: its type, precision, scale, length, sign, and whether it is a
// character-string literal.
struct Operand
{
    korva_int16 m_sqlType;
    korva_int16 m_precision;
    korva_int16 m_scale;
    korva_int32 m_length;
    bool m_isUnsigned;
    bool m_isLiteral;
};

struct CoercionCase
{
    Operand m_left;
    Operand m_right;
    korva_int16 m_sqlType;
    korva_int16 m_precision;
    korva_int16 m_scale;
    korva_uint32 m_length;
    bool m_isUnsigned;
    const char* m_error;
};

AutoPtr<SqlTypeMetadata> Make(const Operand& in_operand)
{
    return Type(in_operand.m_sqlType, in_operand.m_precision, in_operand.m_scale, in_operand.m_length,
                in_operand.m_isUnsigned);
}

class AEComparisonCoercionTest : public TypeWorldParamTest<CoercionCase>
{
};

TEST_P(AEComparisonCoercionTest, CommonTypeOfComparedValues)
{
    const CoercionCase& c = GetParam();
    AutoPtr<SqlTypeMetadata> left = Make(c.m_left);
    AutoPtr<SqlTypeMetadata> right = Make(c.m_right);
    AutoPtr<SqlTypeMetadata> result;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            result = AEMetadataUtils::CoerceComparisonType(*left, *right, c.m_left.m_isLiteral,
                                                           c.m_right.m_isLiteral);
        });
    ASSERT_EQ(c.m_error, raised.m_key);
    if (std::string(NO_ERROR) != c.m_error)
    {
        return;
    }
    EXPECT_EQ(c.m_sqlType, result->GetSqlType());
    EXPECT_EQ(c.m_precision, result->GetPrecision());
    EXPECT_EQ(c.m_scale, result->GetScale());
    EXPECT_EQ(c.m_length, result->GetLengthOrIntervalPrecision());
    EXPECT_EQ(c.m_isUnsigned, result->IsUnsigned());
}

// Operand shorthands: a column of the type with its precision, scale and length, and a string literal.
Operand Col(korva_int16 in_sqlType, korva_int16 in_precision = -1, korva_int16 in_scale = -1,
            korva_int32 in_length = -1, bool in_isUnsigned = false)
{
    return Operand{in_sqlType, in_precision, in_scale, in_length, in_isUnsigned, false};
}

Operand Literal(korva_int32 in_length)
{
    return Operand{SQL_VARCHAR, -1, -1, in_length, false, true};
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, AEComparisonCoercionTest,
    ::testing::Values(
        // An exact common type keeps each side's integer digits and the larger scale; past the
        // largest precision (74) places give way, never integer digits.
        CoercionCase{Col(SQL_DECIMAL, 40, 0), Col(SQL_DECIMAL, 10, 0), SQL_DECIMAL, 40, 0, 38, false,
                     NO_ERROR},
        CoercionCase{Col(SQL_DECIMAL, 10, 4), Col(SQL_INTEGER), SQL_DECIMAL, 14, 4, 38, false, NO_ERROR},
        CoercionCase{Col(SQL_DECIMAL, 47, 37), Col(SQL_DECIMAL, 38, 0), SQL_DECIMAL, 74, 36, 38, false,
                     NO_ERROR},
        CoercionCase{Col(SQL_DECIMAL, 47, 37), Col(SQL_DECIMAL, 8, 2), SQL_DECIMAL, 47, 37, 38, false,
                     NO_ERROR},
        CoercionCase{Col(SQL_BIGINT), Col(SQL_DECIMAL, 20, 18), SQL_DECIMAL, 37, 18, 38, false, NO_ERROR},
        CoercionCase{Col(SQL_DOUBLE, 60), Col(SQL_DOUBLE, 40), SQL_DOUBLE, 60, 0, 53, false, NO_ERROR},
        // BIGINT compared with DOUBLE in double precision.
        CoercionCase{Col(SQL_BIGINT), Col(SQL_DOUBLE), SQL_DOUBLE, 53, 0, 53, false, NO_ERROR},
        CoercionCase{Col(SQL_INTEGER, -1, -1, -1, true), Col(SQL_INTEGER, -1, -1, -1, true), SQL_INTEGER, 10,
                     0, 10, true, NO_ERROR},
        CoercionCase{Col(SQL_INTEGER, -1, -1, -1, true), Col(SQL_INTEGER), SQL_BIGINT, 10, 0, 10, false,
                     NO_ERROR},
        // A string literal takes the other value's type, in the ODBC 3 code; character metadata is
        // unsigned, so an unsigned integer compared with a literal stays unsigned.
        CoercionCase{Literal(10), Col(SQL_TYPE_DATE), SQL_TYPE_DATE, 1, 0, 10, true, NO_ERROR},
        CoercionCase{Col(SQL_DATE), Literal(10), SQL_TYPE_DATE, 1, 0, 10, true, NO_ERROR},
        CoercionCase{Literal(1), Col(SQL_INTEGER, -1, -1, -1, true), SQL_INTEGER, 10, 0, 10, true, NO_ERROR},
        CoercionCase{Literal(3), Literal(5), SQL_VARCHAR, 1, 0, 5, true, NO_ERROR},
        CoercionCase{Col(SQL_VARCHAR, -1, -1, 20), Col(SQL_INTEGER), SQL_INTEGER, 10, 0, 20, false, NO_ERROR},
        // Time and interval types keep at most 9 digits whatever the other operand brings.
        CoercionCase{Col(SQL_INTEGER), Col(SQL_TYPE_TIMESTAMP), SQL_TYPE_TIMESTAMP, 9, 0, 26, true, NO_ERROR},
        CoercionCase{Col(SQL_VARCHAR, -1, -1, 255), Col(SQL_INTERVAL_DAY, -1, -1, 2), SQL_INTERVAL_DAY, 1, 0,
                     9, true, NO_ERROR},
        CoercionCase{Col(SQL_INTERVAL_DAY_TO_SECOND, 3, -1, 4), Col(SQL_INTERVAL_HOUR, 0, -1, 6),
                     SQL_INTERVAL_DAY_TO_SECOND, 3, 0, 6, true, NO_ERROR},
        CoercionCase{Literal(4), Col(SQL_BINARY), 0, 0, 0, 0, false, "CompareBinaryTypesNotSupported"},
        CoercionCase{Col(SQL_VARBINARY), Col(SQL_VARCHAR), 0, 0, 0, 0, false,
                     "IncompatibleBinaryOperandTypes"},
        CoercionCase{Col(SQL_INTERVAL_DAY), Col(SQL_INTEGER), 0, 0, 0, 0, false,
                     "IncompatibleBinaryOperandTypes"}));

struct UnionCase
{
    Operand m_left;
    Operand m_right;
    korva_int16 m_sqlType;
    korva_int16 m_precision;
    korva_int16 m_scale;
    korva_uint32 m_length;
    korva_uint32 m_octetLength;
    const char* m_error;
};

class AEUnionCoercionTest : public TypeWorldParamTest<UnionCase>
{
};

TEST_P(AEUnionCoercionTest, CommonTypeOfUnionColumns)
{
    const UnionCase& c = GetParam();
    AutoPtr<SqlTypeMetadata> left = Make(c.m_left);
    AutoPtr<SqlTypeMetadata> right = Make(c.m_right);
    AutoPtr<SqlTypeMetadata> result;
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { result = AEMetadataUtils::CoerceUnionType(*left, *right); });
    ASSERT_EQ(c.m_error, raised.m_key);
    if (std::string(NO_ERROR) != c.m_error)
    {
        EXPECT_EQ("union", raised.m_params.back());
        return;
    }
    EXPECT_EQ(c.m_sqlType, result->GetSqlType());
    EXPECT_EQ(c.m_precision, result->GetPrecision());
    EXPECT_EQ(c.m_scale, result->GetScale());
    EXPECT_EQ(c.m_length, result->GetLengthOrIntervalPrecision());
    EXPECT_EQ(c.m_octetLength, result->GetOctetLength());
    EXPECT_FALSE(result->IsUnsigned() && (SQL_BIGINT == result->GetSqlType()));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, AEUnionCoercionTest,
    ::testing::Values(
        UnionCase{Col(SQL_DECIMAL, 10, 2), Col(SQL_DECIMAL, 8, 4), SQL_DECIMAL, 12, 4, 20, 14, NO_ERROR},
        UnionCase{Col(SQL_NUMERIC, 10, 2), Col(SQL_NUMERIC, 5, 1), SQL_NUMERIC, 10, 2, 10, 12, NO_ERROR},
        UnionCase{Col(SQL_INTEGER), Col(SQL_NUMERIC, 12, 3), SQL_NUMERIC, 13, 3, 10, 15, NO_ERROR},
        UnionCase{Col(SQL_VARCHAR, -1, -1, 10), Col(SQL_VARCHAR, -1, -1, 20), SQL_VARCHAR, 1, 0, 20, 80,
                  NO_ERROR},
        UnionCase{Col(SQL_CHAR, -1, -1, 300), Col(SQL_CHAR, -1, -1, 10), SQL_LONGVARCHAR, 1, 0, 300, 1200,
                  NO_ERROR},
        UnionCase{Col(SQL_CHAR, -1, -1, 255), Col(SQL_CHAR, -1, -1, 10), SQL_VARCHAR, 1, 0, 255, 1020,
                  NO_ERROR},
        UnionCase{Col(SQL_BINARY, -1, -1, 10), Col(SQL_VARBINARY, -1, -1, 300), SQL_VARBINARY, 1, 0, 300, 0,
                  NO_ERROR},
        UnionCase{Col(SQL_BIGINT, -1, -1, -1, true), Col(SQL_BIGINT, -1, -1, -1, true), SQL_BIGINT, 19, 0, 19,
                  20, NO_ERROR},
        UnionCase{Col(SQL_BIGINT), Col(SQL_INTEGER), SQL_BIGINT, 19, 0, 20, 20, NO_ERROR},
        UnionCase{Col(SQL_INTERVAL_DAY, 0, -1, 2), Col(SQL_INTERVAL_HOUR, 0, -1, 5), SQL_INTERVAL_DAY_TO_HOUR,
                  0, 0, 5, 34, NO_ERROR},
        UnionCase{Col(SQL_TIMESTAMP), Col(SQL_TYPE_DATE), SQL_TYPE_TIMESTAMP, 6, 0, 16, 16, NO_ERROR},
        UnionCase{Col(SQL_BIT), Col(SQL_TINYINT), 0, 0, 0, 0, 0, "IncompatibleBinaryOperandTypes"}));

// Column descriptions with the nullable, searchable and updatable values given.
DSIColumnMetadata Column(int in_nullable, int in_searchable, int in_updatable, bool in_caseSensitive = false,
                         bool in_autoUnique = false)
{
    DSIColumnMetadata column;
    column.m_nullable = static_cast<Korva::DSI::DSINullable>(in_nullable);
    column.m_searchable = static_cast<Korva::DSI::DSISearchable>(in_searchable);
    column.m_updatable = static_cast<Korva::DSI::DSIUpdatable>(in_updatable);
    column.m_caseSensitive = in_caseSensitive;
    column.m_autoUnique = in_autoUnique;
    return column;
}

struct ColumnCase
{
    int m_left[3];
    int m_right[3];
    int m_result[3];
};

class AEColumnCoercionTest : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P(AEColumnCoercionTest, NullableSearchableUpdatable)
{
    const ColumnCase& c = GetParam();
    for (bool swapped : {false, true})
    {
        DSIColumnMetadata left = Column(c.m_left[0], c.m_left[1], c.m_left[2]);
        DSIColumnMetadata right = Column(c.m_right[0], c.m_right[1], c.m_right[2]);
        if (swapped)
        {
            std::swap(left, right);
        }
        DSIColumnMetadata result;
        AEMetadataUtils::CoerceColumnMetadata(SE_OP_PLUS, SQL_INTEGER, true, left, right, result);
        EXPECT_EQ(c.m_result[0], result.m_nullable);
        EXPECT_EQ(c.m_result[1], result.m_searchable);
        EXPECT_EQ(c.m_result[2], result.m_updatable);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AEColumnCoercionTest,
                         ::testing::Values(ColumnCase{{0, 3, 1}, {0, 3, 1}, {0, 3, 1}},
                                           ColumnCase{{1, 0, 0}, {2, 3, 2}, {1, 0, 0}},
                                           ColumnCase{{2, 1, 2}, {0, 2, 1}, {2, 1, 2}},
                                           ColumnCase{{0, 2, 1}, {0, 3, 2}, {0, 2, 2}},
                                           ColumnCase{{0, 2, 1}, {0, 1, 1}, {0, 1, 1}}));

TEST_F(AEMetadataUtilsTest, ColumnCoercionMayWriteIntoItsLeftOperand)
{
    DSIColumnMetadata left = Column(0, 3, 1, false, true);
    DSIColumnMetadata right = Column(1, 2, 2, true, false);
    left.m_collatingCoercibility = 0;
    right.m_collatingCoercibility = 2;
    right.m_collatingSequence.m_language = "fi";
    AEMetadataUtils::CoerceColumnMetadata(SE_OP_PLUS, SQL_VARCHAR, true, left, right, left);
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, left.m_nullable);
    EXPECT_EQ(Korva::DSI::DSI_PRED_BASIC, left.m_searchable);
    EXPECT_EQ(Korva::DSI::DSI_READWRITE_UNKNOWN, left.m_updatable);
    EXPECT_TRUE(left.m_caseSensitive);
    EXPECT_TRUE(left.m_autoUnique);
    EXPECT_EQ(2, left.m_collatingCoercibility);
    EXPECT_EQ("fi", left.m_collatingSequence.m_language);
}

// One cell of the collation table: the result's coercibility and where its sequence comes from
// ('L' left, 'R' right, '-' unchanged), for a concatenation and a comparison.
struct CollationCase
{
    int m_left;
    int m_right;
    bool m_isSameSequence;
    int m_coercibility;
    char m_source;
    const char* m_concatError;
    const char* m_compareError;
};

class AECollationTest : public ::testing::TestWithParam<CollationCase>
{
};

TEST_P(AECollationTest, CoercibilityAndSequence)
{
    const CollationCase& c = GetParam();
    DSIColumnMetadata left;
    DSIColumnMetadata right;
    left.m_collatingCoercibility = c.m_left;
    right.m_collatingCoercibility = c.m_right;
    left.m_collatingSequence.m_country = "FI";
    right.m_collatingSequence.m_country = c.m_isSameSequence ? "FI" : "SE";
    for (SEOperatorID op : {SE_OP_PLUS, SE_OP_COMPARISON})
    {
        const char* error = (SE_OP_PLUS == op) ? c.m_concatError : c.m_compareError;
        DSIColumnMetadata result;
        result.m_collatingSequence.m_country = "unchanged";
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { AEMetadataUtils::CoerceCollatingSequence(op, left, right, result); });
        ASSERT_EQ(error, raised.m_key) << op;
        if (std::string(NO_ERROR) != error)
        {
            EXPECT_EQ(37, raised.m_state);
            EXPECT_TRUE(raised.m_params.empty());
            continue;
        }
        EXPECT_EQ(c.m_coercibility, result.m_collatingCoercibility) << op;
        const char* expected =
            ('L' == c.m_source)
                ? "FI"
                : (('R' == c.m_source) ? right.m_collatingSequence.m_country.c_str() : "unchanged");
        EXPECT_EQ(expected, result.m_collatingSequence.m_country) << op;
    }
}

const char* const CONFLICT = "IncompatibleCollations";

INSTANTIATE_TEST_SUITE_P(Cells, AECollationTest,
                         ::testing::Values(CollationCase{0, 0, false, 0, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{0, 1, false, 1, 'R', NO_ERROR, NO_ERROR},
                                           CollationCase{0, 2, false, 2, 'R', NO_ERROR, NO_ERROR},
                                           CollationCase{0, 3, false, 3, '-', NO_ERROR, CONFLICT},
                                           CollationCase{1, 0, false, 1, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{1, 1, true, 1, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{1, 1, false, 0, '-', CONFLICT, CONFLICT},
                                           CollationCase{1, 2, false, 1, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{1, 3, false, 1, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{2, 0, false, 2, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{2, 1, false, 1, 'R', NO_ERROR, NO_ERROR},
                                           CollationCase{2, 2, true, 2, 'L', NO_ERROR, NO_ERROR},
                                           CollationCase{2, 2, false, 3, '-', NO_ERROR, CONFLICT},
                                           CollationCase{2, 3, false, 3, '-', NO_ERROR, CONFLICT},
                                           CollationCase{3, 0, false, 3, '-', NO_ERROR, CONFLICT},
                                           CollationCase{3, 1, false, 1, 'R', NO_ERROR, NO_ERROR},
                                           CollationCase{3, 2, false, 3, '-', NO_ERROR, CONFLICT},
                                           CollationCase{3, 3, false, 3, '-', NO_ERROR, CONFLICT}));

TEST(AECollationFaultTest, CoercibilityOutsideLevelsIsInvalidArgument)
{
    DSIColumnMetadata left;
    DSIColumnMetadata right;
    left.m_collatingCoercibility = 4;
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { AEMetadataUtils::CoerceCollatingSequence(SE_OP_PLUS, left, right, right); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
}

struct PredicateCase
{
    korva_int16 m_left;
    korva_int16 m_right;
    PSNonTerminalType m_predicate;
    const char* m_error;
};

class AEPredicateOperandsTest : public TypeWorldParamTest<PredicateCase>
{
};

TEST_P(AEPredicateOperandsTest, ChecksOperandTypes)
{
    const PredicateCase& c = GetParam();
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { AESemantics::ValidatePredicateOperands(c.m_left, c.m_right, c.m_predicate); });
    EXPECT_EQ(c.m_error, raised.m_key);
}

const PSNonTerminalType NOT_LIKE = static_cast<PSNonTerminalType>(143);

INSTANTIATE_TEST_SUITE_P(
    Kinds, AEPredicateOperandsTest,
    ::testing::Values(PredicateCase{SQL_VARCHAR, SQL_WCHAR, PS_NT_LIKE, NO_ERROR},
                      PredicateCase{SQL_VARCHAR, SQL_INTEGER, PS_NT_LIKE, "LikePredicateRequiresCharTypes"},
                      PredicateCase{SQL_BINARY, SQL_CHAR, PS_NT_LIKE, "LikePredicateRequiresCharTypes"},
                      PredicateCase{SQL_INTEGER, SQL_VARCHAR, NOT_LIKE, NO_ERROR},
                      PredicateCase{SQL_INTEGER, SQL_LONGVARBINARY, NOT_LIKE,
                                    "CompareBinaryTypesNotSupported"},
                      PredicateCase{SQL_VARBINARY, SQL_INTEGER, NOT_LIKE, "CompareBinaryTypesNotSupported"}));
} // namespace
} // namespace ZEVO_UNITY_ID
