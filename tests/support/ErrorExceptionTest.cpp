// The error model: custom SQLSTATEs, exception fields and the one-time loading of the text.
#include "support/ErrorException.h"
#include "support/IMessageSource.h"

#include <gtest/gtest.h>

using namespace Korva::Support;

namespace
{
TEST(SQLStateText, FromString)
{
    // Surrounding white space is dropped first, so " \t08S01\r\n" gives 08S01. Nothing left gives
    // 00000, while two or six characters, not being a five-character state, give HY000.
    struct
    {
        const char* text;
        const char* expected;
    } cases[] = {{"HY", "HY000"}, {" \t08S01\r\n", "08S01"}, {"HY0001", "HY000"},
                 {"", "00000"},   {"   ", "00000"},          {"42S02", "42S02"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        SQLState state = SQLState::FromString(c.text);
        EXPECT_STREQ(c.expected, state.c_str());
        // The fallback states count as set too; IsSet does not tell whether the input was well
        // formed.
        EXPECT_TRUE(state.IsSet());
    }
}

TEST(SQLStateText, ClearedIsNotSet)
{
    SQLState state = SQLState::FromString("HY000");
    // Clearing leads back to the default-constructed condition, which differs from FromString(""):
    // that one yields the set state 00000.
    state.Clear();
    EXPECT_FALSE(state.IsSet());
    EXPECT_STREQ("", state.c_str());
    EXPECT_FALSE(SQLState().IsSet());
}

// Answers every lookup with "text of <key>" (and the parameters) and counts the calls.
class CountingSource : public IMessageSource
{
public:
    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     korva_wstring& out_text) override
    {
        // This form has no place for the native code, so it is received in a local and dropped.
        korva_int32 code = 0;
        LoadMessage(in_locale, in_key, in_componentId, out_text, code);
    }

    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     korva_wstring& out_text, korva_int32& out_nativeErrorCode) override
    {
        // The overloads without parameters end here, and so do those with parameters, so m_calls
        // counts each lookup once whichever overload was used.
        ++m_calls;
        m_lastLocale = in_locale;
        m_lastComponent = in_componentId;
        out_text = korva_wstring("text of ") + in_key;
        out_nativeErrorCode = 42;
    }

    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     const std::vector<korva_wstring>& in_params, korva_wstring& out_text) override
    {
        korva_int32 code = 0;
        LoadMessage(in_locale, in_key, in_componentId, in_params, out_text, code);
    }

    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     const std::vector<korva_wstring>& in_params, korva_wstring& out_text,
                     korva_int32& out_nativeErrorCode) override
    {
        // The plain overload builds the start of the text, so a lookup with parameters raises both
        // counters by one.
        LoadMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
        ++m_callsWithParams;
        for (const korva_wstring& param : in_params)
        {
            // Each parameter follows a space: key "K" with "p1" gives "text of K p1".
            out_text += korva_wstring(" ") + param;
        }
    }

    int m_calls = 0;
    int m_callsWithParams = 0;
    // Overwritten by each lookup, so it holds the locale of the last request that really reached
    // the source.
    std::string m_lastLocale;
    korva_int32 m_lastComponent = 0;
};

TEST(ErrorExceptionFields, KeyForms)
{
    ErrorException plain(DIAG_22003, 7, korva_wstring("Key"), 2, 3);
    EXPECT_EQ(DIAG_22003, plain.GetStateKey());
    EXPECT_FALSE(plain.HasCustomState());
    EXPECT_EQ(7, plain.GetComponentId());
    EXPECT_EQ(korva_wstring("Key"), plain.GetMessageKeyOrText());
    EXPECT_FALSE(plain.HasMessageParams());
    EXPECT_FALSE(plain.HasPreformattedMessage());
    EXPECT_EQ(2, plain.GetRowNumber());
    EXPECT_EQ(3, plain.GetColumnNumber());

    // An empty parameter list still counts as having parameters: the constructor chosen decides,
    // not the number of entries.
    ErrorException withParams(DIAG_01004, 3, korva_wstring("Key"), std::vector<korva_wstring>(), -1, -1);
    EXPECT_TRUE(withParams.HasMessageParams());
    EXPECT_TRUE(withParams.GetMessageParams().empty());

    // A custom SQLSTATE is kept beside the state key, which then reads DIAG_HY000; code that looks
    // only at GetStateKey does not see ZV001.
    ErrorException custom(SQLState::FromString("ZV001"), 100, korva_wstring("Key"), -1, -1);
    EXPECT_EQ(DIAG_HY000, custom.GetStateKey());
    EXPECT_TRUE(custom.HasCustomState());
    EXPECT_STREQ("ZV001", custom.GetCustomState().c_str());

    ErrorException customParams(SQLState::FromString("ZV002"), 100, korva_wstring("Key"),
                                std::vector<korva_wstring>{korva_wstring("p")}, -1, -1);
    EXPECT_EQ(DIAG_HY000, customParams.GetStateKey());
    EXPECT_TRUE(customParams.HasMessageParams());
    ASSERT_EQ(1u, customParams.GetMessageParams().size());
}

TEST(ErrorExceptionFields, RowAndColumnAreSetOnlyOnce)
{
    // -1 means not yet known, and the first value set afterwards stays: row 5 is not replaced by
    // 7, nor column 1 by 9.
    ErrorException unset(DIAG_HY000, 3, korva_wstring("Key"), -1, -1);
    unset.SetRowNumber(5);
    unset.SetRowNumber(7);
    unset.SetColumnNumber(1);
    unset.SetColumnNumber(9);
    EXPECT_EQ(5, unset.GetRowNumber());
    EXPECT_EQ(1, unset.GetColumnNumber());

    // Values given to the constructor count as that first setting, so both later calls change
    // nothing.
    ErrorException set(DIAG_HY000, 3, korva_wstring("Key"), 2, 4);
    set.SetRowNumber(5);
    set.SetColumnNumber(5);
    EXPECT_EQ(2, set.GetRowNumber());
    EXPECT_EQ(4, set.GetColumnNumber());
}

TEST(ErrorExceptionFields, SetStateKey)
{
    ErrorException e(DIAG_22003, 3, korva_wstring("Key"), -1, -1);
    // Unlike row and column, the state key can be replaced after construction.
    e.SetStateKey(DIAG_22018);
    EXPECT_EQ(DIAG_22018, e.GetStateKey());
}

TEST(ErrorExceptionText, PreformattedNeedsNoSource)
{
    // With finished text the component number reads 0, and the text and the native code 77 come
    // from the exception itself, so a null source is enough.
    ErrorException e(true, DIAG_08S01, 77, korva_wstring("finished text"), -1, -1);
    EXPECT_EQ(0, e.GetComponentId());
    EXPECT_TRUE(e.HasPreformattedMessage());
    EXPECT_EQ(korva_wstring("finished text"), e.GetMessageText(nullptr, "en-US"));
    EXPECT_EQ(77, e.GetNativeErrorCode(nullptr, "en-US"));

    // Even when a source is supplied, finished text must not trigger a lookup; the call count at
    // the end proves it.
    CountingSource source;
    ErrorException custom(false, SQLState::FromString("ZV003"), 5, korva_wstring("done"), 1, 2);
    EXPECT_EQ(DIAG_HY000, custom.GetStateKey());
    EXPECT_EQ(korva_wstring("done"), custom.GetMessageText(&source, "en-US"));
    EXPECT_EQ(0, source.m_calls);
}

TEST(ErrorExceptionText, LoadedOnceAndKept)
{
    CountingSource source;
    // The object is const on purpose: the getters load and keep the text behind a const interface.
    const ErrorException e(DIAG_HY000, 3, korva_wstring("SomeKey"), -1, -1);
    // Before the first load this getter still returns the key.
    EXPECT_EQ(korva_wstring("SomeKey"), e.GetMessageKeyOrText());
    EXPECT_EQ(korva_wstring("text of SomeKey"), e.GetMessageText(&source, "en-US"));
    EXPECT_EQ("en-US", source.m_lastLocale);
    EXPECT_EQ(3, source.m_lastComponent);
    // The locale matters only for the first load; asking in "fr-FR" returns the text already
    // loaded for "en-US".
    EXPECT_EQ(korva_wstring("text of SomeKey"), e.GetMessageText(&source, "fr-FR"));
    // The native code 42 arrived together with the text, so this needs no second lookup.
    EXPECT_EQ(42, e.GetNativeErrorCode(&source, "de-DE"));
    EXPECT_EQ(1, source.m_calls);
    // After loading, the text has taken the place of the key in this getter, so a caller that
    // needs the key must read it before asking for the text.
    EXPECT_EQ(korva_wstring("text of SomeKey"), e.GetMessageKeyOrText());
    korva_wstring copy;
    e.GetMessageKeyOrText(copy);
    EXPECT_EQ(korva_wstring("text of SomeKey"), copy);
}

TEST(ErrorExceptionText, NativeCodeLoadsTheText)
{
    CountingSource source;
    ErrorException e(DIAG_HY000, 3, korva_wstring("K"), std::vector<korva_wstring>{korva_wstring("p1")}, -1,
                     -1);
    // The same single load, started from the other side: asking for the native code first also
    // stores the text, which the next call returns without a lookup.
    EXPECT_EQ(42, e.GetNativeErrorCode(&source, "en-US"));
    EXPECT_EQ(1, source.m_callsWithParams);
    EXPECT_EQ(korva_wstring("text of K p1"), e.GetMessageText(&source, "en-US"));
    EXPECT_EQ(1, source.m_calls);
}

TEST(ErrorExceptionText, WithoutSource)
{
    // A null source with unfinished text does not throw: the text becomes a fixed sentence and the
    // native code -1.
    ErrorException e(DIAG_HY000, 3, korva_wstring("K"), -1, -1);
    EXPECT_EQ(korva_wstring("Cannot create a message with a NULL message source"),
              e.GetMessageText(nullptr, "en-US"));
    EXPECT_EQ(-1, e.GetNativeErrorCode(nullptr, "en-US"));
}

TEST(ErrorExceptionKeys, InternalFaultKeys)
{
    EXPECT_EQ(korva_wstring("InvalidArgument"), SI_EK_INVALID_ARG);
    EXPECT_EQ(korva_wstring("InvalidOperation"), SI_EK_INVALID_OPR);
}
} // namespace
