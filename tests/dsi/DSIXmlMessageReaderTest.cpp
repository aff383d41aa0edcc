// The message file reader: the file format, the two file names and the texts it assembles.
#include "dsi/Diagnostics/DSIXmlMessageReader.h"

#include "DSITestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
// Also used to build the expected text of the missing-file test, so the reader must join folder,
// locale and file name with plain slashes for that comparison to hold.
const std::string MESSAGES_FOLDER = std::string(ZEVO_TEST_DATA_DIR) + "/messages";

// Holds the outputs of one GetErrorMessage call, so a test can check text, code and file state
// together.
struct Lookup
{
    korva_wstring m_text;
    // Starts at 0, so the -1 expected for a failed lookup has to be written by the reader.
    korva_int32 m_nativeErrorCode = 0;
    bool m_fileOpen = false;
};

// Asks in the reader's own locale. The returned flag goes to m_fileOpen and says that the file
// could be read, not that the key was found: NoSuchKey gives true together with code -1.
Lookup Find(DSIXmlMessageReader& in_reader, const std::string& in_key, korva_int32 in_componentId)
{
    Lookup lookup;
    lookup.m_fileOpen = in_reader.GetErrorMessage(in_reader.GetLocale(), korva_wstring(in_key),
                                                  in_componentId, lookup.m_text, lookup.m_nativeErrorCode);
    return lookup;
}

class MessageReaderTest : public ::testing::Test
{
protected:
    // The path is a static setting shared by all readers, not a property of one. Set it before the
    // first lookup, because a reader remembers a file it failed to find.
    void UseFolder(const std::string& in_folder) { KorvaSettingReader::SetErrorMessagesPath(in_folder); }

    // As a member it is constructed before the test body and destroyed after it, and so encloses
    // the UseFolder calls.
    SettingsScope m_settings;
};

// Filled by position in the brace lists below, so the order of the fields must not change.
struct FoundCase
{
    const char* m_key;
    korva_int32 m_componentId;
    // The complete expected text in the form "[component] (code) message", with the bracketed
    // piece absent where no component applies.
    const char* m_text;
    korva_int32 m_nativeErrorCode;
};

// Adds the parameter to the plain fixture, which stays free of it so that the TEST_F cases can
// share it.
class MessageReaderFoundTest : public MessageReaderTest, public ::testing::WithParamInterface<FoundCase>
{
};

TEST_P(MessageReaderFoundTest, AssemblesComponentCodeAndText)
{
    UseFolder(MESSAGES_FOLDER);
    DSIXmlMessageReader reader("ODBCMessages", "en-US", true);

    Lookup lookup = Find(reader, GetParam().m_key, GetParam().m_componentId);

    // Holds for the rows with an unknown key too: the file is open, and code -1 marks the miss.
    EXPECT_TRUE(lookup.m_fileOpen);
    EXPECT_EQ(GetParam().m_text, lookup.m_text.GetAsUTF8());
    EXPECT_EQ(GetParam().m_nativeErrorCode, lookup.m_nativeErrorCode);
}

// The number after the key selects the package, so a message is identified by both. WithComponent
// gives code 123 in package 3, code 1 in package 1 and the not-found text for package 2.
INSTANTIATE_TEST_SUITE_P(
    FixtureFile, MessageReaderFoundTest,
    ::testing::Values(FoundCase{"WithComponent", 3, "[Conv] (123) Plain text.", 123},
                      // An empty Component means none, even though the package has a default.
                      FoundCase{"EmptyComponent", 3, "(5) No component piece.", 5},
                      FoundCase{"DefaultComponent", 3, "[Support] (6) Package default.", 6},
                      // The code piece keeps the code as written; the number is read as decimal.
                      FoundCase{"LeadingZeros", 3, "[Conv] (007) Code as written.", 7},
                      // White space, line breaks and resolved entities are kept as the parser delivers them.
                      FoundCase{"Spaces", 3, "[Conv] (8)   a & b\n  c  ", 8},
                      // A beginning of the word counts as the element name.
                      FoundCase{"ShortName", 3, "[Conv] (9) Element named Err.", 9},
                      FoundCase{"TwoParams", 3, "[Conv] (10) %2% before %1%.", 10},
                      FoundCase{"Unicode", 3, "[Zeichen] (11) Grüße ✓", 11},
                      // The same key in another package of the same file.
                      FoundCase{"WithComponent", 1, "[Driver] (1) Same key in package one.", 1},
                      // Elements of a package with another id are not considered.
                      FoundCase{"OnlyInPackageFour", 3, "[DSI]: Error message not found: OnlyInPackageFour",
                                -1},
                      FoundCase{"OnlyInPackageFour", 4, "[Engine] (40) belongs to package four", 40},
                      FoundCase{"NoSuchKey", 3, "[DSI]: Error message not found: NoSuchKey", -1},
                      FoundCase{"WithComponent", 2, "[DSI]: Error message not found: WithComponent", -1}));

TEST_F(MessageReaderTest, WithoutComponentPrefixGivesCodeAndTextOnly)
{
    UseFolder(MESSAGES_FOLDER);
    DSIXmlMessageReader reader("ODBCMessages", "en-US", false);
    // The same message reads "[Conv] (123) Plain text." when the third constructor argument is
    // true.
    EXPECT_EQ("(123) Plain text.", Find(reader, "WithComponent", 3).m_text.GetAsUTF8());
}

TEST_F(MessageReaderTest, RepeatedLookupsReadTheOpenFileFromItsStart)
{
    UseFolder(MESSAGES_FOLDER);
    DSIXmlMessageReader reader("ODBCMessages", "en-US", true);
    // The two keys alternate, so whichever stands later in the file, some lookup has to go back to
    // an earlier place. A reader that went on from its last position would miss it.
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_EQ("[Conv] (10) %2% before %1%.", Find(reader, "TwoParams", 3).m_text.GetAsUTF8());
        EXPECT_EQ("[Support] (6) Package default.", Find(reader, "DefaultComponent", 3).m_text.GetAsUTF8());
    }
}

TEST_F(MessageReaderTest, FindsThePackageLocaleFileName)
{
    UseFolder(MESSAGES_FOLDER);
    // The flat form joins name and locale in one file name, as Late_en-US.xml does further down,
    // in place of a file inside a locale folder.
    DSIXmlMessageReader reader("CustomMessages", "fr-FR", true);
    Lookup lookup = Find(reader, "FlatName", 200);
    EXPECT_TRUE(lookup.m_fileOpen);
    EXPECT_EQ("[Custom] (200) Found through the flat file name.", lookup.m_text.GetAsUTF8());
    EXPECT_EQ(200, lookup.m_nativeErrorCode);
}

TEST_F(MessageReaderTest, MissingFileNamesTheLocaleFolderPath)
{
    UseFolder(MESSAGES_FOLDER);
    DSIXmlMessageReader reader("ODBCMessages", "de-DE", true);
    Lookup lookup = Find(reader, "WithComponent", 3);
    EXPECT_FALSE(lookup.m_fileOpen);
    // Of the two possible file names the text gives just the one in the locale folder. It has no
    // colon after [DSI], unlike the text for a key missing from an open file.
    EXPECT_EQ("[DSI] The error message WithComponent could not be found in the de-DE locale. Check that " +
                  MESSAGES_FOLDER + "/de-DE/ODBCMessages.xml exists.",
              lookup.m_text.GetAsUTF8());
    EXPECT_EQ(-1, lookup.m_nativeErrorCode);
}

// A missing file is looked for once under a folder setting: a file that appears later in the
// same folder is not seen by that reader (nor looked for at every lookup), while a new folder
// setting, or a new reader, looks again.
TEST_F(MessageReaderTest, MissingFileIsLookedForOncePerFolderSetting)
{
    TempFolder first;
    TempFolder second;
    const std::string content =
        "<M><Package ID='3'><Error Key='K' NativeErrorCode='1'>now</Error></Package></M>";
    UseFolder(first.Path());
    DSIXmlMessageReader reader("Late", "en-US", true);
    // This lookup makes the reader search and remember the miss; without it the next one would
    // find the file written below.
    EXPECT_FALSE(Find(reader, "K", 3).m_fileOpen);

    // Uses the flat name, while the later write to the second folder uses the locale folder, so
    // both forms are covered.
    first.Write("Late_en-US.xml", content);
    const Lookup again = Find(reader, "K", 3);
    EXPECT_FALSE(again.m_fileOpen);
    EXPECT_EQ("[DSI] The error message K could not be found in the en-US locale. Check that " + first.Path() +
                  "/en-US/Late.xml exists.",
              again.m_text.GetAsUTF8());
    EXPECT_EQ(-1, again.m_nativeErrorCode);

    // Same folder setting, new reader: its success shows that the file is readable and that the
    // miss above was remembered by the older reader.
    DSIXmlMessageReader fresh("Late", "en-US", true);
    EXPECT_EQ("(1) now", Find(fresh, "K", 3).m_text.GetAsUTF8());

    // The folder setting as a driver unloaded and loaded again reads it anew.
    second.Write("en-US/Late.xml", content);
    SettingsScope reloaded;
    UseFolder(second.Path());
    // The same reader that missed twice now succeeds, so a remembered miss lasts no longer than
    // the folder setting it was made under.
    const Lookup moved = Find(reader, "K", 3);
    EXPECT_TRUE(moved.m_fileOpen);
    EXPECT_EQ("(1) now", moved.m_text.GetAsUTF8());
}

struct ParseCase
{
    // Becomes the last part of the test name, so it must be unique in the list and made of letters
    // and digits.
    const char* m_name;
    const char* m_content;
    const char* m_text;
    korva_int32 m_nativeErrorCode;
};

class MessageReaderParseTest : public MessageReaderTest, public ::testing::WithParamInterface<ParseCase>
{
};

TEST_P(MessageReaderParseTest, LooksUpKeyK)
{
    TempFolder folder;
    // Written before the first lookup, since a file added after a miss would not be seen.
    folder.Write("en-US/P.xml", GetParam().m_content);
    UseFolder(folder.Path());
    DSIXmlMessageReader reader("P", "en-US", true);

    // Key and package id are fixed, so the file content alone decides the result of a case.
    Lookup lookup = Find(reader, "K", 3);

    // An empty or malformed file still counts as open; the damage shows in the text or the code.
    EXPECT_TRUE(lookup.m_fileOpen);
    EXPECT_EQ(GetParam().m_text, lookup.m_text.GetAsUTF8());
    EXPECT_EQ(GetParam().m_nativeErrorCode, lookup.m_nativeErrorCode);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MessageReaderParseTest,
    ::testing::Values(
        ParseCase{"CarriageReturnLineFeed",
                  "<M><Package ID='3'><Error Key='K' NativeErrorCode='1'>a\r\nb</Error></Package></M>",
                  "(1) a\nb", 1},
        ParseCase{"PackageWithoutIdIsSkipped",
                  "<M><Package DefaultComponent='X'><Error Key='K' NativeErrorCode='1'>no</Error></Package>"
                  "<Package ID='3'><Error Key='K' NativeErrorCode='2'>yes</Error></Package></M>",
                  "(2) yes", 2},
        ParseCase{"DefaultComponentOfTheMatchingPackage",
                  "<M><Package ID='4' DefaultComponent='Four'/><Package ID='3' DefaultComponent='Three'>"
                  "<Error Key='K' NativeErrorCode='3'>t</Error></Package></M>",
                  "[Three] (3) t", 3},
        ParseCase{"ErrorWithoutKeyIsSkipped",
                  "<M><Package ID='3'><Error NativeErrorCode='1'>no</Error>"
                  "<Error Key='K' NativeErrorCode='4'>yes</Error></Package></M>",
                  "(4) yes", 4},
        ParseCase{"KeysCompareWithCase",
                  "<M><Package ID='3'><Error Key='k' NativeErrorCode='1'>no</Error></Package></M>",
                  "[DSI]: Error message not found: K", -1},
        ParseCase{"LaterPackagesStillCount",
                  "<M><Package ID='3'/><Package ID='5'><Error Key='K' "
                  "NativeErrorCode='5'>late</Error></Package></M>",
                  "(5) late", 5},
        ParseCase{
            "FirstEndTagEndsTheMessage",
            "<M><Package ID='3'><Error Key='K' NativeErrorCode='6'>a<b>inner</b>rest</Error></Package></M>",
            "(6) ainner", 6},
        ParseCase{"MalformedBeforeTheMessage",
                  "<M><Package ID='3'><Other></M><Error Key='K' NativeErrorCode='7'>t</Error></Package></M>",
                  "[DSI]: Error message not found: K", -1},
        ParseCase{"MalformedInsideTheMessage",
                  "<M><Package ID='3'>\n<Error Key='K' NativeErrorCode='8'>t\n</Wrong></Package></M>",
                  "mismatched tag at line 3", 8},
        ParseCase{"EmptyFile", "", "[DSI]: Error message not found: K", -1}),
    [](const ::testing::TestParamInfo<ParseCase>& in_info) { return std::string(in_info.param.m_name); });

// A message that ends beyond the first piece read is still found whole.
TEST_F(MessageReaderTest, MessageAcrossReadPieces)
{
    std::string filler;
    // An element takes 61 to 63 characters, so the 400 of them put about 25,000 characters in
    // front of the wanted message.
    for (int i = 0; i < 400; ++i)
    {
        filler += "<Error Key='Filler" + std::to_string(i) + "' NativeErrorCode='1'>filler text</Error>\n";
    }
    // A piece lost or delivered twice would change the length of this text and fail the
    // comparison.
    std::string longText(10000, 'x');
    TempFolder folder;
    folder.Write("en-US/P.xml", "<M><Package ID='3'>" + filler + "<Error Key='K' NativeErrorCode='12'>" +
                                    longText + "</Error></Package></M>");
    UseFolder(folder.Path());
    DSIXmlMessageReader reader("P", "en-US", true);

    Lookup lookup = Find(reader, "K", 3);
    EXPECT_EQ("(12) " + longText, lookup.m_text.GetAsUTF8());
    EXPECT_EQ(12, lookup.m_nativeErrorCode);
}
} // namespace

// Every message of the driver's own support package file can be found in it.
TEST(ShippedMessageFileTest, EveryKeyOfTheSupportPackageIsFound)
{
    SettingsScope settings;
    KorvaSettingReader::SetErrorMessagesPath(std::string(ZEVO_SOURCE_DIR) + "/resources/messages");
    DSIXmlMessageReader reader("ODBCMessages", "en-US", true);

    std::string content =
        ReadFile(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/ODBCMessages.xml");
    // Found by plain search: a lazy regular expression over the whole package recurses once per
    // character and overflows the stack of an unoptimised build.
    const std::size_t open = content.find("<Package ID=\"3\"");
    ASSERT_NE(std::string::npos, open);
    const std::size_t start = content.find('>', open);
    const std::size_t close = content.find("</Package>", start);
    ASSERT_NE(std::string::npos, close);
    // Cuts out what lies between the two tags, so keys of other packages are not looked up under
    // id 3.
    std::string body = content.substr(start + 1, close - start - 1);

    // Group 1 is the key and group 2 the code. The part [^>]* cannot leave the start tag, so a key
    // is not paired with the code of a later element.
    std::regex errorKey("<Error Key=\"([A-Za-z0-9_]+)\"[^>]*NativeErrorCode=\"([0-9]+)\"");
    int keys = 0;
    // The default-constructed iterator marks the end of the matches. The iterators refer into
    // body, which must stay unchanged during the loop.
    for (std::sregex_iterator it(body.begin(), body.end(), errorKey), end; it != end; ++it, ++keys)
    {
        Lookup lookup = Find(reader, (*it)[1].str(), 3);
        // A failed expectation does not stop the loop, so one run names all the keys that differ.
        EXPECT_EQ(std::stoi((*it)[2].str()), lookup.m_nativeErrorCode) << (*it)[1].str();
    }
    // Without this the test would pass with nothing checked if the expression matched no element.
    EXPECT_LT(0, keys);
}
