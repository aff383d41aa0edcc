// Parameters as an application binds them, for tests that run statements with markers through
// the driver manager: each value's C type, SQL type, size, digits and bytes, and one step that
// prepares a statement, binds the values and executes it.
#ifndef ZEVO_TESTS_INTEGRATION_BOUNDPARAMETERS_H
#define ZEVO_TESTS_INTEGRATION_BOUNDPARAMETERS_H

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace ZevoDriverManager
{
// One parameter as the application binds it: C type, SQL type, column size, decimal digits and
// the bytes of the value.
struct Binding
{
    SQLSMALLINT m_cType;
    SQLSMALLINT m_sqlType;
    SQLULEN m_size;
    SQLSMALLINT m_digits;
    std::string m_bytes;
};

// Closes the statement's cursor, forgets its parameters, prepares in_sql, binds io_values (kept
// alive by the caller, as their lengths in io_lengths) and executes it; the first call that fails
// gives the result.
inline SQLRETURN ExecuteBound(SQLHSTMT in_statement, const std::string& in_sql,
                              std::vector<Binding>& io_values, std::vector<SQLLEN>& io_lengths)
{
    SQLFreeStmt(in_statement, SQL_CLOSE);
    SQLFreeStmt(in_statement, SQL_RESET_PARAMS);
    SQLRETURN result = SQLPrepare(in_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
    io_lengths.assign(io_values.size(), 0);
    for (size_t i = 0; SQL_SUCCEEDED(result) && (i < io_values.size()); ++i)
    {
        Binding& value = io_values[i];
        const bool isText = (SQL_C_CHAR == value.m_cType) || (SQL_C_WCHAR == value.m_cType);
        io_lengths[i] = isText ? static_cast<SQLLEN>(value.m_bytes.size()) : 0;
        result =
            SQLBindParameter(in_statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, value.m_cType,
                             value.m_sqlType, value.m_size, value.m_digits, value.m_bytes.data(),
                             static_cast<SQLLEN>(value.m_bytes.size()), &io_lengths[i]);
    }
    return SQL_SUCCEEDED(result) ? SQLExecute(in_statement) : result;
}
} // namespace ZevoDriverManager

#endif
