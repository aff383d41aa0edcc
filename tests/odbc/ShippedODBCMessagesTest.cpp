// Every key the ODBC layer raises in its own package has a text in the shipped message file.
#include "dsi/Diagnostics/DSIXmlMessageReader.h"
#include "support/KorvaSettingReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using Korva::DSI::DSIXmlMessageReader;
using Korva::Support::korva_wstring;
using Korva::Support::KorvaSettingReader;

namespace
{
// The parameter is a message key. Googletest builds a new fixture for each key, so settings are
// set up and torn down around each lookup.
class ShippedMessagesTest : public ::testing::TestWithParam<const char*>
{
protected:
    ShippedMessagesTest()
    {
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("zevo-odbc-tests-absent.ini"),
                                               korva_wstring("ZEVO_ODBC_TESTS_NO_SUCH_VARIABLE"),
                                               korva_wstring("Driver"));
        // Set after the instance is initialised, and pointing at the source tree, so the files
        // checked are the ones that are shipped and not a test copy.
        KorvaSettingReader::SetErrorMessagesPath(std::string(ZEVO_SOURCE_DIR) + "/resources/messages");
    }
    ~ShippedMessagesTest() override { KorvaSettingReader::Finalize(); }
};

TEST_P(ShippedMessagesTest, KeyHasAText)
{
    DSIXmlMessageReader reader("ODBCMessages", "en-US", true);
    korva_wstring text;
    korva_int32 nativeErrorCode = 0;
    // An assertion, because after a failed lookup the code below would tell nothing.
    ASSERT_TRUE(reader.GetErrorMessage("en-US", korva_wstring(GetParam()), 1, text, nativeErrorCode));
    // The code starts at 0, so a lookup that leaves it unset fails here too.
    EXPECT_LT(0, nativeErrorCode) << text.GetAsUTF8();
}

INSTANTIATE_TEST_SUITE_P(ODBCPackage, ShippedMessagesTest,
                         ::testing::Values("AttrDataTypeNotRecog", "AttrTypeNotSupported", "AttrValNotFound",
                                           "CannotFindAttrType", "FuncSeqErr", "GenErr", "InvalidDiagIdent",
                                           "MemAllocErr", "NoBinaryDiagFields", "StrRightTruncWarn"));

// Within a package no two keys share a native code: applications tell the errors apart by it.
TEST(ShippedMessagesFileTest, NativeCodesOfAPackageAreUnique)
{
    // The first entry names its package by ID. The second stops before the ID's digits and so
    // finds the first package in its file, whatever its number.
    const struct
    {
        const char* m_file;
        const char* m_packageStart;
    } packages[] = {{"ODBCMessages.xml", "<Package ID=\"1\""},
                    {"KorvaZevoODBCMessages.xml", "<Package ID=\""}};
    for (const auto& p : packages)
    {
        SCOPED_TRACE(p.m_file);
        std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/" + p.m_file);
        std::stringstream content;
        content << file.rdbuf();
        const std::string text = content.str();
        // Found by plain search: a lazy regular expression over the whole package recurses once per
        // character and overflows the stack of an unoptimised build.
        const std::size_t open = text.find(p.m_packageStart);
        // A file that cannot be opened gives an empty text and also ends here. The assertion
        // leaves the whole test, so a later file is then not checked.
        ASSERT_NE(std::string::npos, open);
        // The end of the opening tag: the body starts one character after it and stops just before
        // the closing tag.
        const std::size_t start = text.find('>', open);
        const std::size_t close = text.find("</Package>", start);
        ASSERT_NE(std::string::npos, close);
        const std::string body = text.substr(start + 1, close - start - 1);
        // Because [^>]* cannot cross a '>', key and code come from the same element. Key has to be
        // the first attribute; an element written otherwise is passed over. Codes are compared as
        // text, so 7 and 07 would count as different.
        std::regex entry("<Error Key=\"([A-Za-z0-9_]+)\"[^>]*NativeErrorCode=\"([0-9]+)\"");
        std::set<std::string> keys;
        std::set<std::string> codes;
        for (std::sregex_iterator it(body.begin(), body.end(), entry), end; it != end; ++it)
        {
            // insert reports false for a value already in the set. These are expectations, so one
            // run lists all duplicates.
            EXPECT_TRUE(keys.insert((*it)[1].str()).second) << "key " << (*it)[1].str();
            EXPECT_TRUE(codes.insert((*it)[2].str()).second) << "code " << (*it)[2].str();
        }
        // Without this, a pattern that matches nothing would pass as having no duplicates.
        EXPECT_LT(0u, keys.size());
    }
}
} // namespace
