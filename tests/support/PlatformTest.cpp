// The process-wide platform object: its shared converters, the standard-error trace and the
// small static answers.
#include "support/Platform.h"
#include "support/IODBCStringConverter.h"
#include "support/korva_wstring.h"

#include "ConverterTestText.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <future>
#include <string>

using namespace Korva::Support;

namespace
{
class PlatformObjectTest : public PlatformFixture
{
};

TEST_F(PlatformObjectTest, ThreadsAskingForTheODBCConverterGetTheSameObject)
{
    Platform* platform = Platform::s_platform;
    auto ask = [platform]() { return platform->GetODBCStringConverter(); };
    std::future<IODBCStringConverter*> first = std::async(std::launch::async, ask);
    std::future<IODBCStringConverter*> second = std::async(std::launch::async, ask);
    IODBCStringConverter* converter = first.get();
    EXPECT_NE(nullptr, converter);
    EXPECT_EQ(converter, second.get());
    EXPECT_EQ(converter, platform->GetODBCStringConverter());
}

TEST_F(PlatformObjectTest, HoldsTheLocaleAndTheWideStringEncoding)
{
    EXPECT_EQ(std::string(icu::Locale::getDefault().getName()),
              Platform::s_platform->GetLocaleName().GetAsUTF8());
    EXPECT_EQ(ENC_UTF16_LE, Platform::s_platform->GetWStringEncoding());
    EXPECT_NE(nullptr, Platform::s_platform->GetWStringConverter());
    EXPECT_NE(nullptr, Platform::s_platform->GetWStreamConverterFactory());
}

TEST(PlatformTrace, WritesOneLinePerCallOnlyWhenSwitchedOn)
{
    const bool previous = Platform::s_traceToStdErr;
    Platform::SetLogToStdErr(false);
    ::testing::internal::CaptureStderr();
    Platform::LogToStdErr("korva_wstring::InitializeAnsiEncoding()");
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());

    Platform::SetLogToStdErr(true);
    ::testing::internal::CaptureStderr();
    Platform::LogToStdErr("first");
    Platform::LogToStdErr("second");
    EXPECT_EQ("first\nsecond\n", ::testing::internal::GetCapturedStderr());
    Platform::SetLogToStdErr(previous);
}

TEST(PlatformStatics, ApplicationNameIsUnknown)
{
    EXPECT_EQ("Unknown", Platform::GetApplicationName().GetAsUTF8());
}

TEST(PlatformStatics, InitialValueIsHomeOrTheNullString)
{
    const char* home = std::getenv("HOME");
    const std::string saved = home ? home : "";
    setenv("HOME", "/home/korva", 1);
    EXPECT_EQ("/home/korva", Platform::GetInitialValue().GetAsUTF8());
    unsetenv("HOME");
    EXPECT_EQ(nullptr, Platform::GetInitialValue().GetConstBuffer());
    if (home)
    {
        setenv("HOME", saved.c_str(), 1);
    }
}

// Wide strings go through the platform's converter once it is published and through ICU
// directly before; both roads give the same text and bytes.
TEST(PlatformRoads, WideStringDecodesAndEncodesAlikeWithAndWithoutThePlatform)
{
    const std::string utf8 = "Stra\xC3\x9F"
                             "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    const korva_wstring before(utf8);
    const std::string beforeBytes = before.GetAsUTF8();
    {
        ScopedTestPlatform platform;
        const korva_wstring with(utf8);
        EXPECT_EQ(Units(before), Units(with));
        EXPECT_EQ(utf8, with.GetAsUTF8());
        EXPECT_EQ(before.GetAsPlatformWString(), with.GetAsPlatformWString());
        EXPECT_EQ(std::wstring(L"\U0001F600"), korva_wstring(L"\U0001F600").GetAsPlatformWString());
        EXPECT_EQ(nullptr, korva_wstring(static_cast<const char*>(nullptr)).GetConstBuffer());
        EXPECT_EQ(0, korva_wstring("").GetLength());
        EXPECT_NE(nullptr, korva_wstring("").GetConstBuffer());
    }
    EXPECT_EQ(utf8, beforeBytes);
}

TEST(PlatformLifecycle, DestructionUnpublishesAndReleasesEverything)
{
    // In a child process: the destructor cleans up all of ICU, which the rest of this process
    // still uses.
    EXPECT_EXIT(
        {
            Platform* previous = Platform::s_platform;
            Platform* platform = new Platform(true);
            Platform::s_platform = platform;
            platform->GetODBCStringConverter();
            korva_wstring text("made through the platform");
            delete platform;
            std::exit((nullptr == Platform::s_platform) && (nullptr == previous) && !text.GetAsUTF8().empty()
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
