// Static helpers shared by the whole Zevo layer: product information, the layer's own
// configuration file, logging of arbitrary text and small text tools.
#ifndef KORVA_DRAVO_DRAVOUTILS_H
#define KORVA_DRAVO_DRAVOUTILS_H

#include "support/ConfigurationReader.h"
#include "support/KorvaTypes.h"
#include "support/LogLevel.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <map>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace Support
{
class IWarningListener;
class TDWExactNumericType;
} // namespace Support

namespace Dravo
{
// The driver version recorded in the product information.
extern const char* const DRAVO_DRIVER_VERSION;

// The driver name: the stem of the driver and connection log file names.
extern const char* const DRAVO_DRIVER_NAME;

// The driver's general error (HY000) with a message key.
[[noreturn]] void ThrowDravoError(const char* in_key, const std::vector<Support::korva_wstring>& in_params);

class DravoUtils
{
public:
    // Records the product information once per process.
    static void SetProductInfo();

    // The vendor name followed by ".zevoodbc.ini", lower-cased.
    static Support::korva_wstring GetConfigBranding();

    // The folder of the file KORVAINI names (the ODBC layer's file), else HOME; the null string when
    // neither is set (looked up again next time).
    static Support::korva_wstring GetDriverConfigPath();

    // The name of the file KORVAINI names, else GetConfigBranding().
    static Support::korva_wstring GetDriverConfigFileName();

    // The keys above the first section header of the layer's configuration file, loaded once.
    static const Support::ConfigurationMap& GetDriverConfigurations();

    // The value stored under in_key (without case), or null.
    static const Support::Variant* ReadDriverConfiguration(const Support::korva_wstring& in_key);

    // The value of in_key as UTF-8; false and out_value untouched when absent.
    static bool ReadDriverConfigurationUTF8(const Support::korva_wstring& in_key, std::string& out_value);

    // The driver's own folder followed by "cacerts.pem".
    static Support::korva_wstring GetDefaultTrustedCertsPath();

    // Writes in_text verbatim at in_level; LOG_OFF and unknown levels write nothing.
    static void LogString(Support::ILogger* in_log, const char* in_namespace, const char* in_className,
                          const char* in_functionName, const std::string& in_text,
                          Support::LogLevel in_level);

    // Writes in_text as numbered chunks that each fit one log line.
    static void LogLongString(Support::ILogger* in_log, const char* in_namespace, const char* in_className,
                              const char* in_functionName, const std::string& in_text,
                              Support::LogLevel in_level, char in_splitChar, bool in_keepSplitChar);

    // True only for two non-empty byte runs of the same length and content.
    static bool IsEqual(const char* in_left, korva_uint32 in_leftLength, const char* in_right,
                        korva_uint32 in_rightLength);

    // Cuts the next token at in_delimiter; in_last points at the last character of the text.
    static void NextToken(const char*& io_cursor, const char*& out_tokenStart, korva_uint32& out_tokenLength,
                          const char* in_last, char in_delimiter);

    // Appends in_text with one separator between, unless one side already brings it.
    static void Concat(std::string& io_string, const std::string& in_text, char in_separator);

    // Percent-encodes every piece of an HDFS path between "/"; an empty path leaves out_encoded as it
    // was.
    static void UrlEncodeHdfsPath(const std::string& in_path, std::string& out_encoded);

    // Copies in_source into out_result with each mapped character replaced by its two characters.
    static void EscapeCharactersInString(const std::map<char, std::string>& in_escapeMap,
                                         std::map<char, std::string>::const_iterator in_end,
                                         const char* in_source, korva_uint32 in_length,
                                         std::string& out_result);

    // Two lower-case hexadecimal digits per byte.
    static void EncodeToHex(const std::string& in_bytes, std::string& out_hex);

    // Appends the bytes in standard base64 (A-Z, a-z, 0-9, '+', '/', '=' padding, no line breaks).
    static void AppendBase64(const void* in_bytes, size_t in_length, std::string& io_text);

    // Splits "catalog.schema.table"; false when fewer than three parts are present.
    static bool Extract3PartNameFromTableIdStr(const Support::korva_wstring& in_tableId,
                                               Support::korva_wstring& out_catalog,
                                               Support::korva_wstring& out_schema,
                                               Support::korva_wstring& out_table);

    // A wide string from UTF-8 bytes.
    static Support::korva_wstring FromUTF8(const std::string& in_text);

    // The identifier between backquotes, with every backquote inside doubled, so that a name can
    // never end the quoted identifier early.
    static std::string QuoteIdentifier(const std::string& in_identifier);

    // The name as a catalog request's pattern that matches only that name: '%', '_' and the escape
    // '\' each behind a '\'.
    static std::string EscapeCatalogPattern(const std::string& in_name);

    // An ODBC search pattern, whose escape is in_escape (none when empty), as a catalog request's
    // pattern: '%' and '_' stay wildcards, an escaped '%', '_' or escape and a '\' of the name match
    // only themselves; an escape before any other character is a character of the name.
    static std::string ToCatalogPattern(const std::string& in_pattern, const std::string& in_escape);

    // True when the bytes are well-formed UTF-8.
    static bool IsValidUTF8(const char* in_text, size_t in_length);

    // Raises the error of a statement that may have run when the connection was lost (08S01),
    // which is then never sent again; in_text tells what failed.
    [[noreturn]] static void ThrowConnectionLost(const std::string& in_text);

    // Raises the error of a statement whose connection failed before it was written whole (08S01):
    // it did not run; in_text tells what failed.
    [[noreturn]] static void ThrowConnectionLostNotSent(const std::string& in_text);

    // 08S01 for a read whose connection was lost before it was written on each of in_connections
    // connections tried in turn; in_text is the last loss's words.
    [[noreturn]] static void ThrowConnectionLostNotSentOnEach(int in_connections, const std::string& in_text);

    // Raises the error of a value that does not fit its column's type (22003); in_column counts
    // from 0.
    [[noreturn]] static void ThrowNumericValueOutOfRange(const std::string& in_value, korva_int32 in_row,
                                                         korva_int16 in_column);

    // Raises the error of a timestamp text with a field out of range (22007), naming the text and
    // the column; in_column counts from 0.
    [[noreturn]] static void ThrowInvalidTimestampValue(const std::string& in_value, korva_int32 in_row,
                                                        korva_int16 in_column);

    // Fits a decimal the server sent to its column's precision and scale: fraction digits beyond
    // the scale are cut, with 01S07 posted on in_listener; more integer digits than the precision
    // leaves room for are 22003 for this value (in_text names it). in_column counts from 0.
    static void FitDecimalToColumn(Support::TDWExactNumericType& io_value, korva_int16 in_precision,
                                   korva_int16 in_scale, const char* in_text, korva_uint32 in_length,
                                   Support::IWarningListener& in_listener, korva_int32 in_row,
                                   korva_int16 in_column);

private:
    DravoUtils() = delete;
};
} // namespace Dravo
} // namespace Korva

#endif
