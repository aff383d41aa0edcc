// The record a converter returns for anything but a clean conversion. Made with new by
// the converter and deleted by whoever receives it; passed on by pointer only.
#ifndef KORVA_SUPPORT_CONVERSIONRESULT_H
#define KORVA_SUPPORT_CONVERSIONRESULT_H

#include "support/KorvaTypes.h"
#include "support/SQLState.h"
#include "support/TypedDataWrapper/TypeConversionFractionalTruncationSpecifier.h"
#include "support/TypedDataWrapper/TypeConversionOverflowSpecifier.h"
#include "support/TypedDataWrapper/TypeConversionResult.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class ConversionResult
{
public:
    // Component 3, flag false, both specifiers unspecified, no custom SQLSTATE.
    ConversionResult(const korva_wstring& in_msgKey, TypeConversionResult in_code);

    ~ConversionResult();

    ConversionResult(const ConversionResult&) = delete;
    ConversionResult& operator=(const ConversionResult&) = delete;

    // Code 5, "NumericValOutOfRange".
    static ConversionResult* NUMERIC_OUT_OF_RANGE_CONV_RESULT(TypeConversionOverflowSpecifier in_specifier);

    // Code 9, "FractionalTrunc".
    static ConversionResult*
    FRACTIONAL_TRUNCATION_CONV_RESULT(TypeConversionFractionalTruncationSpecifier in_specifier);

    // Code 10, "IntervalFieldOverflow".
    static ConversionResult*
    INTERVAL_FIELD_OVERFLOW_CONV_RESULT(TypeConversionOverflowSpecifier in_specifier);

    // Code 11, "InvalidCharValForCast".
    static ConversionResult* INVALID_CHAR_VAL_FOR_CAST();

    const korva_wstring& GetMessageKey() const { return m_msgKey; }

    bool GetFlag() const { return m_flag; }

    korva_int32 GetComponentId() const { return m_componentId; }

    TypeConversionResult GetConversionResult() const { return m_code; }

    TypeConversionOverflowSpecifier GetOverflowSpecifier() const { return m_overflowSpecifier; }
    void SetOverflowSpecifier(TypeConversionOverflowSpecifier in_specifier)
    {
        m_overflowSpecifier = in_specifier;
    }

    TypeConversionFractionalTruncationSpecifier GetFractionalTruncationSpecifier() const
    {
        return m_fracTruncSpecifier;
    }
    void SetFractionalTruncationSpecifier(TypeConversionFractionalTruncationSpecifier in_specifier)
    {
        m_fracTruncSpecifier = in_specifier;
    }

    // Read only with code 13.
    const SQLState& GetCustomSqlState() const { return m_customState; }
    void SetCustomSqlState(const SQLState& in_state) { m_customState = in_state; }

private:
    korva_wstring m_msgKey;
    bool m_flag;
    korva_int32 m_componentId;
    TypeConversionResult m_code;
    TypeConversionOverflowSpecifier m_overflowSpecifier;
    TypeConversionFractionalTruncationSpecifier m_fracTruncSpecifier;
    SQLState m_customState;
};
} // namespace Support
} // namespace Korva

#endif
