// Conversion results: the standard results' fields, and which codes become warnings on the
// listener and which become thrown errors, with their states.
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/ConversionResult.h"

#include "RecordingWarningListener.h"

#include <gtest/gtest.h>

using namespace Korva::Support;

namespace
{
// Pins down the two halves of conversion reporting: the fields of a ConversionResult and what
// CheckConversionResultUnsafe makes of them. A converter's outcome travels as a result object; the
// check turns its code into a warning posted on the listener or into a thrown exception, and
// copies the message key and component id across. The parameterized test covers the ordinary
// codes, and the tests after it cover custom states, codes without a meaning and a missing
// listener.
TEST(ConversionResultFields, NewResultIsUnspecified)
{
    ConversionResult result(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING);
    EXPECT_EQ("StrRightTrunc", result.GetMessageKey().GetAsUTF8());
    EXPECT_FALSE(result.GetFlag());
    EXPECT_EQ(3, result.GetComponentId());
    EXPECT_EQ(CONV_STRING_RIGHT_TRUNCATION_WARNING, result.GetConversionResult());
    EXPECT_EQ(CONV_OVERFLOW_UNSPECIFIED, result.GetOverflowSpecifier());
    EXPECT_EQ(CONV_FRAC_TRUNC_UNSPECIFIED, result.GetFractionalTruncationSpecifier());
    EXPECT_FALSE(result.GetCustomSqlState().IsSet());
}

TEST(ConversionResultFields, StandardResults)
{
    struct
    {
        ConversionResult* result;
        TypeConversionResult code;
        const char* key;
        TypeConversionOverflowSpecifier overflow;
        TypeConversionFractionalTruncationSpecifier fraction;
    } cases[] = {
        {ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL),
         CONV_NUMERIC_OUT_OF_RANGE, "NumericValOutOfRange", CONV_OVERFLOW_TOO_SMALL,
         CONV_FRAC_TRUNC_UNSPECIFIED},
        {ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(CONV_FRAC_TRUNC_ROUNDED_UP),
         CONV_FRACTIONAL_TRUNCATION, "FractionalTrunc", CONV_OVERFLOW_UNSPECIFIED,
         CONV_FRAC_TRUNC_ROUNDED_UP},
        {ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE),
         CONV_INTERVAL_FIELD_OVERFLOW, "IntervalFieldOverflow", CONV_OVERFLOW_TOO_LARGE,
         CONV_FRAC_TRUNC_UNSPECIFIED},
        {ConversionResult::INVALID_CHAR_VAL_FOR_CAST(), CONV_INVALID_CHAR_VALUE_FOR_CAST,
         "InvalidCharValForCast", CONV_OVERFLOW_UNSPECIFIED, CONV_FRAC_TRUNC_UNSPECIFIED},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.code, c.result->GetConversionResult());
        EXPECT_EQ(c.key, c.result->GetMessageKey().GetAsUTF8());
        EXPECT_EQ(3, c.result->GetComponentId());
        EXPECT_FALSE(c.result->GetFlag());
        EXPECT_EQ(c.overflow, c.result->GetOverflowSpecifier());
        EXPECT_EQ(c.fraction, c.result->GetFractionalTruncationSpecifier());
        // The caller owns what the factory functions return. The checks above are EXPECT, which
        // carry on after a failure, so the delete is still reached; an ASSERT there would leak the
        // object.
        delete c.result;
    }
}

struct CodeCase
{
    // Kept as a plain int and cast at the point of use, so the table pins the numeric values that
    // converters hand out and not just the names.
    int code;
    bool isWarning;
    DiagState state;
};

class CheckConversionResult : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(CheckConversionResult, PostsOrThrowsWithItsState)
{
    const CodeCase& c = GetParam();
    // The key is arbitrary on purpose: it has to reach the warning or the exception unchanged,
    // whatever the code.
    ConversionResult result(korva_wstring(L"SomeKey"), static_cast<TypeConversionResult>(c.code));
    RecordingWarningListener listener;
    if (c.isWarning)
    {
        ConversionUtilities::CheckConversionResultUnsafe(&listener, &result);
        // ASSERT, because the lines below index the first warning and would read past the end of
        // an empty list.
        ASSERT_EQ(1u, listener.m_warnings.size());
        EXPECT_EQ(c.state, listener.m_warnings[0].m_state);
        EXPECT_EQ(3, listener.m_warnings[0].m_componentId);
        EXPECT_EQ("SomeKey", listener.m_warnings[0].m_key);
        // The check is given no row or column, so the warning carries -1 for both; the exception
        // below does the same.
        EXPECT_EQ(-1, listener.m_warnings[0].m_row);
        EXPECT_EQ(-1, listener.m_warnings[0].m_column);
        return;
    }
    try
    {
        ConversionUtilities::CheckConversionResultUnsafe(&listener, &result);
        // Reached when the call returns normally. FAIL leaves the test function without throwing,
        // so the handler below does not see it.
        FAIL() << "no error for code " << c.code;
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ(c.state, e.GetStateKey());
        EXPECT_EQ(3, e.GetComponentId());
        EXPECT_EQ("SomeKey", e.GetMessageKeyOrText().GetAsUTF8());
        EXPECT_FALSE(e.HasMessageParams());
        EXPECT_FALSE(e.HasCustomState());
        EXPECT_EQ(-1, e.GetRowNumber());
        EXPECT_EQ(-1, e.GetColumnNumber());
    }
    // An error is reported once, by the exception, and must not be posted on the listener as well.
    EXPECT_TRUE(listener.m_warnings.empty());
}

// Codes 7 and 9 are the two that post, with 01004 and 01S07; the others throw. States are not
// unique: 1 and 2 share 22007, and 0 and 4 share HY000, so a state can't be mapped back to its
// code.
INSTANTIATE_TEST_SUITE_P(EveryCode, CheckConversionResult,
                         ::testing::Values(CodeCase{0, false, DIAG_HY000}, CodeCase{1, false, DIAG_22007},
                                           CodeCase{2, false, DIAG_22007}, CodeCase{3, false, DIAG_22008},
                                           CodeCase{4, false, DIAG_HY000}, CodeCase{5, false, DIAG_22003},
                                           CodeCase{6, false, DIAG_07006}, CodeCase{7, true, DIAG_01004},
                                           CodeCase{8, false, DIAG_22001}, CodeCase{9, true, DIAG_01S07},
                                           CodeCase{10, false, DIAG_22015}, CodeCase{11, false, DIAG_22018},
                                           CodeCase{12, false, DIAG_HY013}));

TEST(CheckConversionResultCustom, ThrowsTheResultsOwnSqlState)
{
    ConversionResult result(korva_wstring(L"CustomKey"), CONV_CUSTOM_SQLSTATE);
    // The state has to be set on the result separately, since the constructor takes just a key and
    // a code.
    result.SetCustomSqlState(SQLState::FromString("42XYZ"));
    RecordingWarningListener listener;
    try
    {
        ConversionUtilities::CheckConversionResultUnsafe(&listener, &result);
        FAIL() << "no error";
    }
    catch (const ErrorException& e)
    {
        EXPECT_TRUE(e.HasCustomState());
        EXPECT_STREQ("42XYZ", e.GetCustomState().c_str());
        // The ordinary state key still reads HY000 next to the custom state, so code that reports
        // the error has to ask HasCustomState first or it will show the wrong state.
        EXPECT_EQ(DIAG_HY000, e.GetStateKey());
        EXPECT_EQ("CustomKey", e.GetMessageKeyOrText().GetAsUTF8());
        EXPECT_EQ(-1, e.GetRowNumber());
    }
}

TEST(CheckConversionResultCustom, UnknownCodeIsAnAlgorithmError)
{
    // One value above the table's codes, one negative and one far away, to cover both sides of the
    // range the check knows.
    for (int code : {14, -1, 1000})
    {
        SCOPED_TRACE(code);
        ConversionResult result(korva_wstring(L"SomeKey"), static_cast<TypeConversionResult>(code));
        RecordingWarningListener listener;
        try
        {
            ConversionUtilities::CheckConversionResultUnsafe(&listener, &result);
            FAIL() << "no error";
        }
        catch (const SupportException& e)
        {
            // The result's own key is dropped in favour of this one: with an unknown code, the
            // failure concerns the conversion machinery and not the data.
            EXPECT_EQ("DataConvAlgorithmError", e.GetMessageKeyOrText().GetAsUTF8());
            EXPECT_EQ(DIAG_HY000, e.GetStateKey());
        }
    }
}

// Decided: a warning with nowhere to go fails the call instead of crashing it.
TEST(CheckConversionResultCustom, WarningWithoutListenerThrows)
{
    // These two codes need somewhere to post, so the null listener matters for them; the next test
    // shows that an error code works without one.
    for (TypeConversionResult code : {CONV_STRING_RIGHT_TRUNCATION_WARNING, CONV_FRACTIONAL_TRUNCATION})
    {
        ConversionResult result(korva_wstring(L"SomeKey"), code);
        try
        {
            ConversionUtilities::CheckConversionResultUnsafe(nullptr, &result);
            FAIL() << "no error";
        }
        catch (const SupportException& e)
        {
            EXPECT_EQ("WarningListenerNotValid", e.GetMessageKeyOrText().GetAsUTF8());
        }
    }
}

TEST(CheckConversionResultCustom, ErrorsNeedNoListener)
{
    ConversionResult result(korva_wstring(L"NumericValOutOfRange"), CONV_NUMERIC_OUT_OF_RANGE);
    try
    {
        // A null pointer is acceptable here because the exception carries the state and key by
        // itself. A listener check placed ahead of the code check would replace the real error
        // with a complaint about the listener.
        ConversionUtilities::CheckConversionResultUnsafe(nullptr, &result);
        FAIL() << "no error";
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ(DIAG_22003, e.GetStateKey());
        EXPECT_EQ("NumericValOutOfRange", e.GetMessageKeyOrText().GetAsUTF8());
    }
}

} // namespace
