// Wide text as unixODBC passes it, UTF-16, made from and read back into the ASCII strings of the
// tests.
#ifndef ZEVO_TESTS_INTEGRATION_UNIXODBCTEXT_H
#define ZEVO_TESTS_INTEGRATION_UNIXODBCTEXT_H

#include <sql.h>
#include <sqlucode.h>

#include <string>

namespace UnixOdbcText
{
inline std::u16string U(const std::string& in_text)
{
    return std::u16string(in_text.begin(), in_text.end());
}

// in_length characters at the most, up to the first NUL.
inline std::string Narrow(const SQLWCHAR* in_text, SQLINTEGER in_length = SQL_NTS)
{
    std::string text;
    for (SQLINTEGER i = 0; (SQL_NTS == in_length || i < in_length) && 0 != in_text[i]; ++i)
    {
        text += static_cast<char>(in_text[i]);
    }
    return text;
}
} // namespace UnixOdbcText

#endif
