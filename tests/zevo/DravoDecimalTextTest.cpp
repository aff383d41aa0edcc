// Decimal text from the server handed on as it is when the application asks for text: only text
// that is exactly what the driver prints for the value, everything else takes the converting road.
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "zevo/DataEngine/DravoResultSetBase.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ZEVO_UNITY_ID
{
namespace
{
struct DecimalTextCase
{
    const char* m_text;
    korva_int32 m_maxScale;
    bool m_isHandedOn;
    korva_int32 m_maxIntegerDigits = INT32_MAX;
};

const DecimalTextCase DECIMAL_TEXT_CASES[] = {
    {"0", 10, true},
    {"7", 10, true},
    {"12", 10, true},
    {"-12", 10, true},
    {"1.50", 10, true},
    {"10.05", 10, true},
    {"-3.5", 10, true},
    // Below 1 the driver prints no 0 before the point.
    {"0.05", 10, false},
    {"-0.5", 10, false},
    {"123456789012345678.1234567890", 10, true},
    {"99999999999999999999999999999999999999", 10, true},
    {"999999999999999999999999999999999999999", 10, false},
    {"1.2345678901", 10, true},
    {"1.23456789012", 10, false},
    {"1.25", 1, false},
    {"0.00", 10, false},
    {"-0", 10, false},
    {"-0.00", 10, false},
    {"007", 10, false},
    {"00.5", 10, false},
    {".5", 10, false},
    {"1.", 10, false},
    {"+1", 10, false},
    {"1e5", 10, false},
    {"1E-2", 10, false},
    {"1 ", 10, false},
    {" 1", 10, false},
    {"-", 10, false},
    {"", 10, false},
    {"1,5", 10, false},
    // The column's shape: integer digits up to its precision less its scale, and no scale at all.
    {"123", 10, true, 3},
    {"123", 10, false, 2},
    {"-12.5", 1, true, 2},
    {"-12.5", 1, false, 1},
    {"0", 0, true, 1},
    {"0", 10, false, 0},
    {"5", 0, true},
    {"5", -1, false},
    {"1.5", 0, false},
    // 38 digits in all, with a fraction.
    {"123456789012345678901234567890.12345678", 10, true},
    {"123456789012345678901234567890.123456789", 10, false},
};
} // namespace

TEST(DravoDecimalTextTest, OnlyTheDriversOwnPrintedFormIsHandedOn)
{
    for (const DecimalTextCase& c : DECIMAL_TEXT_CASES)
    {
        const std::string text = c.m_text;
        EXPECT_EQ(c.m_isHandedOn, Korva::Dravo::DravoResultSetBase::IsPrintedDecimalText(
                                      text.data(), static_cast<korva_uint32>(text.size()), c.m_maxScale,
                                      c.m_maxIntegerDigits))
            << "\"" << text << "\" scale " << c.m_maxScale << " integer digits " << c.m_maxIntegerDigits;
        if (!c.m_isHandedOn)
        {
            continue;
        }
        // Handed on only when the converting road would print the same text.
        Korva::Support::TDWExactNumericType value;
        value.Set(text.data(), static_cast<unsigned int>(text.size()), true);
        korva_int32 fraction = 0;
        EXPECT_EQ(text, Korva::Support::ExactNumScaling::Text(value, true, fraction)) << "\"" << text << "\"";
    }
}
} // namespace ZEVO_UNITY_ID
