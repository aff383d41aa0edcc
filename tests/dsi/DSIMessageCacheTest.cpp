// The cache of found message texts.
#include "dsi/Diagnostics/DSIMessageCache.h"

#include <gtest/gtest.h>

using namespace Korva::DSI;
using namespace Korva::Support;

namespace
{
TEST(MessageCacheTest, FirstStoredTextWins)
{
    DSIMessageCache cache;
    korva_wstring text;
    korva_int32 nativeErrorCode = 0;
    EXPECT_FALSE(cache.GetErrorMessage("en-US", korva_wstring("K"), 3, text, nativeErrorCode));

    cache.AddErrorMessage("en-US", korva_wstring("K"), 3, korva_wstring("first"), 1);
    cache.AddErrorMessage("en-US", korva_wstring("K"), 3, korva_wstring("second"), 2);
    ASSERT_TRUE(cache.GetErrorMessage("en-US", korva_wstring("K"), 3, text, nativeErrorCode));
    EXPECT_EQ("first", text.GetAsUTF8());
    EXPECT_EQ(1, nativeErrorCode);

    EXPECT_FALSE(cache.GetErrorMessage("en-US", korva_wstring("k"), 3, text, nativeErrorCode));
    EXPECT_FALSE(cache.GetErrorMessage("en-US", korva_wstring("K"), 4, text, nativeErrorCode));
    EXPECT_FALSE(cache.GetErrorMessage("de-DE", korva_wstring("K"), 3, text, nativeErrorCode));
}
} // namespace
