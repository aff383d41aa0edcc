// Text through unixODBC for the engine road's tests: UTF-8 to and from the UTF-16 that unixODBC
// passes, a value bound as narrow or wide text, and a cell read as narrow or as wide text, both
// given back as UTF-8, so a test compares what an application reads either way with one expected
// text.
#ifndef ZEVO_TESTS_INTEGRATION_ENGINEROADTEXT_H
#define ZEVO_TESTS_INTEGRATION_ENGINEROADTEXT_H

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <optional>
#include <string>

namespace EngineRoadText
{
// UTF-8 to UTF-16; the texts of the tests are well formed.
inline std::u16string Utf16(const std::string& in_text)
{
    std::u16string text;
    for (std::string::size_type at = 0; at < in_text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(in_text[at]);
        const int count = (lead < 0x80) ? 0 : ((lead & 0xE0) == 0xC0) ? 1 : ((lead & 0xF0) == 0xE0) ? 2 : 3;
        char32_t point = (0 == count) ? lead : (lead & (0x3F >> count));
        for (int i = 1; i <= count; ++i)
        {
            point = (point << 6) | (static_cast<unsigned char>(in_text[at + i]) & 0x3F);
        }
        at += static_cast<std::string::size_type>(count) + 1;
        if (point >= 0x10000)
        {
            point -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (point >> 10));
            text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
        else
        {
            text += static_cast<char16_t>(point);
        }
    }
    return text;
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, so that it shows in a comparison.
inline std::string Utf8(const std::u16string& in_text)
{
    std::string text;
    for (std::u16string::size_type at = 0; at < in_text.size(); ++at)
    {
        char32_t point = in_text[at];
        if ((0xD800 <= point) && (point < 0xDC00) && (at + 1 < in_text.size()) &&
            (0xDC00 <= in_text[at + 1]) && (in_text[at + 1] < 0xE000))
        {
            point = 0x10000 + ((point - 0xD800) << 10) + (in_text[++at] - 0xDC00);
        }
        else if ((0xD800 <= point) && (point < 0xE000))
        {
            point = 0xFFFD;
        }
        if (point < 0x80)
        {
            text += static_cast<char>(point);
        }
        else if (point < 0x800)
        {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
        else if (point < 0x10000)
        {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
        else
        {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

// Connects in_connection with in_text (UTF-8, so values beyond ASCII reach the driver whole) and
// allocates out_statement; false with the diagnostics in out_failure.
inline bool ConnectUtf8(SQLHDBC in_connection, const std::string& in_text, SQLHSTMT& out_statement,
                        std::string& out_failure)
{
    std::u16string text = Utf16(in_text);
    SQLWCHAR output[1024] = {0};
    SQLSMALLINT length = 0;
    const SQLRETURN result =
        SQLDriverConnectW(in_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS, output,
                          1024, &length, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result))
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT size = 0;
        SQLGetDiagRec(SQL_HANDLE_DBC, in_connection, 1, state, &native, message, sizeof(message), &size);
        out_failure = std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
        return false;
    }
    return SQL_SUCCESS == SQLAllocHandle(SQL_HANDLE_STMT, in_connection, &out_statement);
}

// Prepares in_sql (UTF-8) as wide text: the narrow SQLPrepare leaves the reading of bytes beyond
// ASCII to the driver manager, which widens each byte alone.
inline SQLRETURN PrepareUtf8(SQLHSTMT in_statement, const std::string& in_sql)
{
    std::u16string text = Utf16(in_sql);
    return SQLPrepareW(in_statement, reinterpret_cast<SQLWCHAR*>(text.data()),
                       static_cast<SQLINTEGER>(text.size()));
}

// Runs in_sql (UTF-8) as wide text, for the reason PrepareUtf8 gives.
inline SQLRETURN ExecuteUtf8(SQLHSTMT in_statement, const std::string& in_sql)
{
    std::u16string text = Utf16(in_sql);
    return SQLExecDirectW(in_statement, reinterpret_cast<SQLWCHAR*>(text.data()),
                          static_cast<SQLINTEGER>(text.size()));
}

// A cell read whole with SQLGetData as SQL_C_CHAR (in_wide false) or SQL_C_WCHAR, as UTF-8; no
// value for NULL; out_result is SQLGetData's answer (anything but SQL_SUCCESS is a fault of the
// read: a value cut or refused).
inline std::optional<std::string> ReadCell(SQLHSTMT in_statement, SQLUSMALLINT in_column, bool in_wide,
                                           SQLRETURN& out_result)
{
    SQLLEN indicator = 0;
    if (in_wide)
    {
        SQLWCHAR buffer[2048] = {0};
        out_result = SQLGetData(in_statement, in_column, SQL_C_WCHAR, buffer, sizeof(buffer), &indicator);
        if (SQL_NULL_DATA == indicator)
        {
            return std::nullopt;
        }
        const SQLLEN units =
            SQL_SUCCESS == out_result ? indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)) : 0;
        return Utf8(
            std::u16string(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(units)));
    }
    char buffer[4096] = {0};
    out_result = SQLGetData(in_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
    if (SQL_NULL_DATA == indicator)
    {
        return std::nullopt;
    }
    return std::string(buffer, SQL_SUCCESS == out_result ? static_cast<std::size_t>(indicator) : 0);
}

// A text parameter's buffer and length as the application keeps them: narrow (UTF-8 bytes, the
// narrow encoding the tests' driver manager files give) or wide (UTF-16).
struct TextParameter
{
    TextParameter(const std::string& in_text, bool in_wide)
        : m_narrow(in_text), m_wide(Utf16(in_text)), m_isWide(in_wide),
          m_length(in_wide ? static_cast<SQLLEN>(m_wide.size() * sizeof(char16_t))
                           : static_cast<SQLLEN>(m_narrow.size()))
    {
    }

    SQLRETURN Bind(SQLHSTMT in_statement, SQLUSMALLINT in_number)
    {
        return SQLBindParameter(in_statement, in_number, SQL_PARAM_INPUT, m_isWide ? SQL_C_WCHAR : SQL_C_CHAR,
                                m_isWide ? SQL_WVARCHAR : SQL_VARCHAR, 40, 0,
                                m_isWide ? static_cast<SQLPOINTER>(m_wide.data())
                                         : static_cast<SQLPOINTER>(m_narrow.data()),
                                m_length, &m_length);
    }

    std::string m_narrow;
    std::u16string m_wide;
    bool m_isWide;
    SQLLEN m_length;
};
} // namespace EngineRoadText

#endif
