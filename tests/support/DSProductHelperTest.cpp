// Product information: the vendor name, the stored driver name and version with its major and
// minor numbers, and the folder of the library that holds the driver's code.
#include "support/Product/DSProductHelper.h"
#include "support/NumberConversionException.h"
#include "support/Product/DSDirectoryUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace Korva::DriverSupport;
using namespace Korva::Support;

namespace
{
// Exercises the static product functions. SetProductInfo keeps a driver name and a version string
// for the getters without arguments, while GetMajorVersion and GetMinorVersion parse the string
// they are given. The stored pair outlives a test, so each test that reads it sets it first. The
// last test compares the reported folder with the path of the running executable.
TEST(DSProductHelper, StoresTheProductInformation)
{
    DSProductHelper::SetProductInfo(korva_wstring(L"Zevo ODBC Driver"), korva_wstring(L"4.7.2.1"));
    EXPECT_EQ("Zevo ODBC Driver", DSProductHelper::GetDriverName().GetAsUTF8());
    EXPECT_EQ("4.7.2.1", DSProductHelper::GetVersionNumber().GetAsUTF8());
    EXPECT_EQ(4u, DSProductHelper::GetKorvaMajorVersion());
    EXPECT_EQ(7u, DSProductHelper::GetKorvaMinorVersion());
    EXPECT_EQ("Korva", DSProductHelper::GetVendorName().GetAsUTF8());

    // A second call replaces both values and the numbers follow the new string, while the vendor
    // name stays the same.
    DSProductHelper::SetProductInfo(korva_wstring(L"Other"), korva_wstring(L"12.34"));
    EXPECT_EQ("Other", DSProductHelper::GetDriverName().GetAsUTF8());
    EXPECT_EQ(12u, DSProductHelper::GetKorvaMajorVersion());
    EXPECT_EQ(34u, DSProductHelper::GetKorvaMinorVersion());
    EXPECT_EQ("Korva", DSProductHelper::GetVendorName().GetAsUTF8());
}

TEST(DSProductHelper, VersionNumbers)
{
    // Only the first two dot-separated fields count, so 10.20.30 gives 10 and 20. 4294967295 is
    // the largest value a korva_uint32 holds.
    struct
    {
        const wchar_t* version;
        korva_uint32 major;
        korva_uint32 minor;
    } cases[] = {{
                     L"1.0.0.1000",
                     1,
                     0,
                 },
                 {L"0.9", 0, 9},
                 {L"10.20.30", 10, 20},
                 {L"4294967295.7", 4294967295u, 7}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(korva_wstring(c.version).GetAsUTF8());
        EXPECT_EQ(c.major, DSProductHelper::GetMajorVersion(korva_wstring(c.version)));
        EXPECT_EQ(c.minor, DSProductHelper::GetMinorVersion(korva_wstring(c.version)));
    }
}

TEST(DSProductHelper, FieldThatIsNotANumberThrows)
{
    // The whole first field must be digits: an empty, signed or mixed one throws, and so does
    // 4294967296, one past the 32-bit range.
    for (const wchar_t* version : {L"x.1.2", L".1", L"", L"1a.2", L"-1.2", L"4294967296.1"})
    {
        SCOPED_TRACE(korva_wstring(version).GetAsUTF8());
        EXPECT_THROW(DSProductHelper::GetMajorVersion(korva_wstring(version)), NumberConversionException);
    }
    // A missing second field throws just like an empty one; it is not read as 0.
    for (const wchar_t* version : {L"1", L"1.", L"1.x.3", L"1..3"})
    {
        SCOPED_TRACE(korva_wstring(version).GetAsUTF8());
        EXPECT_THROW(DSProductHelper::GetMinorVersion(korva_wstring(version)), NumberConversionException);
    }
    // Storing a malformed version does not throw. Each getter parses its own field, so v1.2 fails
    // for the major number and still yields minor 2.
    DSProductHelper::SetProductInfo(korva_wstring(L"Zevo"), korva_wstring(L"v1.2"));
    EXPECT_THROW(DSProductHelper::GetKorvaMajorVersion(), NumberConversionException);
    EXPECT_EQ(2u, DSProductHelper::GetKorvaMinorVersion());
}

// Resolves links and drops a trailing slash, so two spellings of one folder compare equal. Gives
// an empty string when the path cannot be resolved.
std::string RealPath(const std::string& in_path)
{
    char resolved[PATH_MAX];
    return (nullptr == realpath(in_path.c_str(), resolved)) ? std::string() : std::string(resolved);
}

// The code is linked into this test program, so its folder is the program's folder.
TEST(DSDirectoryUtils, FolderOfTheLibraryHoldingTheCode)
{
    const std::string folder = DSDirectoryUtils::GetDirectoryPath().GetAsUTF8();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('/', folder.back());

    char program[PATH_MAX];
    // readlink writes no terminating null and returns -1 on failure, so the length is checked
    // before it bounds the string.
    ssize_t length = readlink("/proc/self/exe", program, sizeof(program) - 1);
    ASSERT_LT(0, length);
    std::string programPath(program, static_cast<std::size_t>(length));
    std::string programFolder = programPath.substr(0, programPath.rfind('/'));
    EXPECT_EQ(RealPath(programFolder), RealPath(folder));

    EXPECT_EQ(folder, DSProductHelper::GetDirectoryPath().GetAsUTF8());
}
} // namespace
