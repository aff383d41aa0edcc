/*
 * Represents a literal and derives its SQL type, precision and scale from its text. The
 * constructor strips the quotes, GetSqlTypeForLiteral picks a type, and the three-argument
 * UpdateSqlType builds the metadata. FitToTarget and TypeAsSignedInteger can retype the literal
 * later through the same path, while the stored text stays unchanged. Retyping may also change the
 * literal kind, so kind, SQL type and metadata must be changed together.
 */
#include "SQLEngine/AETree/Value/AELiteral.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/EncodingInfo.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <string>

namespace Korva
{
namespace SQLEngine
{
namespace
{
using Support::korva_wstring;

const char* const SOURCE_PATH = "AETree/Value/AELiteral";

// The most digits the exact-number type reads.
const char* const MAX_EXACT_DIGITS = "74";

// Above this many significant digits a number is typed DOUBLE.
const korva_uint16 MAX_DECIMAL_PRECISION = 38;

// A value up to the first limit is typed SMALLINT, up to the second INTEGER: one size above the
// smallest type that holds it, so arithmetic on literals has room.
const unsigned long long UNSIGNED_SMALLINT_LIMIT = 255;
// The limits depend on signedness: 200 is SMALLINT when unsigned but INTEGER when signed, and
// 40000 is INTEGER when unsigned but BIGINT when signed.
const unsigned long long UNSIGNED_INTEGER_LIMIT = 65535;
const unsigned long long SIGNED_SMALLINT_LIMIT = 127;
const unsigned long long SIGNED_INTEGER_LIMIT = 32767;

// Zero with a point and an exponent ("0.0E0", "-00.E3"): digits all 0, one point, an exponent.
bool IsZeroTheExactParserRefuses(const korva_wstring& in_text)
{
    const std::string text = in_text.GetAsUTF8();
    // Steps over one leading sign, so the digit check below starts at the number itself.
    std::string::size_type at = ((0 < text.size()) && (('-' == text[0]) || ('+' == text[0]))) ? 1 : 0;
    const std::string::size_type mark = text.find_first_of("eE", at);
    // The last condition also guarantees that a character follows the exponent mark, which the
    // sign test after the loop reads.
    if ((std::string::npos == mark) || (std::string::npos == text.find('.', at)) || (mark + 1 == text.size()))
    {
        return false;
    }
    bool point = false;
    bool digit = false;
    // Walks the part before the exponent. For "-0.0E+3" it covers "0.0" and accepts it; "0.1E0"
    // stops at the 1 and is left to the exact parser.
    for (; at < mark; ++at)
    {
        if ('0' == text[at])
        {
            digit = true;
        }
        else if (('.' == text[at]) && !point)
        {
            point = true;
        }
        else
        {
            return false;
        }
    }
    at = mark + 1;
    if (('-' == text[at]) || ('+' == text[at]))
    {
        ++at;
    }
    // At least one digit must follow the optional sign, so "0.0E+" is not accepted.
    if ((at == text.size()) || (std::string::npos != text.find_first_not_of("0123456789", at)))
    {
        return false;
    }
    // False for ".E3", which has a point but no digit.
    return digit;
}

// Precision and scale of an exact number's text; "MaxPrecisionExceeded" when the parser refuses it.
void ReadExactNumber(const korva_wstring& in_text, korva_int16& out_precision, korva_int16& out_scale)
{
    // The parser's own exception is turned into an SQL error that carries the literal's text and
    // the digit limit.
    Support::TDWExactNumericType number;
    try
    {
        number.Set(in_text, true);
    }
    catch (const Support::SupportException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_MAX_PRECISION_EXCEEDED),
                                  {in_text, korva_wstring(MAX_EXACT_DIGITS)});
    }
    out_precision = static_cast<korva_int16>(number.GetPrecision());
    // A negative exponent counts the fraction digits: 1.25 is 125 with exponent -2, which gives
    // scale 2. Whole numbers have scale 0.
    out_scale = (number.exponent < 0) ? static_cast<korva_int16>(-number.exponent) : 0;
}

// The characters after the last "." of the text without trailing white space; 0 without a ".".
korva_int16 DigitsAfterLastDot(const korva_wstring& in_text)
{
    // Trailing white space must go first or it would be counted: "12:30:45.120 " gives 3, not 4.
    std::string text = in_text.GetAsUTF8();
    const std::string::size_type end = text.find_last_not_of(" \t\r\n");
    text = (std::string::npos == end) ? std::string() : text.substr(0, end + 1);
    const std::string::size_type dot = text.rfind('.');
    if (std::string::npos == dot)
    {
        return 0;
    }
    return static_cast<korva_int16>(text.size() - dot - 1);
}

// Returns null for a kind without a log text, which GetLogString turns into InvalidArgument.
const char* KindText(PSLiteralType in_literalType, bool in_isUnsigned)
{
    switch (in_literalType)
    {
    case PS_LITERAL_APPROXNUM:
        return "Approximate Numeric Literal";
    case PS_LITERAL_BINARY:
        return "Binary Literal";
    case PS_LITERAL_CHARSTR:
        return "Character String Literal";
    case PS_LITERAL_DATATYPE:
        return "SQL Data Type Keyword Literal";
    case PS_LITERAL_DATE:
        return "Date Literal";
    case PS_LITERAL_DECIMAL:
        return "Decimal Numeric Literal";
    case PS_LITERAL_TIME:
        return "Time Literal";
    case PS_LITERAL_TIMESTAMP:
        return "Date Time Literal";
    case PS_LITERAL_USINT:
        return in_isUnsigned ? "Unsigned Integer Literal" : "Signed Integer Literal";
    default:
        return nullptr;
    }
}

bool IsSupported(korva_int16 in_sqlType)
{
    // Asks the shared type table, so the type chosen for an integer literal depends on which
    // integer types are supported.
    return Support::TypeConversionInfo::s_instance.IsSupportedSQLType(in_sqlType);
}

// The number types between which a literal is fitted to its target column.
bool IsFittableNumber(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return true;
    default:
        return false;
    }
}
} // namespace

AELiteral::AELiteral(PSLiteralType in_literalType, const korva_wstring& in_text, bool in_isWide,
                     bool in_isUnsigned)
    : m_literalType(in_literalType), m_literalValue(in_text), m_sqlType(0), m_isUnsigned(in_isUnsigned)
{
    // Looks at the text as it was passed in, before the quotes are stripped below.
    if (0 == in_text.GetLength())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_literalValue = AEUtils::StripCharFromEnds(in_text, korva_wstring("'"));
    korva_int16 precision = 0;
    korva_int16 scale = 0;
    // Must follow the stripping, because the date, time and number parsers read the bare text.
    const korva_int16 sqlType =
        GetSqlTypeForLiteral(m_literalType, m_literalValue, precision, scale, in_isWide, m_isUnsigned);
    // The three-argument form is used because precision and scale are already known and need not
    // be read from the text again.
    UpdateSqlType(sqlType, scale, precision);
    // A constant yields to the collation of whatever it meets.
    GetOwnColumnMetadata().m_collatingCoercibility = 0;
}

AELiteral::AELiteral(const AELiteral& in_other)
    : AETerminalExprT(in_other), m_literalType(in_other.m_literalType),
      m_literalValue(in_other.m_literalValue), m_sqlType(in_other.m_sqlType),
      m_isUnsigned(in_other.m_isUnsigned)
{
}

AELiteral::~AELiteral() {}

void AELiteral::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitLiteral(this);
}

AELiteral* AELiteral::Clone() const
{
    return new AELiteral(*this);
}

korva_wstring AELiteral::GetLogString() const
{
    const char* kind = KindText(m_literalType, m_isUnsigned);
    if (nullptr == kind)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    return korva_wstring("AELiteral: ") + m_literalValue + korva_wstring("; ") + korva_wstring(kind);
}

// Compares kind and written text, not value, so the decimals 1.0 and 1.00 are unequal.
bool AELiteral::IsEqual(const AENode* in_other) const
{
    if (AE_NT_LITERAL != in_other->GetNodeType())
    {
        return false;
    }
    const AELiteral* other = in_other->GetAsValueExpr()->GetAsLiteral();
    if (other->m_literalType != m_literalType)
    {
        return false;
    }
    switch (m_literalType)
    {
    case PS_LITERAL_APPROXNUM:
        // 1E5 and 1e5 are the same number.
        return m_literalValue.IsEqual(other->m_literalValue, false);
    case PS_LITERAL_CHARSTR:
    case PS_LITERAL_DATE:
    case PS_LITERAL_DECIMAL:
    case PS_LITERAL_TIME:
    case PS_LITERAL_TIMESTAMP:
    case PS_LITERAL_USINT:
        return m_literalValue == other->m_literalValue;
    // Kinds without a case above compare as unequal even when their texts match.
    default:
        return false;
    }
}

// The unit depends on the kind: digits for approximate and decimal numbers, bytes for integers,
// and the metadata's length for strings, binary values, dates and times.
korva_uint32 AELiteral::GetColumnSize()
{
    switch (m_literalType)
    {
    case PS_LITERAL_APPROXNUM:
    case PS_LITERAL_DECIMAL:
        return static_cast<korva_uint32>(GetOwnMetadata()->GetPrecision());
    case PS_LITERAL_DATATYPE:
        return static_cast<korva_uint32>(m_literalValue.GetLength());
    case PS_LITERAL_USINT:
        // Uses the current SQL type rather than the value, so 5 typed as SMALLINT reports 2 and,
        // once retyped as INTEGER, reports 4.
        switch (m_sqlType)
        {
        case SQL_TINYINT:
            return 1;
        case SQL_SMALLINT:
            return 2;
        case SQL_INTEGER:
            return 4;
        case SQL_BIGINT:
            return 8;
        default:
            PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
        }
    case PS_LITERAL_BINARY:
    case PS_LITERAL_CHARSTR:
    case PS_LITERAL_DATE:
    case PS_LITERAL_TIME:
    case PS_LITERAL_TIMESTAMP:
        return GetOwnMetadata()->GetLengthOrIntervalPrecision();
    default:
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

// Chooses the type from the literal's kind and text without touching the metadata. Precision and
// scale stay 0 unless a case below sets them.
korva_int16 AELiteral::GetSqlTypeForLiteral(PSLiteralType in_literalType, const korva_wstring& in_text,
                                            korva_int16& out_precision, korva_int16& out_scale,
                                            bool in_isWide, bool in_isUnsigned)
{
    out_precision = 0;
    out_scale = 0;
    switch (in_literalType)
    {
    case PS_LITERAL_APPROXNUM:
        // The exact parser refuses a zero written with fraction zeros and an exponent (0.0E0), which
        // is still a number: such a literal keeps the approximate type it was written in.
        if (IsZeroTheExactParserRefuses(in_text))
        {
            return SQL_DOUBLE;
        }
        // Other approximate literals are read exactly like decimals, so one written with an
        // exponent is still typed DECIMAL if its digits fit.
        [[fallthrough]];
    case PS_LITERAL_DECIMAL:
        ReadExactNumber(in_text, out_precision, out_scale);
        // A number of 38 digits stays DECIMAL; one of 39 digits becomes DOUBLE.
        return (MAX_DECIMAL_PRECISION < out_precision) ? SQL_DOUBLE : SQL_DECIMAL;
    case PS_LITERAL_BINARY:
        return SQL_LONGVARBINARY;
    case PS_LITERAL_CHARSTR:
        return in_isWide ? SQL_WCHAR : SQL_CHAR;
    case PS_LITERAL_DATATYPE:
        return SQL_CHAR;
    case PS_LITERAL_DATE:
        // The date is built and dropped; nothing read from it reaches the type.
        Support::TDWDate(in_text, true);
        return SQL_TYPE_DATE;
    case PS_LITERAL_TIME:
        // A zero fraction counts as none: "12:30:45.000" gets precision 0, while "12:30:45.120"
        // gets 3.
        if (0 != Support::TDWTime(in_text, true).Fraction)
        {
            out_precision = DigitsAfterLastDot(in_text);
        }
        return SQL_TYPE_TIME;
    case PS_LITERAL_TIMESTAMP:
        // The same rule as for a time: the digits are counted only when the fraction is not zero.
        if (0 != Support::TDWTimestamp(in_text, true).Fraction)
        {
            out_precision = DigitsAfterLastDot(in_text);
        }
        return SQL_TYPE_TIMESTAMP;
    case PS_LITERAL_USINT:
    {
        const unsigned long long value = Support::NumberConverter::ConvertWStringToUInt64(in_text, true);
        const unsigned long long smallLimit = in_isUnsigned ? UNSIGNED_SMALLINT_LIMIT : SIGNED_SMALLINT_LIMIT;
        const unsigned long long integerLimit = in_isUnsigned ? UNSIGNED_INTEGER_LIMIT : SIGNED_INTEGER_LIMIT;
        // The smallest candidate is tried first, and an unsupported type is passed over for the
        // next larger one.
        if (IsSupported(SQL_SMALLINT) && (value <= smallLimit))
        {
            return SQL_SMALLINT;
        }
        if (IsSupported(SQL_INTEGER) && (value <= integerLimit))
        {
            return SQL_INTEGER;
        }
        // Used without a support check, as there is no larger integer type to turn to.
        return SQL_BIGINT;
    }
    default:
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

// Retypes a number literal to suit the column it is used with. Equal types and types that are not
// fittable numbers leave it unchanged.
void AELiteral::FitToTarget(const Support::SqlTypeMetadata* in_target)
{
    const Support::SqlTypeMetadata* own = GetMetadata();
    const korva_int16 targetType = in_target->GetSqlType();
    if ((targetType == own->GetSqlType()) || !IsFittableNumber(targetType) ||
        !IsFittableNumber(own->GetSqlType()))
    {
        return;
    }
    // Looked up even for an exact target, so that a pair the table refuses raises.
    const korva_int16 coerced = AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, in_target, own);
    const bool isExactTarget = (SQL_DECIMAL == targetType) || (SQL_NUMERIC == targetType);
    // An exact target's own type is kept, so DECIMAL and NUMERIC are not exchanged; otherwise the
    // table's type is used. The literal 5 against a DECIMAL(10,2) column becomes DECIMAL(1,0),
    // because precision and scale come from its text and not from the target.
    UpdateSqlType(isExactTarget ? targetType : coerced);
}

// Retypes an integer literal as signed INTEGER or BIGINT and returns whether anything changed. 5
// becomes INTEGER, 3000000000 becomes BIGINT, and a value above the BIGINT maximum is left alone.
bool AELiteral::TypeAsSignedInteger()
{
    const Support::SqlTypeMetadata* own = GetOwnMetadata();
    if ((PS_LITERAL_USINT != m_literalType) || (nullptr == own) || !own->IsIntegerType())
    {
        return false;
    }
    unsigned long long value = 0;
    try
    {
        value = Support::NumberConverter::ConvertWStringToUInt64(m_literalValue, true);
    }
    catch (const Support::SupportException&)
    {
        // Text that does not convert leaves the literal as it was instead of raising.
        return false;
    }
    const unsigned long long integerMax = 2147483647ULL;
    const unsigned long long bigintMax = 9223372036854775807ULL;
    if (bigintMax < value)
    {
        return false;
    }
    const korva_int16 sqlType = (value <= integerMax) ? SQL_INTEGER : SQL_BIGINT;
    // An unsigned literal goes on even when the SQL type matches, because its metadata must be
    // rebuilt as signed.
    if (!m_isUnsigned && (sqlType == m_sqlType))
    {
        return false;
    }
    // Cleared before the update, which reads the flag when it creates the metadata.
    m_isUnsigned = false;
    m_sqlType = 0;
    UpdateSqlType(sqlType, 0, 0);
    return true;
}

// Retypes the literal when only the new type is known, reading precision and scale from the text
// again. It does nothing if the type is unchanged.
void AELiteral::UpdateSqlType(korva_int16 in_sqlType)
{
    if (in_sqlType == m_sqlType)
    {
        return;
    }
    korva_int16 precision = 0;
    korva_int16 scale = 0;
    if ((SQL_NUMERIC == in_sqlType) || (SQL_DECIMAL == in_sqlType))
    {
        korva_wstring text(m_literalValue);
        // Trims a copy, so m_literalValue keeps its trailing spaces.
        text.RTrim();
        Support::TDWExactNumericType number(text, true);
        precision = static_cast<korva_int16>(number.GetPrecision());
        scale = (number.exponent < 0) ? static_cast<korva_int16>(-number.exponent) : 0;
    }
    else if ((SQL_TYPE_TIMESTAMP == in_sqlType) || (SQL_TIMESTAMP == in_sqlType))
    {
        // Only the fraction digits matter here; the other overload turns them into the length.
        precision = DigitsAfterLastDot(m_literalValue);
    }
    UpdateSqlType(in_sqlType, scale, precision);
}

// Builds fresh metadata for the given type and sets the matching literal kind, whatever kind was
// parsed. For exact numbers the precision is held between 1 and 38: 38 fraction digits plus an
// integer digit would ask for 39 and get 38.
void AELiteral::UpdateSqlType(korva_int16 in_sqlType, korva_int16 in_scale, korva_int16 in_precision)
{
    Support::AutoPtr<Support::SqlTypeMetadata> metadata(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, m_isUnsigned, Support::TDW_BUFFER_OWNED));
    if (metadata->IsBinaryType() || metadata->IsCharacterType() || metadata->IsWideCharacterType())
    {
        const korva_uint32 length = static_cast<korva_uint32>(m_literalValue.GetLength());
        metadata->SetLengthOrIntervalPrecision(length);
        // The octet length follows the length, so a described column reports the bytes it needs.
        korva_uint32 bytesPerUnit = 1;
        // Length counts code units while octet length counts bytes, so 5 units of a two-byte
        // encoding give 10.
        if (metadata->IsWideCharacterType())
        {
            bytesPerUnit = static_cast<korva_uint32>(
                Support::EncodingInfo::GetNumBytesInCodeUnit(metadata->GetEncoding()));
        }
        metadata->SetOctetLength(length * bytesPerUnit);
        // A data type keyword, typed SQL_CHAR, also becomes a character string literal here.
        m_literalType = metadata->IsBinaryType() ? PS_LITERAL_BINARY : PS_LITERAL_CHARSTR;
    }
    else if (metadata->IsExactNumericType())
    {
        // A literal is described by its text (1.25 is DECIMAL(3,2)), so that what it meets is typed
        // from the digits it has. A fraction keeps its integer digit (0.05 is DECIMAL(3,2)): a
        // negative one is written -0.05, which a client sizing its buffer by DECIMAL(2,2) cuts.
        metadata->SetPrecision(std::clamp<korva_int16>(std::max<korva_int16>(in_precision, in_scale + 1), 1,
                                                       static_cast<korva_int16>(MAX_DECIMAL_PRECISION)));
        metadata->SetScale(in_scale);
        m_literalType = PS_LITERAL_DECIMAL;
    }
    else if (metadata->IsApproximateNumericType())
    {
        metadata->SetScale(in_scale);
        // The precision argument is not used for approximate types; the metadata keeps the one it
        // was created with.
        m_literalType = PS_LITERAL_APPROXNUM;
    }
    else
    {
        switch (in_sqlType)
        {
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            metadata->SetPrecision(in_precision);
            m_literalType = PS_LITERAL_TIMESTAMP;
            // 19 characters hold "YYYY-MM-DD hh:mm:ss"; a fraction adds a point and its digits, so
            // precision 3 gives 23.
            metadata->SetLengthOrIntervalPrecision((0 != in_precision) ? (in_precision + 20) : 19);
            break;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            m_literalType = PS_LITERAL_DATE;
            break;
        case SQL_TYPE_TIME:
        case SQL_TIME:
            metadata->SetPrecision(in_precision);
            m_literalType = PS_LITERAL_TIME;
            // 8 characters hold "hh:mm:ss"; with a point and 3 fraction digits the length is 12.
            metadata->SetLengthOrIntervalPrecision((0 != in_precision) ? (in_precision + 9) : 8);
            break;
        default:
            // A number that was DECIMAL or approximate takes the integer kind here, which
            // GetColumnSize needs to report its size in bytes. Any other type keeps its kind.
            if (metadata->IsIntegerType())
            {
                m_literalType = PS_LITERAL_USINT;
            }
            break;
        }
    }
    // Type and metadata are replaced together at the end, so m_sqlType agrees with the metadata
    // that the getters read.
    m_sqlType = in_sqlType;
    SetOwnMetadata(metadata);
}

} // namespace SQLEngine
} // namespace Korva
