// The syntax of ODBC connection strings in both directions: parsing an application's string into
// settings, quoting a value for writing back, and building output and browse-result strings.
#ifndef KORVA_ODBC_CONNECTIONSETTINGPARSER_H
#define KORVA_ODBC_CONNECTIONSETTINGPARSER_H

#include "dsi/Data/DSITypes.h"
#include "support/ConnectionSetting.h"
#include "support/korva_wstring.h"

#include <map>

namespace Korva
{
namespace ODBC
{
// Settings a data store still asks for, held by value, keys without regard to case.
typedef std::map<Support::korva_wstring, Support::ConnectionSetting,
                 Support::korva_wstring::CaseInsensitiveComparator>
    ConnectionSettingMap;

class ConnectionSettingParser
{
public:
    static const char* const DRIVER_STR;
    static const char* const DSN_STR;
    static const char* const KEYVALUE_SEPARATOR_STR;
    static const char* const KEYVALUE_TERMINATOR_STR;

    // Adds each key not yet in io_settings to io_settings (decoded value) and to io_output (value
    // as written). True when the first DSN or DRIVER key is DRIVER. Keys lose the blanks around
    // them (space, tab to carriage return, the blanks skipped between entries). Throws
    // "InvalidConnStr" for a null string or bad syntax (an empty key among it),
    // "InvalidConnStrEntry" for text without "=" after an entry (a key never holds ";") and
    // "InvalidConnStrBrace" for a brace never closed, each naming the key and the character;
    // entries parsed before the error stay.
    static bool ParseConnectionString(const Support::korva_wstring& in_connectionString,
                                      DSI::DSIConnSettingRequestMap& io_settings,
                                      DSI::DSIConnSettingRequestMap& io_output);

    // The value as it must be written into a connection string: "}" doubled, braced when it holds
    // a special character or begins or ends with a blank.
    static Support::korva_wstring FormatAttrValue(const Support::korva_wstring& in_value);

    // key=value; for every entry, the DRIVER (driver-first) or DSN entry in front.
    static Support::korva_wstring BuildConnectionString(const DSI::DSIConnSettingRequestMap& in_settings,
                                                        bool in_isDriverFirst);

    // The browse-result string: [*]key[:label]=value-or-{choices}; for every entry.
    static Support::korva_wstring BuildConnectionString(const ConnectionSettingMap& in_settings);
};
} // namespace ODBC
} // namespace Korva

#endif
