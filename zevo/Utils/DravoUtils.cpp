/*
 * Shared helpers of the Zevo layer: process-wide configuration, logging, text conversion and the
 * throwing of its errors. The product information, driver-wide file and certificate path are
 * worked out on demand and kept in static state, with one lock for each. GetDriverConfigurations
 * holds its own lock while it asks GetDriverConfigPath, which takes another; code that took the
 * two in the opposite order could deadlock. The text helpers keep no state and work on UTF-8
 * bytes, with FromUTF8 as the way back to wide strings. The throwing functions pair an SQLSTATE
 * with a message key and its parameters, and FitDecimalToColumn builds on them to check a decimal
 * cell against its column.
 */
#include "zevo/Utils/DravoUtils.h"

#include "support/CriticalSection.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "support/Product/DSProductHelper.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "zevo/Utils/DravoConstants.h"

#include <unicode/ustring.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Korva
{
namespace Dravo
{
using DriverSupport::DSProductHelper;
using Support::ConfigurationMap;
using Support::CriticalSection;
using Support::CriticalSectionGuard;
using Support::korva_wstring;

// From the project's version, which the package carries too.
const char* const DRAVO_DRIVER_VERSION = ZEVO_DRIVER_VERSION_TEXT;
const char* const DRAVO_DRIVER_NAME = "KorvaZevoODBC";

namespace
{
// Lower case, for EncodeToHex; UrlEncodeHdfsPath has its own upper-case table.
const char* const HEX_TABLE = "0123456789abcdef";
const char* const BASE64_TABLE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char* const CONFIG_FILE_SUFFIX = ".zevoodbc.ini";
const char* const CERTS_FILE_NAME = "cacerts.pem";

// One logged line holds the namespace, class and function texts, an 8-character chunk prefix
// and the chunk.
constexpr size_t MAX_LOG_LINE = 384;
// The highest number that three digits hold; a fourth digit would make the chunk prefix longer
// than the 8 characters LogLongString reserves for it.
constexpr size_t MAX_CHUNK_NUMBER = 999;

// Guards s_isProductInfoInitialized. Like the other statics below, the lock is built on the first
// call, so it exists even for a caller that runs while other static objects are being constructed.
CriticalSection& ProductInfoLock()
{
    static CriticalSection s_lock;
    return s_lock;
}

// Guards the text behind DriverConfigPath.
CriticalSection& DriverConfigLock()
{
    static CriticalSection s_lock;
    return s_lock;
}

// Guards s_isLoadedDriverWideSettings and the filling of the map behind DriverWideSettings.
CriticalSection& DriverWideSettingsLock()
{
    static CriticalSection s_lock;
    return s_lock;
}

// Guards the text behind DefaultTrustedCerts.
CriticalSection& TrustedCertsLock()
{
    static CriticalSection s_lock;
    return s_lock;
}

bool s_isProductInfoInitialized = false;
bool s_isLoadedDriverWideSettings = false;

// The folder of the driver-wide file. A null buffer means that it has not been found yet, which
// GetDriverConfigPath tests instead of a flag.
korva_wstring& DriverConfigPath()
{
    static korva_wstring s_driverConfigPath;
    return s_driverConfigPath;
}

ConfigurationMap& DriverWideSettings()
{
    static ConfigurationMap s_driverWideSettings;
    return s_driverWideSettings;
}

korva_wstring& DefaultTrustedCerts()
{
    static korva_wstring s_defaultTrustedCerts;
    return s_defaultTrustedCerts;
}

// Pads with zeros, so 7 gives "007". A number above 999 would give more than three digits; callers
// cap theirs first.
std::string ThreeDigits(size_t in_value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%03zu", in_value);
    return buffer;
}
} // namespace

// Idempotent: the first call that succeeds sets the name and version, and later calls return at
// once.
void DravoUtils::SetProductInfo()
{
    CriticalSectionGuard guard(ProductInfoLock());
    if (s_isProductInfoInitialized)
    {
        return;
    }
    DSProductHelper::SetProductInfo(korva_wstring(DRAVO_DRIVER_NAME), korva_wstring(DRAVO_DRIVER_VERSION));
    // Set last, so that a call that throws above leaves the work to be tried again.
    s_isProductInfoInitialized = true;
}

// Gives the default name of the driver-wide file: the vendor name followed by the suffix, all in
// lower case. This matters where file names are case-sensitive.
korva_wstring DravoUtils::GetConfigBranding()
{
    korva_wstring branding = DSProductHelper::GetVendorName();
    branding += korva_wstring(CONFIG_FILE_SUFFIX);
    branding.ToLower();
    return branding;
}

// KORVAINI wins over HOME. Once a folder is found it is kept, and later changes of the environment
// have no effect on it; while neither variable is set the result has a null buffer and the next
// call looks again.
korva_wstring DravoUtils::GetDriverConfigPath()
{
    CriticalSectionGuard guard(DriverConfigLock());
    korva_wstring& path = DriverConfigPath();
    if (path.GetConstBuffer() == nullptr)
    {
        // KORVAINI names the one driver-wide file both layers read, not a folder.
        korva_wstring fileName;
        if (const char* named = std::getenv("KORVAINI"))
        {
            // Writes the folder straight into the cached text; the file name is dropped here,
            // because GetDriverConfigFileName splits the same variable for it.
            Support::ConfigurationReader::SplitFilePath(named, path, fileName);
        }
        else if (const char* home = std::getenv("HOME"))
        {
            path = korva_wstring(std::string(home));
        }
    }
    return path;
}

// The file name that goes with GetDriverConfigPath: the one in KORVAINI when that is set, else the
// branding name. Both functions must read the same variable, or folder and name would come from
// different files.
korva_wstring DravoUtils::GetDriverConfigFileName()
{
    korva_wstring folder;
    korva_wstring fileName = GetConfigBranding();
    if (const char* named = std::getenv("KORVAINI"))
    {
        Support::ConfigurationReader::SplitFilePath(named, folder, fileName);
    }
    return fileName;
}

// Loads the file once and returns the shared map itself. Callers read it after the lock is
// released, which relies on nothing changing the map once it is loaded; a reload added here would
// pull entries from under them.
const ConfigurationMap& DravoUtils::GetDriverConfigurations()
{
    CriticalSectionGuard guard(DriverWideSettingsLock());
    if (!s_isLoadedDriverWideSettings)
    {
        Support::ConfigurationReader reader(true);
        korva_wstring folder = GetDriverConfigPath();
        if (folder.GetConstBuffer() != nullptr)
        {
            reader.LoadConfiguration(DriverWideSettings(), folder, GetDriverConfigFileName(), nullptr);
        }
        // Set even when there is no folder: the map then stays empty for the life of the process.
        // If the load throws, the flag stays false and the next call tries again.
        s_isLoadedDriverWideSettings = true;
    }
    return DriverWideSettings();
}

// Returns a pointer into the shared map, not a copy, so the caller must not free it; nullptr when
// the file does not hold the key.
const Support::Variant* DravoUtils::ReadDriverConfiguration(const korva_wstring& in_key)
{
    const ConfigurationMap& settings = GetDriverConfigurations();
    ConfigurationMap::const_iterator it = settings.find(in_key);
    return (it == settings.end()) ? nullptr : &it->second;
}

// Leaves out_value untouched when the key is absent, so a default the caller put there stands.
bool DravoUtils::ReadDriverConfigurationUTF8(const korva_wstring& in_key, std::string& out_value)
{
    const Support::Variant* value = ReadDriverConfiguration(in_key);
    if (value == nullptr)
    {
        return false;
    }
    out_value = value->GetWStringValue().GetAsUTF8();
    return true;
}

// Builds the path without checking that the file exists; that is left to the caller.
korva_wstring DravoUtils::GetDefaultTrustedCertsPath()
{
    CriticalSectionGuard guard(TrustedCertsLock());
    korva_wstring& certs = DefaultTrustedCerts();
    if (certs.GetConstBuffer() == nullptr)
    {
        certs = DSProductHelper::GetDirectoryPath();
        // The name is appended as it is, so the folder text has to bring its own separator at the
        // end.
        certs += korva_wstring(CERTS_FILE_NAME);
    }
    return certs;
}

// Does nothing without a logger, which lets callers pass a null one unchecked. A level outside the
// cases below is dropped silently.
void DravoUtils::LogString(Support::ILogger* in_log, const char* in_namespace, const char* in_className,
                           const char* in_functionName, const std::string& in_text,
                           Support::LogLevel in_level)
{
    if (in_log == nullptr)
    {
        return;
    }
    // The text is an argument, never the format: a "%" in SQL must not be expanded.
    switch (in_level)
    {
    case Support::LOG_FATAL:
        in_log->LogFatal(in_namespace, in_className, in_functionName, "%s", in_text.c_str());
        break;
    case Support::LOG_ERROR:
        in_log->LogError(in_namespace, in_className, in_functionName, "%s", in_text.c_str());
        break;
    case Support::LOG_WARNING:
        in_log->LogWarning(in_namespace, in_className, in_functionName, "%s", in_text.c_str());
        break;
    case Support::LOG_INFO:
        in_log->LogInfo(in_namespace, in_className, in_functionName, "%s", in_text.c_str());
        break;
    case Support::LOG_DEBUG:
        in_log->LogDebug(in_namespace, in_className, in_functionName, "%s", in_text.c_str());
        break;
    case Support::LOG_TRACE:
        in_log->LogTrace(in_namespace, in_className, in_functionName, "%s", in_text.c_str());
        break;
    default:
        break;
    }
}

// Cuts a long text into chunks that fit a log line, preferably at in_splitChar, and logs each with
// a prefix such as "002/005" and a tab. With in_keepSplitChar the split character opens the next
// chunk; otherwise it is left out. The three name texts must not be null, since their lengths are
// measured here.
void DravoUtils::LogLongString(Support::ILogger* in_log, const char* in_namespace, const char* in_className,
                               const char* in_functionName, const std::string& in_text,
                               Support::LogLevel in_level, char in_splitChar, bool in_keepSplitChar)
{
    if (in_text.empty())
    {
        return;
    }
    // The 8 is the length of the prefix: three digits, a slash, three digits and a tab. Names of
    // 40 characters together give a header of 48 and leave 336 for the chunk.
    const size_t header = std::char_traits<char>::length(in_namespace) +
                          std::char_traits<char>::length(in_className) +
                          std::char_traits<char>::length(in_functionName) + 8;
    // At least two characters of room are needed below: with one, maxChunk - 2 would wrap around
    // to a huge index. Here the text goes out as one uncut line instead.
    if (header >= MAX_LOG_LINE || MAX_LOG_LINE - header <= 1)
    {
        LogString(in_log, in_namespace, in_className, in_functionName, "001/001\t" + in_text, in_level);
        return;
    }
    const size_t maxChunk = MAX_LOG_LINE - header;

    std::vector<std::string> chunks;
    size_t pos = 0;
    const size_t length = in_text.size();
    while (pos < length)
    {
        const size_t rest = length - pos;
        // Strictly less: a rest of exactly maxChunk characters still goes through the search and
        // may be split.
        if (rest < maxChunk)
        {
            chunks.push_back(in_text.substr(pos));
            break;
        }
        size_t splitAt = std::string::npos;
        if (in_text[pos + maxChunk - 1] == in_splitChar)
        {
            splitAt = maxChunk - 1;
        }
        else
        {
            // Searches backwards for the longest chunk and stops before offset 0. A kept split
            // character stands at offset 0 of the next chunk; finding it there again would give an
            // empty chunk and never advance.
            for (size_t j = maxChunk - 2; j >= 1; --j)
            {
                if (in_text[pos + j] == in_splitChar)
                {
                    splitAt = j;
                    break;
                }
            }
        }
        // No split character within reach: cut at the full width and lose nothing.
        if (splitAt == std::string::npos)
        {
            chunks.push_back(in_text.substr(pos, maxChunk));
            pos += maxChunk;
            continue;
        }
        chunks.push_back(in_text.substr(pos, splitAt));
        // With maxChunk 10 and a blank as split character, "select a from t" is cut at offset 8
        // into "select a" and "from t"; when the blank is kept, the second chunk is " from t".
        pos += splitAt + (in_keepSplitChar ? 0 : 1);
    }

    // The total is needed in every prefix, which is why all chunks are collected before the first
    // is logged. Past 999 chunks, total and number both stay at 999, but the text is still logged
    // whole.
    const std::string count =
        ThreeDigits(chunks.size() < MAX_CHUNK_NUMBER ? chunks.size() : MAX_CHUNK_NUMBER);
    for (size_t i = 0; i < chunks.size(); ++i)
    {
        const size_t number = (i + 1 < MAX_CHUNK_NUMBER) ? i + 1 : MAX_CHUNK_NUMBER;
        LogString(in_log, in_namespace, in_className, in_functionName,
                  ThreeDigits(number) + "/" + count + "\t" + chunks[i], in_level);
    }
}

// An exact, case-sensitive comparison of bytes. A null or empty text equals nothing, not even
// another empty one.
bool DravoUtils::IsEqual(const char* in_left, korva_uint32 in_leftLength, const char* in_right,
                         korva_uint32 in_rightLength)
{
    if (in_left == nullptr || in_right == nullptr || in_leftLength == 0 || in_rightLength == 0 ||
        in_leftLength != in_rightLength)
    {
        return false;
    }
    return std::char_traits<char>::compare(in_left, in_right, in_leftLength) == 0;
}

// Takes the next token without copying: out_tokenStart points into the caller's text. in_last is
// the last character itself, not one past it. Once the cursor is beyond in_last the outputs are
// left as they were, so callers test the cursor first.
void DravoUtils::NextToken(const char*& io_cursor, const char*& out_tokenStart, korva_uint32& out_tokenLength,
                           const char* in_last, char in_delimiter)
{
    if (io_cursor > in_last)
    {
        return;
    }
    out_tokenStart = io_cursor;
    const char* scan = io_cursor;
    while (true)
    {
        // Tested before the end of the text, so a delimiter in the last position is not counted
        // into the token. "a..b" gives "a", an empty token and "b"; "a." gives only "a", with no
        // empty token after it.
        if (*scan == in_delimiter)
        {
            out_tokenLength = static_cast<korva_uint32>(scan - io_cursor);
            io_cursor = scan + 1;
            return;
        }
        if (scan == in_last)
        {
            out_tokenLength = static_cast<korva_uint32>(scan - io_cursor + 1);
            io_cursor = scan + 1;
            return;
        }
        ++scan;
    }
}

// Adds the separator only when neither side brings it: "a" and "b" give "a/b", and so do "a/" and
// "b". When both bring it, both stay. An empty io_string gets a leading separator.
void DravoUtils::Concat(std::string& io_string, const std::string& in_text, char in_separator)
{
    const bool stringEndsWithIt = !io_string.empty() && io_string.back() == in_separator;
    const bool textBeginsWithIt = !in_text.empty() && in_text.front() == in_separator;
    if (!stringEndsWithIt && !textBeginsWithIt)
    {
        io_string += in_separator;
    }
    io_string += in_text;
}

// Replaces each character found in the map by its text. in_end must be the end of in_escapeMap, as
// the lookup's result is compared with it. A null source leaves out_result unchanged, whereas a
// length of 0 empties it.
void DravoUtils::EscapeCharactersInString(const std::map<char, std::string>& in_escapeMap,
                                          std::map<char, std::string>::const_iterator in_end,
                                          const char* in_source, korva_uint32 in_length,
                                          std::string& out_result)
{
    if (in_source == nullptr)
    {
        return;
    }
    out_result.clear();
    out_result.reserve(in_length);
    for (korva_uint32 i = 0; i < in_length; ++i)
    {
        std::map<char, std::string>::const_iterator it = in_escapeMap.find(in_source[i]);
        if (it != in_end)
        {
            out_result += it->second;
        }
        else
        {
            out_result += in_source[i];
        }
    }
}

// Two digits for each byte, high half first: 0x4F gives "4f". Empty input leaves out_hex as it
// was.
void DravoUtils::EncodeToHex(const std::string& in_bytes, std::string& out_hex)
{
    if (in_bytes.empty())
    {
        return;
    }
    out_hex.clear();
    out_hex.reserve(in_bytes.size() * 2);
    // Unsigned, because a negative char shifted right would index outside the table.
    for (unsigned char byte : in_bytes)
    {
        out_hex += HEX_TABLE[byte >> 4];
        out_hex += HEX_TABLE[byte & 0x0F];
    }
}

// Appends to io_text rather than replacing it. The reserve rounds up to whole groups: 4 bytes take
// (4 + 2) / 3 * 4 = 8 characters.
void DravoUtils::AppendBase64(const void* in_bytes, size_t in_length, std::string& io_text)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
    io_text.reserve(io_text.size() + (in_length + 2) / 3 * 4);
    size_t i = 0;
    // Three bytes make 24 bits, read as four 6-bit indexes: "Man" gives "TWFu". Written as i + 2 <
    // in_length because in_length - 2 would wrap around for lengths 0 and 1.
    for (; i + 2 < in_length; i += 3)
    {
        const unsigned int group = (static_cast<unsigned int>(bytes[i]) << 16) |
                                   (static_cast<unsigned int>(bytes[i + 1]) << 8) | bytes[i + 2];
        io_text += BASE64_TABLE[(group >> 18) & 0x3F];
        io_text += BASE64_TABLE[(group >> 12) & 0x3F];
        io_text += BASE64_TABLE[(group >> 6) & 0x3F];
        io_text += BASE64_TABLE[group & 0x3F];
    }
    const size_t rest = in_length - i;
    if (rest > 0)
    {
        // One or two bytes are left; the missing bits stay zero and "=" fills the group to four
        // characters: "Ma" gives "TWE=" and "M" gives "TQ==".
        unsigned int group = static_cast<unsigned int>(bytes[i]) << 16;
        if (rest == 2)
        {
            group |= static_cast<unsigned int>(bytes[i + 1]) << 8;
        }
        io_text += BASE64_TABLE[(group >> 18) & 0x3F];
        io_text += BASE64_TABLE[(group >> 12) & 0x3F];
        io_text += (rest == 2) ? BASE64_TABLE[(group >> 6) & 0x3F] : '=';
        io_text += '=';
    }
}

// Splits "catalog.schema.table" at the dots, with no regard to quoting. With fewer than three
// parts it returns false, and the parts already read stay in their outputs. Text after a third dot
// is ignored: "a.b.c.d" gives the table "c".
bool DravoUtils::Extract3PartNameFromTableIdStr(const korva_wstring& in_tableId, korva_wstring& out_catalog,
                                                korva_wstring& out_schema, korva_wstring& out_table)
{
    if (in_tableId.GetLength() == 0)
    {
        return false;
    }
    const std::string id = in_tableId.GetAsUTF8();
    const char* cursor = id.data();
    const char* last = id.data() + id.size() - 1;
    korva_wstring* outputs[3] = {&out_catalog, &out_schema, &out_table};
    for (korva_wstring* output : outputs)
    {
        // Also reached by "a.b.", since a dot at the very end starts no further token.
        if (cursor > last)
        {
            return false;
        }
        const char* start = nullptr;
        korva_uint32 length = 0;
        NextToken(cursor, start, length, last, '.');
        *output = FromUTF8(std::string(start, length));
    }
    return true;
}

// The length is passed explicitly, so the text need not end at its first null character.
korva_wstring DravoUtils::FromUTF8(const std::string& in_text)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), Support::ENC_UTF8);
}

// Makes a literal name match only itself in a catalog pattern: "my_table" becomes "my\_table",
// where the bare underscore would match any character.
std::string DravoUtils::EscapeCatalogPattern(const std::string& in_name)
{
    std::string pattern;
    pattern.reserve(in_name.size() + 4);
    for (const char c : in_name)
    {
        if ((c == '%') || (c == '_') || (c == '\\'))
        {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

// Rewrites a pattern whose escape is in_escape, possibly several characters or none, into one
// whose escape is the backslash. With "!" as escape, "a!_b%" becomes "a\_b%": the underscore is
// literal and the percent sign is still a wildcard.
std::string DravoUtils::ToCatalogPattern(const std::string& in_pattern, const std::string& in_escape)
{
    std::string pattern;
    pattern.reserve(in_pattern.size() + 4);
    for (size_t i = 0; i < in_pattern.size(); ++i)
    {
        if (!in_escape.empty() && (0 == in_pattern.compare(i, in_escape.size(), in_escape)))
        {
            // The escape stands before a wildcard or itself only; before anything else, or at the
            // very end, it is a character of the name.
            const size_t next = i + in_escape.size();
            if ((next < in_pattern.size()) && ((in_pattern[next] == '%') || (in_pattern[next] == '_')))
            {
                pattern += EscapeCatalogPattern(std::string(1, in_pattern[next]));
                // The loop's own increment then steps past the wildcard; the two branches below
                // end one character short for the same reason.
                i = next;
            }
            else if (0 == in_pattern.compare(next, in_escape.size(), in_escape))
            {
                // A doubled escape stands for one literal escape. It is escaped in turn, since it
                // may itself be a backslash or a wildcard character.
                pattern += EscapeCatalogPattern(in_escape);
                i = next + in_escape.size() - 1;
            }
            else
            {
                pattern += EscapeCatalogPattern(in_escape);
                // Only the escape is consumed; the character after it is read as an ordinary one
                // in the next round.
                i = next - 1;
            }
            continue;
        }
        const char c = in_pattern[i];
        // A backslash that is not the caller's escape is plain text, but would act as the escape
        // in the result, so it is doubled.
        if (c == '\\')
        {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

std::string DravoUtils::QuoteIdentifier(const std::string& in_identifier)
{
    // Copied a run at a time: a name seldom holds a backquote, which is doubled.
    std::string quoted;
    quoted.reserve(in_identifier.size() + 2);
    quoted += '`';
    std::size_t start = 0;
    for (std::size_t tick = in_identifier.find('`'); std::string::npos != tick;
         tick = in_identifier.find('`', start))
    {
        // Copies the run together with its backquote; the next line adds the second one. "a`b"
        // ends up as "`a``b`".
        quoted.append(in_identifier, start, tick + 1 - start);
        quoted += '`';
        start = tick + 1;
    }
    quoted.append(in_identifier, start, std::string::npos);
    quoted += '`';
    return quoted;
}

bool DravoUtils::IsValidUTF8(const char* in_text, size_t in_length)
{
    // ICU takes the length as a signed 32-bit number, so a longer text is refused before the cast
    // could change its value.
    if (in_length > static_cast<size_t>(INT32_MAX))
    {
        return false;
    }
    // Measuring the text in UTF-16 reads every sequence and refuses the ill-formed ones.
    UErrorCode status = U_ZERO_ERROR;
    int32_t units = 0;
    u_strFromUTF8(nullptr, 0, &units, in_text, static_cast<int32_t>(in_length), &status);
    // With no buffer, an overflow is the normal outcome for a non-empty text, and the
    // not-terminated warning the one for an empty text. Any other status, such as the one for an
    // ill-formed sequence, means invalid.
    return status == U_ZERO_ERROR || status == U_BUFFER_OVERFLOW_ERROR ||
           status == U_STRING_NOT_TERMINATED_WARNING;
}

// The general error, HY000. The two -1 stand where the errors about a cell pass its row and
// column.
void ThrowDravoError(const char* in_key, const std::vector<korva_wstring>& in_params)
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID, korva_wstring(in_key), in_params,
                                  -1, -1);
}

// Percent-encodes byte by byte and keeps "/", so that the folders of the path stay apart: "/tmp/a
// b" becomes "/tmp/a%20b". A "%" is encoded too, so a path must pass through here only once. An
// empty path leaves out_encoded as it was.
void DravoUtils::UrlEncodeHdfsPath(const std::string& in_path, std::string& out_encoded)
{
    if (in_path.empty())
    {
        return;
    }
    // Every connection encodes its folder, so this is written out rather than asked of libcurl,
    // which only a temporary table loads; it keeps what libcurl's escaping keeps and writes the rest
    // as libcurl does.
    static const char HEX[] = "0123456789ABCDEF";
    out_encoded.clear();
    for (const char c : in_path)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (('/' == c) || (('a' <= c) && (c <= 'z')) || (('A' <= c) && (c <= 'Z')) ||
            (('0' <= c) && (c <= '9')) || ('-' == c) || ('.' == c) || ('_' == c) || ('~' == c))
        {
            out_encoded += c;
        }
        else
        {
            out_encoded += '%';
            out_encoded += HEX[byte >> 4];
            out_encoded += HEX[byte & 0x0F];
        }
    }
}

void DravoUtils::ThrowConnectionLost(const std::string& in_text)
{
    throw Support::ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID,
                                  korva_wstring("DravoConnectionLost"),
                                  std::vector<korva_wstring>{FromUTF8(in_text)}, -1, -1);
}

// Carries the same SQLSTATE as ThrowConnectionLost; the message key alone tells the two apart.
void DravoUtils::ThrowConnectionLostNotSent(const std::string& in_text)
{
    throw Support::ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID,
                                  korva_wstring("DravoConnectionLostNotSent"),
                                  std::vector<korva_wstring>{FromUTF8(in_text)}, -1, -1);
}

// The number of connections is the first message parameter and the text the second; the message's
// placeholders have to follow that order.
void DravoUtils::ThrowConnectionLostNotSentOnEach(int in_connections, const std::string& in_text)
{
    throw Support::ErrorException(
        Support::DIAG_08S01, DRAVO_COMPONENT_ID, korva_wstring("DravoConnectionLostNotSentOnEach"),
        std::vector<korva_wstring>{korva_wstring(std::to_string(in_connections).c_str()), FromUTF8(in_text)},
        -1, -1);
}

// in_column counts from 0, while the message and the diagnostic record count from 1: column 0 is
// reported as 1. in_row is passed on unchanged.
void DravoUtils::ThrowNumericValueOutOfRange(const std::string& in_value, korva_int32 in_row,
                                             korva_int16 in_column)
{
    throw Support::ErrorException(
        Support::DIAG_22003, DRAVO_COMPONENT_ID, korva_wstring("DravoNumericValueOutOfRange"),
        std::vector<korva_wstring>{FromUTF8(in_value), korva_wstring(std::to_string(in_column + 1).c_str())},
        in_row, in_column + 1);
}

namespace
{
// The integer digits of a decimal text the value was just parsed from, leading zeros left out, when
// the text is plain ([sign] digits [point digits]); false for any other form (an exponent), whose
// digits the value itself must count. Every cell of a DECIMAL column is fitted: no formatting here.
bool CountPlainIntegerDigits(const char* in_text, korva_uint32 in_length, korva_int32& out_digits)
{
    korva_uint32 position = 0;
    if ((position < in_length) && (('-' == in_text[position]) || ('+' == in_text[position])))
    {
        ++position;
    }
    // Leading zeros take no room in the column: "-0012.50" counts 2 digits and "0.5" counts none.
    while ((position < in_length) && ('0' == in_text[position]))
    {
        ++position;
    }
    const korva_uint32 start = position;
    while ((position < in_length) && ('0' <= in_text[position]) && (in_text[position] <= '9'))
    {
        ++position;
    }
    out_digits = static_cast<korva_int32>(position - start);
    if ((position < in_length) && ('.' == in_text[position]))
    {
        ++position;
        while ((position < in_length) && ('0' <= in_text[position]) && (in_text[position] <= '9'))
        {
            ++position;
        }
    }
    // Anything left over means another form. For "1.5e3" the scan stops at the "e" with out_digits
    // at 1, so out_digits must not be used when the result is false.
    return position == in_length;
}
} // namespace

// Checks the integer digits first and the fraction second: a value too large is refused with
// 22003, while one with too many fraction digits is cut to the column's scale with a warning.
// io_value must have been parsed from in_text, which serves both the count and the messages.
void DravoUtils::FitDecimalToColumn(Support::TDWExactNumericType& io_value, korva_int16 in_precision,
                                    korva_int16 in_scale, const char* in_text, korva_uint32 in_length,
                                    Support::IWarningListener& in_listener, korva_int32 in_row,
                                    korva_int16 in_column)
{
    const korva_int32 valueScale = (io_value.exponent < 0) ? -static_cast<korva_int32>(io_value.exponent) : 0;
    // The digits the column has before the point: precision 5 and scale 2 leave 3, so "1234.5" is
    // refused and "123.45" fits.
    const korva_int32 integerRoom = static_cast<korva_int32>(in_precision) - in_scale;
    // A text no longer than the room cannot hold more integer digits, unless an exponent moved
    // digits before the point (a positive exponent): nothing to count, as for most cells.
    if ((io_value.exponent > 0) || (static_cast<korva_int64>(in_length) > integerRoom))
    {
        korva_int32 integerDigits = 0;
        if (!CountPlainIntegerDigits(in_text, in_length, integerDigits))
        {
            // The text has an exponent, so its digits do not show the size; the value's precision
            // less its fraction digits does.
            integerDigits = static_cast<korva_int32>(io_value.GetPrecision()) - valueScale;
        }
        if (integerDigits > integerRoom)
        {
            ThrowNumericValueOutOfRange(std::string(in_text, in_length), in_row, in_column);
        }
    }
    if (valueScale > in_scale)
    {
        // Posted only after the range check, so a refused value gives an error without a
        // truncation warning. For scale 2, "12.345" has three fraction digits and arrives here.
        in_listener.PostWarning(
            Support::DIAG_01S07, DRAVO_COMPONENT_ID, korva_wstring("DravoDecimalRightTruncationWarning"),
            std::vector<korva_wstring>{FromUTF8(std::string(in_text, in_length))}, in_row, in_column + 1);
        io_value.SetScale(in_scale);
    }
}

// Reports SQLSTATE 22007, with the column counted from 1 as in ThrowNumericValueOutOfRange.
void DravoUtils::ThrowInvalidTimestampValue(const std::string& in_value, korva_int32 in_row,
                                            korva_int16 in_column)
{
    throw Support::ErrorException(
        Support::DIAG_22007, DRAVO_COMPONENT_ID, korva_wstring("DravoInvalidTimestampValue"),
        std::vector<korva_wstring>{FromUTF8(in_value), korva_wstring(std::to_string(in_column + 1).c_str())},
        in_row, in_column + 1);
}
} // namespace Dravo
} // namespace Korva
