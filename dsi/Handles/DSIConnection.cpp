/*
 * Gives a data store's connection class its default behaviour: a map of owned property values,
 * lazily resolved settings, and refusals for what the base does not support. The constructor can
 * fill the map from two constant tables, and every value stored by those tables passes through
 * SetProperty, which takes ownership and checks a current catalog. The data source name and the
 * locale are looked up in the stored connection settings on first use and then cached, so those
 * settings have to be in place before either is asked for. The static helpers at the end let a
 * derived class report missing settings and read the ones supplied.
 */
#include "dsi/Handles/DSIConnection.h"

#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Diagnostics/DSIExceptionUtilities.h"
#include "dsi/Diagnostics/InvalidCatalogException.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIPropertyMaps.h"
#include "dsi/Handles/DSIPropertyUtilities.h"
#include "dsi/Handles/IEnvironment.h"
#include "support/AutoPtr.h"
#include "support/KorvaSettingReader.h"
#include "support/ScopeGuard.h"

#include <sqlext.h>

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::AttributeData;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::Variant;

namespace
{
// One text default. The value stays a plain literal here and becomes a korva_wstring only when
// SetDefaultPropertyValues runs, so each connection gets its own string.
struct StringDefault
{
    DSIConnPropertyKey m_key;
    const char* m_value;
};

// One numeric default. Each value is held as 32 unsigned bits whatever its final type, and
// MakeNumber narrows it to m_type. The value must therefore fit that type: 255 as ATTR_UINT16
// stays 255, but 70000 would be cut to 4464.
struct NumberDefault
{
    DSIConnPropertyKey m_key;
    // Selects the kind of AttributeData that is created, so it decides the width and sign under
    // which the value is stored.
    Support::AttributeType m_type;
    korva_uint32 m_value;
};

// The text answers, in the order they are set; key 40 is set here a second time, to "Y", so the
// data source reports itself read-only while its connections stay read-write.
const StringDefault STRING_DEFAULTS[] = {
    {DSI_ACCESSIBLE_TABLES, "Y"},
    {DSI_ACCESSIBLE_PROCEDURES, "Y"},
    {DSI_CATALOG_NAME_SEPARATOR, "."},
    {DSI_COLLATION_SEQ, ""},
    {DSI_COLUMN_ALIAS, "Y"},
    {DSI_CONN_CURRENT_CATALOG, ""},
    {DSI_DATA_SOURCE_READ_ONLY, "Y"},
    {DSI_DBMS_NAME, "TEXT"},
    {DSI_DBMS_VER, "00.00.0000"},
    {DSI_DESCRIBE_PARAMETER, "N"},
    {DSI_EXPRESSIONS_IN_ORDERBY, "Y"},
    {DSI_IDENTIFIER_QUOTE_CHAR, "\""},
    {DSI_INTEGRITY, "N"},
    {DSI_KEYWORDS, ""},
    {DSI_LIKE_ESCAPE_CLAUSE, "Y"},
    {DSI_MAX_ROW_SIZE_INCLUDES_LONG, "N"},
    {DSI_MULT_RESULT_SETS, "N"},
    {DSI_MULTIPLE_ACTIVE_TXN, "Y"},
    {DSI_ORDER_BY_COLUMNS_IN_SELECT, "N"},
    {DSI_OUTER_JOINS, "Y"},
    {DSI_SERVER_NAME, ""},
    {DSI_SPECIAL_CHARACTERS, ""},
    {DSI_TABLE_TERM, "table"},
    {DSI_USER_NAME, ""},
    {DSI_SEARCH_PATTERN_ESCAPE, "\\"},
    {DSI_ROW_UPDATES, "N"},
};

// What each SQL type converts to (SQL_CONVERT_*): each converts to text, most to binary.
constexpr korva_uint32 CVT_TEXT = SQL_CVT_CHAR | SQL_CVT_VARCHAR | SQL_CVT_LONGVARCHAR | SQL_CVT_WCHAR |
                                  SQL_CVT_WVARCHAR | SQL_CVT_WLONGVARCHAR;
// Long binary is left out on purpose of this set: the rows that allow it, such as bit and the text
// types, add SQL_CVT_LONGVARBINARY themselves, while the integer and floating-point rows do
// without it.
constexpr korva_uint32 CVT_BINARY = SQL_CVT_BINARY | SQL_CVT_VARBINARY;
// The exact numeric types, integers included. The interval rows use this set without the
// approximate one, so an interval converts to an integer or decimal but not to a float.
constexpr korva_uint32 CVT_EXACT =
    SQL_CVT_NUMERIC | SQL_CVT_DECIMAL | SQL_CVT_INTEGER | SQL_CVT_SMALLINT | SQL_CVT_TINYINT | SQL_CVT_BIGINT;
constexpr korva_uint32 CVT_APPROXIMATE = SQL_CVT_FLOAT | SQL_CVT_REAL | SQL_CVT_DOUBLE;
// Both interval classes together, for numbers and text. The two interval rows do not use it,
// because each interval class lists only itself as an interval target.
constexpr korva_uint32 CVT_INTERVALS = SQL_CVT_INTERVAL_YEAR_MONTH | SQL_CVT_INTERVAL_DAY_TIME;
// Used for text sources. The date and time rows name their targets one by one because they differ:
// a date converts to date and timestamp but not to time, and a time to time and timestamp but not
// to date.
constexpr korva_uint32 CVT_DATETIMES = SQL_CVT_DATE | SQL_CVT_TIME | SQL_CVT_TIMESTAMP;
// Shared by the integer and floating-point rows. Decimal and numeric build their own mask, which
// lacks the binary types and bit, so a change here does not reach them.
constexpr korva_uint32 CVT_FROM_NUMBER =
    CVT_TEXT | CVT_BINARY | CVT_EXACT | CVT_APPROXIMATE | SQL_CVT_BIT | CVT_INTERVALS;
// Binary sources reach text and all three binary types, and no number, date or interval.
constexpr korva_uint32 CVT_FROM_BINARY = CVT_TEXT | CVT_BINARY | SQL_CVT_LONGVARBINARY;
// Long text reaches every target group except the binary ones. CVT_FROM_TEXT builds on this mask,
// so a bit added here also appears for the char and varchar types, wide or not.
constexpr korva_uint32 CVT_FROM_LONG_TEXT =
    CVT_TEXT | CVT_EXACT | CVT_APPROXIMATE | SQL_CVT_BIT | CVT_DATETIMES | CVT_INTERVALS | SQL_CVT_GUID;
constexpr korva_uint32 CVT_FROM_TEXT = CVT_FROM_LONG_TEXT | CVT_BINARY | SQL_CVT_LONGVARBINARY;

// The numeric answers and stored attributes, by key.
const NumberDefault NUMBER_DEFAULTS[] = {
    {DSI_CONN_RESERVED_UINT16, Support::ATTR_UINT16, 0u},
    {DSI_AGGREGATE_FUNCTIONS, Support::ATTR_UINT32,
     SQL_AF_AVG | SQL_AF_COUNT | SQL_AF_MAX | SQL_AF_MIN | SQL_AF_SUM | SQL_AF_DISTINCT | SQL_AF_ALL},
    {DSI_ALTER_DOMAIN, Support::ATTR_UINT32, SQL_AD_CONSTRAINT_NAME_DEFINITION},
    {DSI_ALTER_TABLE, Support::ATTR_UINT32, SQL_AT_SET_COLUMN_DEFAULT},
    {DSI_BOOKMARK_PERSISTENCE, Support::ATTR_UINT32, 0u},
    {DSI_CATALOG_LOCATION, Support::ATTR_UINT16, SQL_CL_START},
    {DSI_CONCAT_NULL_BEHAVIOR, Support::ATTR_UINT16, SQL_CB_NULL},
    {DSI_CONN_ANSI_APP, Support::ATTR_INT32, SQL_AA_FALSE},
    {DSI_CONN_AUTO_IPD, Support::ATTR_UINT32, SQL_TRUE},
    {DSI_CONN_AUTOCOMMIT, Support::ATTR_UINT32, SQL_AUTOCOMMIT_ON},
    {DSI_CONN_CONNECTION_DEAD, Support::ATTR_UINT32, SQL_CD_FALSE},
    {DSI_CONN_CONNECTION_TIMEOUT, Support::ATTR_UINT32, 0u},
    {DSI_CONN_LOGIN_TIMEOUT, Support::ATTR_UINT32, 0u},
    {DSI_CONN_PACKET_SIZE, Support::ATTR_UINT32, 4096u},
    {DSI_CONN_QUIET_MODE, Support::ATTR_UINT_NATIVE, 0u},
    {DSI_CONN_TXN_ISOLATION, Support::ATTR_UINT32, SQL_TXN_READ_UNCOMMITTED},
    {DSI_CONVERT_FUNCTIONS, Support::ATTR_UINT32, SQL_FN_CVT_CONVERT | SQL_FN_CVT_CAST},
    {DSI_CORRELATION_NAME, Support::ATTR_UINT16, SQL_CN_ANY},
    {DSI_CREATE_ASSERTION, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_CHARACTER_SET, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_COLLATION, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_DOMAIN, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_SCHEMA, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_TABLE, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_TRANSLATION, Support::ATTR_UINT32, 0u},
    {DSI_CREATE_VIEW, Support::ATTR_UINT32, 0u},
    {DSI_CURSOR_COMMIT_BEHAVIOR, Support::ATTR_UINT16, SQL_CB_CLOSE},
    {DSI_CURSOR_ROLLBACK_BEHAVIOR, Support::ATTR_UINT16, SQL_CB_CLOSE},
    {DSI_CURSOR_SENSITIVITY, Support::ATTR_UINT_NATIVE, SQL_UNSPECIFIED},
    {DSI_DATETIME_LITERALS, Support::ATTR_UINT32,
     SQL_DL_SQL92_DATE | SQL_DL_SQL92_TIME | SQL_DL_SQL92_TIMESTAMP | SQL_DL_SQL92_INTERVAL_YEAR |
         SQL_DL_SQL92_INTERVAL_MONTH | SQL_DL_SQL92_INTERVAL_DAY | SQL_DL_SQL92_INTERVAL_HOUR |
         SQL_DL_SQL92_INTERVAL_MINUTE | SQL_DL_SQL92_INTERVAL_SECOND | SQL_DL_SQL92_INTERVAL_YEAR_TO_MONTH |
         SQL_DL_SQL92_INTERVAL_DAY_TO_HOUR | SQL_DL_SQL92_INTERVAL_DAY_TO_MINUTE |
         SQL_DL_SQL92_INTERVAL_DAY_TO_SECOND | SQL_DL_SQL92_INTERVAL_HOUR_TO_MINUTE |
         SQL_DL_SQL92_INTERVAL_HOUR_TO_SECOND | SQL_DL_SQL92_INTERVAL_MINUTE_TO_SECOND},
    {DSI_DDL_INDEX, Support::ATTR_UINT32, 0u},
    {DSI_DEFAULT_TXN_ISOLATION, Support::ATTR_UINT32, SQL_TXN_READ_UNCOMMITTED},
    {DSI_DROP_ASSERTION, Support::ATTR_UINT32, 0u},
    {DSI_DROP_CHARACTER_SET, Support::ATTR_UINT32, 0u},
    {DSI_DROP_COLLATION, Support::ATTR_UINT32, 0u},
    {DSI_DROP_DOMAIN, Support::ATTR_UINT32, 0u},
    {DSI_DROP_SCHEMA, Support::ATTR_UINT32, 0u},
    {DSI_DROP_TABLE, Support::ATTR_UINT32, 0u},
    {DSI_DROP_TRANSLATION, Support::ATTR_UINT32, 0u},
    {DSI_DROP_VIEW, Support::ATTR_UINT32, 0u},
    {DSI_GROUP_BY, Support::ATTR_UINT16, SQL_GB_GROUP_BY_CONTAINS_SELECT},
    {DSI_IDENTIFIER_CASE, Support::ATTR_UINT16, SQL_IC_MIXED},
    {DSI_INDEX_KEYWORDS, Support::ATTR_UINT32, 0u},
    {DSI_INSERT_STATEMENT, Support::ATTR_UINT32,
     SQL_IS_INSERT_LITERALS | SQL_IS_INSERT_SEARCHED | SQL_IS_SELECT_INTO},
    {DSI_MAX_ASYNC_CONCURRENT_STATEMENTS, Support::ATTR_UINT32, 0u},
    {DSI_MAX_BINARY_LITERAL_LEN, Support::ATTR_UINT32, 0u},
    {DSI_MAX_CATALOG_NAME_LEN, Support::ATTR_UINT16, 0u},
    {DSI_MAX_CHAR_LITERAL_LEN, Support::ATTR_UINT32, 0u},
    {DSI_MAX_COLUMN_NAME_LEN, Support::ATTR_UINT16, 0u},
    {DSI_MAX_COLUMNS_IN_GROUP_BY, Support::ATTR_UINT16, 0u},
    {DSI_MAX_COLUMNS_IN_INDEX, Support::ATTR_UINT16, 0u},
    {DSI_MAX_COLUMNS_IN_ORDER_BY, Support::ATTR_UINT16, 0u},
    {DSI_MAX_COLUMNS_IN_SELECT, Support::ATTR_UINT16, 0u},
    {DSI_MAX_COLUMNS_IN_TABLE, Support::ATTR_UINT16, 0u},
    {DSI_MAX_CONCURRENT_ACTIVITIES, Support::ATTR_UINT16, 0u},
    {DSI_MAX_CURSOR_NAME_LEN, Support::ATTR_UINT16, 0u},
    {DSI_MAX_IDENTIFIER_LEN, Support::ATTR_UINT16, 255u},
    {DSI_MAX_INDEX_SIZE, Support::ATTR_UINT32, 0u},
    {DSI_MAX_PROCEDURE_NAME_LEN, Support::ATTR_UINT16, 0u},
    {DSI_MAX_ROW_SIZE, Support::ATTR_UINT32, 0u},
    {DSI_MAX_STATEMENT_LEN, Support::ATTR_UINT32, 0u},
    {DSI_MAX_TABLE_NAME_LEN, Support::ATTR_UINT16, 0u},
    {DSI_MAX_TABLES_IN_SELECT, Support::ATTR_UINT16, 0u},
    {DSI_MAX_USER_NAME_LEN, Support::ATTR_UINT16, 0u},
    {DSI_NON_NULLABLE_COLUMNS, Support::ATTR_UINT16, 0u},
    {DSI_NULL_COLLATION, Support::ATTR_UINT16, SQL_NC_LOW},
    {DSI_NUMERIC_FUNCTIONS, Support::ATTR_UINT32,
     SQL_FN_NUM_ABS | SQL_FN_NUM_ACOS | SQL_FN_NUM_ASIN | SQL_FN_NUM_ATAN | SQL_FN_NUM_ATAN2 |
         SQL_FN_NUM_CEILING | SQL_FN_NUM_COS | SQL_FN_NUM_COT | SQL_FN_NUM_EXP | SQL_FN_NUM_FLOOR |
         SQL_FN_NUM_LOG | SQL_FN_NUM_MOD | SQL_FN_NUM_SIGN | SQL_FN_NUM_SIN | SQL_FN_NUM_SQRT |
         SQL_FN_NUM_TAN | SQL_FN_NUM_PI | SQL_FN_NUM_RAND | SQL_FN_NUM_DEGREES | SQL_FN_NUM_LOG10 |
         SQL_FN_NUM_POWER | SQL_FN_NUM_RADIANS | SQL_FN_NUM_ROUND | SQL_FN_NUM_TRUNCATE},
    {DSI_ODBC_SQL_CONFORMANCE, Support::ATTR_INT16, SQL_OSC_CORE},
    {DSI_OJ_CAPABILITIES, Support::ATTR_UINT32,
     SQL_OJ_LEFT | SQL_OJ_RIGHT | SQL_OJ_FULL | SQL_OJ_NESTED | SQL_OJ_NOT_ORDERED | SQL_OJ_INNER |
         SQL_OJ_ALL_COMPARISON_OPS},
    {DSI_PARAM_ARRAY_ROW_COUNTS, Support::ATTR_UINT32, SQL_PARC_BATCH},
    {DSI_QUOTED_IDENTIFIER_CASE, Support::ATTR_UINT16, SQL_IC_SENSITIVE},
    {DSI_SQL_CONFORMANCE, Support::ATTR_UINT32, SQL_SC_SQL92_ENTRY},
    {DSI_STRING_FUNCTIONS, Support::ATTR_UINT32,
     SQL_FN_STR_CONCAT | SQL_FN_STR_INSERT | SQL_FN_STR_LEFT | SQL_FN_STR_LTRIM | SQL_FN_STR_LENGTH |
         SQL_FN_STR_LOCATE | SQL_FN_STR_LCASE | SQL_FN_STR_REPEAT | SQL_FN_STR_REPLACE | SQL_FN_STR_RIGHT |
         SQL_FN_STR_RTRIM | SQL_FN_STR_SUBSTRING | SQL_FN_STR_UCASE | SQL_FN_STR_ASCII | SQL_FN_STR_CHAR |
         SQL_FN_STR_LOCATE_2 | SQL_FN_STR_SOUNDEX | SQL_FN_STR_SPACE},
    {DSI_SUBQUERIES, Support::ATTR_UINT32,
     SQL_SQ_COMPARISON | SQL_SQ_EXISTS | SQL_SQ_IN | SQL_SQ_QUANTIFIED | SQL_SQ_CORRELATED_SUBQUERIES},
    {DSI_CONVERT_BIGINT, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_BINARY, Support::ATTR_UINT32, CVT_FROM_BINARY},
    {DSI_CONVERT_BIT, Support::ATTR_UINT32,
     CVT_TEXT | CVT_BINARY | SQL_CVT_LONGVARBINARY | CVT_EXACT | CVT_APPROXIMATE | SQL_CVT_BIT},
    {DSI_CONVERT_CHAR, Support::ATTR_UINT32, CVT_FROM_TEXT},
    {DSI_CONVERT_GUID, Support::ATTR_UINT32, CVT_TEXT | CVT_BINARY | SQL_CVT_GUID},
    {DSI_CONVERT_DATE, Support::ATTR_UINT32, CVT_TEXT | CVT_BINARY | SQL_CVT_DATE | SQL_CVT_TIMESTAMP},
    {DSI_CONVERT_DECIMAL, Support::ATTR_UINT32, CVT_TEXT | CVT_EXACT | CVT_APPROXIMATE | CVT_INTERVALS},
    {DSI_CONVERT_DOUBLE, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_FLOAT, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_INTEGER, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_INTERVAL_YEAR_MONTH, Support::ATTR_UINT32,
     CVT_TEXT | CVT_BINARY | CVT_EXACT | SQL_CVT_INTERVAL_YEAR_MONTH},
    {DSI_CONVERT_INTERVAL_DAY_TIME, Support::ATTR_UINT32,
     CVT_TEXT | CVT_BINARY | CVT_EXACT | SQL_CVT_INTERVAL_DAY_TIME},
    {DSI_CONVERT_LONGVARBINARY, Support::ATTR_UINT32, CVT_FROM_BINARY},
    {DSI_CONVERT_LONGVARCHAR, Support::ATTR_UINT32, CVT_FROM_LONG_TEXT},
    {DSI_CONVERT_NUMERIC, Support::ATTR_UINT32, CVT_TEXT | CVT_EXACT | CVT_APPROXIMATE | CVT_INTERVALS},
    {DSI_CONVERT_REAL, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_SMALLINT, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_TIME, Support::ATTR_UINT32, CVT_TEXT | CVT_BINARY | SQL_CVT_TIME | SQL_CVT_TIMESTAMP},
    {DSI_CONVERT_TIMESTAMP, Support::ATTR_UINT32,
     CVT_TEXT | CVT_BINARY | SQL_CVT_DATE | SQL_CVT_TIME | SQL_CVT_TIMESTAMP},
    {DSI_CONVERT_TINYINT, Support::ATTR_UINT32, CVT_FROM_NUMBER},
    {DSI_CONVERT_VARBINARY, Support::ATTR_UINT32, CVT_FROM_BINARY},
    {DSI_CONVERT_VARCHAR, Support::ATTR_UINT32, CVT_FROM_TEXT},
    {DSI_CONVERT_WCHAR, Support::ATTR_UINT32, CVT_FROM_TEXT},
    {DSI_CONVERT_WLONGVARCHAR, Support::ATTR_UINT32, CVT_FROM_LONG_TEXT},
    {DSI_CONVERT_WVARCHAR, Support::ATTR_UINT32, CVT_FROM_TEXT},
    {DSI_SYSTEM_FUNCTIONS, Support::ATTR_UINT32, SQL_FN_SYS_USERNAME | SQL_FN_SYS_DBNAME | SQL_FN_SYS_IFNULL},
    {DSI_TIMEDATE_ADD_INTERVALS, Support::ATTR_UINT32,
     SQL_FN_TSI_FRAC_SECOND | SQL_FN_TSI_SECOND | SQL_FN_TSI_MINUTE | SQL_FN_TSI_HOUR | SQL_FN_TSI_DAY |
         SQL_FN_TSI_WEEK | SQL_FN_TSI_MONTH | SQL_FN_TSI_QUARTER | SQL_FN_TSI_YEAR},
    {DSI_TIMEDATE_DIFF_INTERVALS, Support::ATTR_UINT32,
     SQL_FN_TSI_FRAC_SECOND | SQL_FN_TSI_SECOND | SQL_FN_TSI_MINUTE | SQL_FN_TSI_HOUR | SQL_FN_TSI_DAY |
         SQL_FN_TSI_WEEK | SQL_FN_TSI_MONTH | SQL_FN_TSI_QUARTER | SQL_FN_TSI_YEAR},
    {DSI_TIMEDATE_FUNCTIONS, Support::ATTR_UINT32,
     SQL_FN_TD_NOW | SQL_FN_TD_CURDATE | SQL_FN_TD_DAYOFMONTH | SQL_FN_TD_DAYOFWEEK | SQL_FN_TD_DAYOFYEAR |
         SQL_FN_TD_MONTH | SQL_FN_TD_QUARTER | SQL_FN_TD_WEEK | SQL_FN_TD_YEAR | SQL_FN_TD_CURTIME |
         SQL_FN_TD_HOUR | SQL_FN_TD_MINUTE | SQL_FN_TD_SECOND | SQL_FN_TD_TIMESTAMPADD |
         SQL_FN_TD_TIMESTAMPDIFF | SQL_FN_TD_DAYNAME | SQL_FN_TD_MONTHNAME | SQL_FN_TD_CURRENT_DATE |
         SQL_FN_TD_CURRENT_TIME | SQL_FN_TD_CURRENT_TIMESTAMP},
    {DSI_TXN_CAPABLE, Support::ATTR_UINT16, SQL_TC_NONE},
    {DSI_TXN_ISOLATION_OPTION, Support::ATTR_UINT32, SQL_TXN_READ_UNCOMMITTED},
    {DSI_UNION, Support::ATTR_UINT32, SQL_U_UNION | SQL_U_UNION_ALL},
    {DSI_BATCH_ROW_COUNT, Support::ATTR_UINT32, 0u},
    {DSI_BATCH_SUPPORT, Support::ATTR_UINT32, 0u},
    {DSI_DYNAMIC_CURSOR_ATTRIBUTES1, Support::ATTR_UINT32, 0u},
    {DSI_DYNAMIC_CURSOR_ATTRIBUTES2, Support::ATTR_UINT32, 0u},
    {DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES1, Support::ATTR_UINT32, 0u},
    {DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES2, Support::ATTR_UINT32, 0u},
    {DSI_INFO_SCHEMA_VIEWS, Support::ATTR_UINT32, 0u},
    {DSI_KEYSET_CURSOR_ATTRIBUTES1, Support::ATTR_UINT32, 0u},
    {DSI_KEYSET_CURSOR_ATTRIBUTES2, Support::ATTR_UINT32, 0u},
    {DSI_PARAM_ARRAY_SELECTS, Support::ATTR_UINT32, SQL_PAS_NO_SELECT},
    {DSI_STATIC_CURSOR_ATTRIBUTES1, Support::ATTR_UINT32, 0u},
    {DSI_STATIC_CURSOR_ATTRIBUTES2, Support::ATTR_UINT32, 0u},
    {DSI_SQL92_DATETIME_FUNCTIONS, Support::ATTR_UINT32,
     SQL_SDF_CURRENT_DATE | SQL_SDF_CURRENT_TIME | SQL_SDF_CURRENT_TIMESTAMP},
    {DSI_SQL92_FOREIGN_KEY_DELETE_RULE, Support::ATTR_UINT32, 0u},
    {DSI_SQL92_FOREIGN_KEY_UPDATE_RULE, Support::ATTR_UINT32, 0u},
    {DSI_SQL92_NUMERIC_VALUE_FUNCTIONS, Support::ATTR_UINT32, 0u},
    {DSI_SQL92_PREDICATES, Support::ATTR_UINT32,
     SQL_SP_EXISTS | SQL_SP_ISNOTNULL | SQL_SP_ISNULL | SQL_SP_UNIQUE | SQL_SP_LIKE | SQL_SP_IN |
         SQL_SP_BETWEEN | SQL_SP_COMPARISON | SQL_SP_QUANTIFIED_COMPARISON},
    {DSI_SQL92_GRANT, Support::ATTR_UINT32, SQL_SG_WITH_GRANT_OPTION},
    {DSI_SQL92_RELATIONAL_JOIN_OPERATORS, Support::ATTR_UINT32,
     SQL_SRJO_CROSS_JOIN | SQL_SRJO_FULL_OUTER_JOIN | SQL_SRJO_INNER_JOIN | SQL_SRJO_LEFT_OUTER_JOIN |
         SQL_SRJO_RIGHT_OUTER_JOIN},
    {DSI_SQL92_REVOKE, Support::ATTR_UINT32, SQL_SR_GRANT_OPTION_FOR},
    {DSI_SQL92_ROW_VALUE_CONSTRUCTOR, Support::ATTR_UINT32,
     SQL_SRVC_VALUE_EXPRESSION | SQL_SRVC_NULL | SQL_SRVC_DEFAULT | SQL_SRVC_ROW_SUBQUERY},
    {DSI_SQL92_STRING_FUNCTIONS, Support::ATTR_UINT32, SQL_SSF_LOWER | SQL_SSF_UPPER},
    {DSI_SQL92_VALUE_EXPRESSIONS, Support::ATTR_UINT32, SQL_SVE_CASE | SQL_SVE_COALESCE | SQL_SVE_NULLIF},
    {DSI_CONN_RESERVED_UINT32, Support::ATTR_UINT32, 0u},
};

// Creates a new AttributeData of the entry's type. The caller owns the result;
// SetDefaultPropertyValues passes it straight on to SetProperty, which takes it over.
AttributeData* MakeNumber(const NumberDefault& in_default)
{
    switch (in_default.m_type)
    {
    case Support::ATTR_UINT16:
        return AttributeData::MakeNewUInt16AttributeData(static_cast<korva_uint16>(in_default.m_value));
    case Support::ATTR_INT16:
        return AttributeData::MakeNewInt16AttributeData(static_cast<korva_int16>(in_default.m_value));
    case Support::ATTR_INT32:
        return AttributeData::MakeNewInt32AttributeData(static_cast<korva_int32>(in_default.m_value));
    // No cast is needed here, since a 32-bit unsigned value widens to the native size without
    // loss.
    case Support::ATTR_UINT_NATIVE:
        return AttributeData::MakeNewUIntNativeAttributeData(in_default.m_value);
    // Covers ATTR_UINT32, the type of most rows, and also any type without a case of its own. A
    // table row with a new type needs a case above, or it is stored as a 32-bit unsigned value.
    default:
        return AttributeData::MakeNewUInt32AttributeData(in_default.m_value);
    }
}

// Letters, digits, '-' and '_' only: no path separators, no dots.
bool LooksLikeLocaleName(const std::string& in_locale)
{
    // The loop below would accept an empty name because it finds no bad character in it. Refusing
    // it here makes GetLocale keep the driver's locale when the setting is present but blank.
    if (in_locale.empty())
    {
        return false;
    }
    for (char c : in_locale)
    {
        // The ranges are compared directly, so the result does not depend on the C locale, and the
        // bytes of a non-ASCII UTF-8 character fail both tests. For example, "en-US" and "pt_BR"
        // pass, while "en_US.UTF-8" is refused at the dot.
        const bool isLetter = (('a' <= c) && ('z' >= c)) || (('A' <= c) && ('Z' >= c));
        const bool isDigit = ('0' <= c) && ('9' >= c);
        if (!isLetter && !isDigit && ('-' != c) && ('_' != c))
        {
            return false;
        }
    }
    return true;
}
} // namespace

// The environment is only referenced, so it has to outlive the connection. The locale starts as
// the driver-wide one and may be replaced later by GetLocale. Without in_setDefaults the property
// map stays empty, and GetProperty throws for each key until a value is set.
DSIConnection::DSIConnection(IEnvironment* in_environment, bool in_setDefaults)
    : m_environment(in_environment), m_transactionStateListener(nullptr),
      m_locale(Support::KorvaSettingReader::GetDriverLocale()), m_isLocaleResolved(false),
      m_warningListener(nullptr), m_dataSourceName(""), m_isDataSourceNameResolved(false)
{
    if (in_setDefaults)
    {
        // A constructor that throws never gets its destructor run, so values already placed in the
        // map would leak if a later default failed. The guard frees them in that case.
        ScopeGuard undo([this]() { ClearPropertyValues(); });
        SetDefaultPropertyValues();
        // Without this the guard would also fire on success, at the end of the block, and wipe the
        // defaults just set.
        undo.Dismiss();
    }
}

DSIConnection::~DSIConnection()
{
    // The map holds plain pointers to values it owns, and destroying the map alone would not free
    // them.
    ClearPropertyValues();
}

// Run from the constructor, the virtual calls made here resolve to this class, so a derived
// SetProperty or IsValidCatalog is not consulted. A derived class that calls this later, once it
// is constructed, does get its own overrides.
void DSIConnection::SetDefaultPropertyValues()
{
    // These four go first because the tables below have the last word on a key that both set. With
    // the order reversed, SetReadOnly would undo the "Y" that the text table gives for
    // DSI_DATA_SOURCE_READ_ONLY.
    DSIPropertyUtilities::SetCatalogSupport(this, true);
    DSIPropertyUtilities::SetReadOnly(this, false);
    DSIPropertyUtilities::SetSchemaSupport(this, true);
    DSIPropertyUtilities::SetStoredProcedureSupport(this, false);
    for (const StringDefault& entry : STRING_DEFAULTS)
    {
        // Each value is allocated afresh, because the property map owns what it holds and
        // connections cannot share it. The empty default for the current catalog takes the same
        // route, so IsValidCatalog is asked about an empty name.
        SetProperty(entry.m_key,
                    AttributeData::MakeNewWStringAttributeData(new korva_wstring(entry.m_value)));
    }
    for (const NumberDefault& entry : NUMBER_DEFAULTS)
    {
        SetProperty(entry.m_key, MakeNumber(entry));
    }
}

// Shared by the destructor and the constructor's failure path, and open to derived classes.
// Pointers obtained earlier from GetProperty must not be used after it.
void DSIConnection::ClearPropertyValues()
{
    ClearOwnedValues(m_properties);
}

void DSIConnection::BeginTransaction()
{
    // Matches the defaults, which report SQL_TC_NONE for DSI_TXN_CAPABLE and leave autocommit on.
    // A derived class that supports transactions has to override this, Commit and Rollback, and
    // change those answers as well.
    throw DSIException(korva_wstring("FuncNotSupported"), -1, -1);
}

void DSIConnection::Commit()
{
    throw DSIException(korva_wstring("FuncNotSupported"), -1, -1);
}

void DSIConnection::Rollback()
{
    throw DSIException(korva_wstring("FuncNotSupported"), -1, -1);
}

void DSIConnection::ClonePropertyMap(DSIConnPropertyKeyValueMap& io_map)
{
    // Puts copies of the values into io_map, so the caller's map and this connection can each free
    // their own.
    CloneOwnedValues(m_properties, io_map);
}

AttributeData* DSIConnection::GetCustomProperty(korva_int32 in_key)
{
    // The helper throws and does not come back, which is why no return statement follows.
    ThrowPropertyNotFound("CustomPropNotFound", in_key);
}

Support::AttributeType DSIConnection::GetCustomPropertyType(korva_int32 in_key)
{
    ThrowPropertyNotFound("CustomPropNotFound", in_key);
}

void DSIConnection::SetCustomProperty(korva_int32 in_key, AttributeData* in_value)
{
    // The value is not taken: the caller still owns what was refused.
    ThrowPropertyNotFound("CustomPropNotFound", in_key);
}

bool DSIConnection::IsCustomProperty(korva_int32 in_key)
{
    // The base refuses to read, type or set any custom key, so a derived class that answers true
    // for some keys must also override those three methods.
    return false;
}

const korva_wstring& DSIConnection::GetDataSourceName()
{
    // The setting is looked up once. The first call must come after the settings are stored: an
    // earlier one would fix the empty name for the life of the connection, as later changes to the
    // settings are not seen.
    if (!m_isDataSourceNameResolved)
    {
        auto it = m_connectionSettings.find(korva_wstring("DSN"));
        if (m_connectionSettings.end() != it)
        {
            m_dataSourceName = it->second.GetWStringValue();
        }
        // Set even when there is no "DSN" setting, so that an absent name is not searched for
        // again. It comes last, so if reading the value throws, the next call tries again.
        m_isDataSourceNameResolved = true;
    }
    return m_dataSourceName;
}

const std::string& DSIConnection::GetLocale()
{
    // Resolved once, like the data source name, and with the same need for the settings to be
    // stored first. The result is the "LOCALE" setting if it is acceptable, otherwise the driver
    // locale read in the constructor.
    if (!m_isLocaleResolved)
    {
        auto it = m_connectionSettings.find(korva_wstring("LOCALE"));
        if (m_connectionSettings.end() != it)
        {
            const std::string locale = it->second.GetWStringValue().GetAsUTF8();
            // A refused name raises no error or warning: m_locale simply keeps the driver's
            // locale. With "LOCALE" set to "../fr", the first dot fails the test and the setting
            // has no effect.
            if (LooksLikeLocaleName(locale))
            {
                m_locale = locale;
            }
        }
        m_isLocaleResolved = true;
    }
    return m_locale;
}

Support::ILogger* DSIConnection::GetLog()
{
    // There is no log per connection: every connection writes to the driver's log, reached through
    // the environment. The environment pointer must therefore not be null.
    return GetParentEnvironment()->GetParentDriver()->GetDriverLog();
}

Support::IMessageSource* DSIConnection::GetMessageSource()
{
    // Asks the environment rather than the driver, so an environment can supply its own message
    // source to its connections.
    return GetParentEnvironment()->GetMessageSource();
}

IEnvironment* DSIConnection::GetParentEnvironment()
{
    return m_environment;
}

AttributeData* DSIConnection::GetProperty(DSIConnPropertyKey in_key)
{
    // The value stays owned by the property map. The caller must not free it, nor keep the pointer
    // beyond a change of the same property or the end of the connection.
    return GetOwnedValue(m_properties, in_key, "DSIConnPropNotFound");
}

void DSIConnection::RegisterTransactionStateListner(ITransactionStateListener* in_listener)
{
    // Only the pointer is kept, and it replaces any earlier one. The connection never deletes the
    // listener, so it must stay alive while registered. The pointer is null until the first
    // registration, which derived classes have to allow for when they use the getter.
    m_transactionStateListener = in_listener;
}

void DSIConnection::RegisterWarningListener(Support::IWarningListener* in_listener)
{
    // Follows the same rule as the transaction listener: one at a time, not owned, null until set.
    m_warningListener = in_listener;
}

void DSIConnection::SetProperty(DSIConnPropertyKey in_key, AttributeData* in_value)
{
    // Ownership is taken before anything can fail, so the value is freed on every path that
    // throws. The caller must not use or free in_value afterwards, whether the call succeeds or
    // not.
    AutoPtr<AttributeData> value(in_value);
    if (DSI_CONN_CURRENT_CATALOG == in_key)
    {
        // This key needs a non-null text value, because the value is read before it is stored.
        // Other keys go to SetOwnedValue without being looked at here.
        const korva_wstring* catalog = value->GetWStringValue();
        // A value without a string counts as an empty catalog name. The name is copied so that it
        // can still be reported as a message parameter after the value itself is freed.
        const korva_wstring name = (nullptr == catalog) ? korva_wstring() : *catalog;
        if (!IsValidCatalog(name))
        {
            std::vector<korva_wstring> params;
            params.push_back(name);
            throw InvalidCatalogException(DSI_COMPONENT_ID, korva_wstring("InvalidCurrentCatalog"), params);
        }
    }
    // Detach releases the AutoPtr's hold as the value moves into the map; otherwise it would be
    // freed at the end of this method and leave a dangling pointer behind.
    SetOwnedValue(m_properties, in_key, value.Detach());
}

void DSIConnection::ToNativeSQL(const korva_wstring& in_sql, korva_wstring& out_sql)
{
    // Replaces whatever out_sql held. A data store with its own SQL dialect overrides this to
    // translate the statement.
    out_sql = in_sql;
}

// The hook that SetProperty calls before it stores a current catalog. An override should expect an
// empty name, which arrives for a value without a string and for the empty default.
bool DSIConnection::IsValidCatalog(const korva_wstring& in_catalog)
{
    return true;
}

void DSIConnection::VerifySetting(const korva_wstring& in_name, Support::ConnectionSettingStatus in_status,
                                  const DSIConnSettingRequestMap& in_connectionSettings,
                                  DSIConnSettingResponseMap& out_responseSettings)
{
    // Nothing is asked for when the setting was supplied or a request for it is already in the
    // response. The first request for a name therefore wins: if "UID" is verified as required and
    // then as optional, it stays required.
    if ((in_connectionSettings.end() != in_connectionSettings.find(in_name)) ||
        (out_responseSettings.end() != out_responseSettings.find(in_name)))
    {
        return;
    }
    AutoPtr<Support::ConnectionSetting> setting(new Support::ConnectionSetting(in_status));
    setting->SetLabel(in_name);
    // The "?" stands as the single offered value, in place of a list of choices.
    setting->InsertValue(Variant(korva_wstring("?")));
    // The AutoPtr still owns the setting while operator[] inserts the entry, so it is freed if
    // that insertion throws. The check above ensures that no earlier pointer is overwritten here.
    out_responseSettings[in_name] = setting.Get();
    // The response map owns the setting from here on.
    setting.Detach();
}

void DSIConnection::VerifyRequiredSetting(const korva_wstring& in_name,
                                          const DSIConnSettingRequestMap& in_connectionSettings,
                                          DSIConnSettingResponseMap& out_responseSettings)
{
    VerifySetting(in_name, Support::SETTING_REQUIRED, in_connectionSettings, out_responseSettings);
}

void DSIConnection::VerifyOptionalSetting(const korva_wstring& in_name,
                                          const DSIConnSettingRequestMap& in_connectionSettings,
                                          DSIConnSettingResponseMap& out_responseSettings)
{
    VerifySetting(in_name, Support::SETTING_OPTIONAL, in_connectionSettings, out_responseSettings);
}

const Variant& DSIConnection::GetRequiredSetting(const korva_wstring& in_name,
                                                 const DSIConnSettingRequestMap& in_connectionSettings)
{
    // The result refers to the entry in the caller's map, with no copy made, so it is valid only
    // while that entry exists.
    auto it = in_connectionSettings.find(in_name);
    if (in_connectionSettings.end() == it)
    {
        // This call must not return: the iterator is at the end, and the line below would
        // dereference it.
        DSIExceptionUtilities::DSIThrowRequiredSettingNotFoundException(in_name);
    }
    return it->second;
}

bool DSIConnection::GetOptionalSetting(const korva_wstring& in_name,
                                       const DSIConnSettingRequestMap& in_connectionSettings,
                                       const Variant*& out_value)
{
    auto it = in_connectionSettings.find(in_name);
    if (in_connectionSettings.end() == it)
    {
        // out_value is left as it was, so the caller has to test the result before using the
        // pointer.
        return false;
    }
    // Points into the caller's map, which keeps ownership; removing the entry makes the pointer
    // invalid.
    out_value = &it->second;
    return true;
}
} // namespace DSI
} // namespace Korva
