// libcurl loaded at run time: a library that cannot be opened, or that is not libcurl, raises an error
// naming the library and the loader's reason; the process's libcurl loads once, makes working
// handles, and loads again after the driver's clean-up.
#include "zevo/ZevoClient/WebHDFS/DravoCurlLibrary.h"

#include "WebHdfsErrorCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva::Dravo;
using ::testing::HasSubstr;
using ZevoTest::CapturedError;
using ZevoTest::CaptureError;

namespace
{
struct UnloadableCase
{
    const char* m_name;
    const char* m_library;
    // What the loader's reason names.
    const char* m_reason;
};

// A library that is missing, and one that loads but is not libcurl.
const UnloadableCase UNLOADABLE_CASES[] = {
    {"missing", "libzevo-no-such-http-library.so.4", "libzevo-no-such-http-library.so.4"},
    {"not libcurl", "libm.so.6", "curl_easy_init"},
};

TEST(DravoCurlLibraryTest, AnUnloadableLibraryRaisesAnErrorNamingIt)
{
    for (const UnloadableCase& unloadable : UNLOADABLE_CASES)
    {
        SCOPED_TRACE(unloadable.m_name);
        const CapturedError error = CaptureError([&] { DravoCurlLibrary library(unloadable.m_library); });
        ASSERT_TRUE(error.m_raised);
        EXPECT_EQ("DravoHttpLibraryError", error.m_key);
        EXPECT_EQ(Korva::Support::DIAG_HY000, error.m_state);
        ASSERT_EQ(2u, error.m_params.size());
        EXPECT_EQ(unloadable.m_library, error.Param(0));
        EXPECT_THAT(error.Param(1), HasSubstr(unloadable.m_reason));
    }
}

TEST(DravoCurlLibraryTest, TheProcessLibraryLoadsOnceAndAgainAfterItsCleanUp)
{
    const DravoCurlLibrary& library = DravoCurlLibrary::Get();
    EXPECT_EQ(&library, &DravoCurlLibrary::Get());
    CURL* handle = library.m_easyInit();
    ASSERT_NE(nullptr, handle);
    char* escaped = library.m_easyEscape(handle, "a b/", 4);
    ASSERT_NE(nullptr, escaped);
    EXPECT_STREQ("a%20b%2F", escaped);
    library.m_free(escaped);
    library.m_easyCleanup(handle);

    DravoCurlLibrary::CleanUp();
    DravoCurlLibrary::CleanUp();
    const DravoCurlLibrary& again = DravoCurlLibrary::Get();
    handle = again.m_easyInit();
    EXPECT_NE(nullptr, handle);
    again.m_easyCleanup(handle);
}
} // namespace
} // namespace ZEVO_UNITY_ID
