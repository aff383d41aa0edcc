// Every connection property default by key with its kind and value, the SQLGetInfo and attribute
// maps, and the connection base's refusals.
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Diagnostics/InvalidCatalogException.h"
#include "dsi/Handles/DSIConnProperties.h"
#include "dsi/Handles/DSIPropertyUtilities.h"

#include "DSIBaseDoubles.h"

#include <sqlext.h>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
// A row's info type or attribute when no item of that map stands for its key.
constexpr korva_int32 NO_INFO_TYPE = -1;
// Both markers are negative while the scan in ScanTheConnMaps probes numbers from 0 up, so neither
// can be mistaken for an item that a map really holds.
constexpr korva_int32 NO_ATTRIBUTE = -1;

// One row of expectations for a single key. The expected value sits in m_number or in m_text
// depending on m_type, and the field that does not apply is 0 or null.
struct ConnDefault
{
    // Passed to GetProperty for the value test, and used as the lookup key into the scanned maps
    // for the mapping test.
    DSIConnPropertyKey m_key;
    // The exact kind the default must have. It also selects which typed getter KindAndValue calls,
    // so a row with the wrong kind fails before its value is looked at.
    AttributeType m_type;
    // Kept unsigned for all the numeric kinds. The signed kinds cast it back at the comparison, so
    // one column serves 16-bit, 32-bit and native-width properties.
    korva_uint32 m_number;
    // Must not be null in an ATTR_WSTRING row, because the test builds a std::string from it. An
    // empty default is written as "" and not as nullptr.
    const char* m_text;
    // At most one info type can be named per row, which is why the mapping test compares against a
    // list of zero or one element.
    korva_int32 m_infoType;
    // Independent of m_infoType: DSI_CONN_CURRENT_CATALOG has both, the other connection
    // attributes have only this one, and the two reserved keys have neither.
    korva_int32 m_attribute;
};

// GoogleTest finds this operator through the argument's namespace and prints the parameter with
// it. Without it a failing case would be shown as the raw bytes of the struct, pointer included,
// instead of a key number.
std::ostream& operator<<(std::ostream& io_out, const ConnDefault& in_case)
{
    return io_out << "key " << in_case.m_key;
}

// Each row drives two tests, one on the value and one on the maps. Of the 165 rows, 153 name an
// info type, 10 name an attribute alone and 2 name neither; with the current catalog, which has
// both, that makes 11 attributes. MapSizesAndKeyList expects the same 153 and 11, so a row added
// or removed here may need those totals changed too.
const ConnDefault CONN_DEFAULTS[] = {
    {DSI_ACCESSIBLE_PROCEDURES, ATTR_WSTRING, 0u, "Y", SQL_ACCESSIBLE_PROCEDURES, NO_ATTRIBUTE},
    {DSI_ACCESSIBLE_TABLES, ATTR_WSTRING, 0u, "Y", SQL_ACCESSIBLE_TABLES, NO_ATTRIBUTE},
    {DSI_CONN_RESERVED_UINT16, ATTR_UINT16, 0u, nullptr, NO_INFO_TYPE, NO_ATTRIBUTE},
    {DSI_AGGREGATE_FUNCTIONS, ATTR_UINT32, 127u, nullptr, SQL_AGGREGATE_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_ALTER_DOMAIN, ATTR_UINT32, 1u, nullptr, SQL_ALTER_DOMAIN, NO_ATTRIBUTE},
    {DSI_ALTER_TABLE, ATTR_UINT32, 256u, nullptr, SQL_ALTER_TABLE, NO_ATTRIBUTE},
    {DSI_BOOKMARK_PERSISTENCE, ATTR_UINT32, 0u, nullptr, SQL_BOOKMARK_PERSISTENCE, NO_ATTRIBUTE},
    {DSI_CATALOG_LOCATION, ATTR_UINT16, 1u, nullptr, SQL_CATALOG_LOCATION, NO_ATTRIBUTE},
    {DSI_CATALOG_NAME, ATTR_WSTRING, 0u, "Y", SQL_CATALOG_NAME, NO_ATTRIBUTE},
    {DSI_CATALOG_NAME_SEPARATOR, ATTR_WSTRING, 0u, ".", SQL_CATALOG_NAME_SEPARATOR, NO_ATTRIBUTE},
    {DSI_CATALOG_TERM, ATTR_WSTRING, 0u, "catalog", SQL_CATALOG_TERM, NO_ATTRIBUTE},
    {DSI_CATALOG_USAGE, ATTR_UINT32, 31u, nullptr, SQL_CATALOG_USAGE, NO_ATTRIBUTE},
    {DSI_COLLATION_SEQ, ATTR_WSTRING, 0u, "", SQL_COLLATION_SEQ, NO_ATTRIBUTE},
    {DSI_COLUMN_ALIAS, ATTR_WSTRING, 0u, "Y", SQL_COLUMN_ALIAS, NO_ATTRIBUTE},
    {DSI_CONCAT_NULL_BEHAVIOR, ATTR_UINT16, 0u, nullptr, SQL_CONCAT_NULL_BEHAVIOR, NO_ATTRIBUTE},
    {DSI_CONN_ACCESS_MODE, ATTR_UINT32, 0u, nullptr, NO_INFO_TYPE, SQL_ATTR_ACCESS_MODE},
    {DSI_CONN_ANSI_APP, ATTR_INT32, 0u, nullptr, NO_INFO_TYPE, SQL_ATTR_ANSI_APP},
    {DSI_CONN_AUTO_IPD, ATTR_UINT32, 1u, nullptr, NO_INFO_TYPE, SQL_ATTR_AUTO_IPD},
    {DSI_CONN_AUTOCOMMIT, ATTR_UINT32, 1u, nullptr, NO_INFO_TYPE, SQL_ATTR_AUTOCOMMIT},
    {DSI_CONN_CONNECTION_DEAD, ATTR_UINT32, 0u, nullptr, NO_INFO_TYPE, SQL_ATTR_CONNECTION_DEAD},
    {DSI_CONN_CONNECTION_TIMEOUT, ATTR_UINT32, 0u, nullptr, NO_INFO_TYPE, SQL_ATTR_CONNECTION_TIMEOUT},
    {DSI_CONN_CURRENT_CATALOG, ATTR_WSTRING, 0u, "", SQL_DATABASE_NAME, SQL_ATTR_CURRENT_CATALOG},
    {DSI_CONN_LOGIN_TIMEOUT, ATTR_UINT32, 0u, nullptr, NO_INFO_TYPE, SQL_ATTR_LOGIN_TIMEOUT},
    {DSI_CONN_PACKET_SIZE, ATTR_UINT32, 4096u, nullptr, NO_INFO_TYPE, SQL_ATTR_PACKET_SIZE},
    {DSI_CONN_QUIET_MODE, ATTR_UINT_NATIVE, 0u, nullptr, NO_INFO_TYPE, SQL_ATTR_QUIET_MODE},
    {DSI_CONN_TXN_ISOLATION, ATTR_UINT32, 1u, nullptr, NO_INFO_TYPE, SQL_ATTR_TXN_ISOLATION},
    {DSI_CONVERT_FUNCTIONS, ATTR_UINT32, 3u, nullptr, SQL_CONVERT_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_CORRELATION_NAME, ATTR_UINT16, 2u, nullptr, SQL_CORRELATION_NAME, NO_ATTRIBUTE},
    {DSI_CREATE_ASSERTION, ATTR_UINT32, 0u, nullptr, SQL_CREATE_ASSERTION, NO_ATTRIBUTE},
    {DSI_CREATE_CHARACTER_SET, ATTR_UINT32, 0u, nullptr, SQL_CREATE_CHARACTER_SET, NO_ATTRIBUTE},
    {DSI_CREATE_COLLATION, ATTR_UINT32, 0u, nullptr, SQL_CREATE_COLLATION, NO_ATTRIBUTE},
    {DSI_CREATE_DOMAIN, ATTR_UINT32, 0u, nullptr, SQL_CREATE_DOMAIN, NO_ATTRIBUTE},
    {DSI_CREATE_SCHEMA, ATTR_UINT32, 0u, nullptr, SQL_CREATE_SCHEMA, NO_ATTRIBUTE},
    {DSI_CREATE_TABLE, ATTR_UINT32, 0u, nullptr, SQL_CREATE_TABLE, NO_ATTRIBUTE},
    {DSI_CREATE_TRANSLATION, ATTR_UINT32, 0u, nullptr, SQL_CREATE_TRANSLATION, NO_ATTRIBUTE},
    {DSI_CREATE_VIEW, ATTR_UINT32, 0u, nullptr, SQL_CREATE_VIEW, NO_ATTRIBUTE},
    {DSI_CURSOR_COMMIT_BEHAVIOR, ATTR_UINT16, 1u, nullptr, SQL_CURSOR_COMMIT_BEHAVIOR, NO_ATTRIBUTE},
    {DSI_CURSOR_ROLLBACK_BEHAVIOR, ATTR_UINT16, 1u, nullptr, SQL_CURSOR_ROLLBACK_BEHAVIOR, NO_ATTRIBUTE},
    {DSI_CURSOR_SENSITIVITY, ATTR_UINT_NATIVE, 0u, nullptr, SQL_CURSOR_SENSITIVITY, NO_ATTRIBUTE},
    {DSI_DATA_SOURCE_READ_ONLY, ATTR_WSTRING, 0u, "Y", SQL_DATA_SOURCE_READ_ONLY, NO_ATTRIBUTE},
    {DSI_DBMS_NAME, ATTR_WSTRING, 0u, "TEXT", SQL_DBMS_NAME, NO_ATTRIBUTE},
    {DSI_DBMS_VER, ATTR_WSTRING, 0u, "00.00.0000", SQL_DBMS_VER, NO_ATTRIBUTE},
    {DSI_DATETIME_LITERALS, ATTR_UINT32, 65535u, nullptr, SQL_DATETIME_LITERALS, NO_ATTRIBUTE},
    {DSI_DDL_INDEX, ATTR_UINT32, 0u, nullptr, SQL_DDL_INDEX, NO_ATTRIBUTE},
    {DSI_DEFAULT_TXN_ISOLATION, ATTR_UINT32, 1u, nullptr, SQL_DEFAULT_TXN_ISOLATION, NO_ATTRIBUTE},
    {DSI_DESCRIBE_PARAMETER, ATTR_WSTRING, 0u, "N", SQL_DESCRIBE_PARAMETER, NO_ATTRIBUTE},
    {DSI_DROP_ASSERTION, ATTR_UINT32, 0u, nullptr, SQL_DROP_ASSERTION, NO_ATTRIBUTE},
    {DSI_DROP_CHARACTER_SET, ATTR_UINT32, 0u, nullptr, SQL_DROP_CHARACTER_SET, NO_ATTRIBUTE},
    {DSI_DROP_COLLATION, ATTR_UINT32, 0u, nullptr, SQL_DROP_COLLATION, NO_ATTRIBUTE},
    {DSI_DROP_DOMAIN, ATTR_UINT32, 0u, nullptr, SQL_DROP_DOMAIN, NO_ATTRIBUTE},
    {DSI_DROP_SCHEMA, ATTR_UINT32, 0u, nullptr, SQL_DROP_SCHEMA, NO_ATTRIBUTE},
    {DSI_DROP_TABLE, ATTR_UINT32, 0u, nullptr, SQL_DROP_TABLE, NO_ATTRIBUTE},
    {DSI_DROP_TRANSLATION, ATTR_UINT32, 0u, nullptr, SQL_DROP_TRANSLATION, NO_ATTRIBUTE},
    {DSI_DROP_VIEW, ATTR_UINT32, 0u, nullptr, SQL_DROP_VIEW, NO_ATTRIBUTE},
    {DSI_EXPRESSIONS_IN_ORDERBY, ATTR_WSTRING, 0u, "Y", SQL_EXPRESSIONS_IN_ORDERBY, NO_ATTRIBUTE},
    {DSI_GROUP_BY, ATTR_UINT16, 2u, nullptr, SQL_GROUP_BY, NO_ATTRIBUTE},
    {DSI_IDENTIFIER_CASE, ATTR_UINT16, 4u, nullptr, SQL_IDENTIFIER_CASE, NO_ATTRIBUTE},
    {DSI_IDENTIFIER_QUOTE_CHAR, ATTR_WSTRING, 0u, "\"", SQL_IDENTIFIER_QUOTE_CHAR, NO_ATTRIBUTE},
    {DSI_INDEX_KEYWORDS, ATTR_UINT32, 0u, nullptr, SQL_INDEX_KEYWORDS, NO_ATTRIBUTE},
    {DSI_INSERT_STATEMENT, ATTR_UINT32, 7u, nullptr, SQL_INSERT_STATEMENT, NO_ATTRIBUTE},
    {DSI_INTEGRITY, ATTR_WSTRING, 0u, "N", SQL_INTEGRITY, NO_ATTRIBUTE},
    {DSI_KEYWORDS, ATTR_WSTRING, 0u, "", SQL_KEYWORDS, NO_ATTRIBUTE},
    {DSI_LIKE_ESCAPE_CLAUSE, ATTR_WSTRING, 0u, "Y", SQL_LIKE_ESCAPE_CLAUSE, NO_ATTRIBUTE},
    {DSI_MAX_ASYNC_CONCURRENT_STATEMENTS, ATTR_UINT32, 0u, nullptr, SQL_MAX_ASYNC_CONCURRENT_STATEMENTS,
     NO_ATTRIBUTE},
    {DSI_MAX_BINARY_LITERAL_LEN, ATTR_UINT32, 0u, nullptr, SQL_MAX_BINARY_LITERAL_LEN, NO_ATTRIBUTE},
    {DSI_MAX_CATALOG_NAME_LEN, ATTR_UINT16, 0u, nullptr, SQL_MAX_CATALOG_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MAX_CHAR_LITERAL_LEN, ATTR_UINT32, 0u, nullptr, SQL_MAX_CHAR_LITERAL_LEN, NO_ATTRIBUTE},
    {DSI_MAX_COLUMN_NAME_LEN, ATTR_UINT16, 0u, nullptr, SQL_MAX_COLUMN_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MAX_COLUMNS_IN_GROUP_BY, ATTR_UINT16, 0u, nullptr, SQL_MAX_COLUMNS_IN_GROUP_BY, NO_ATTRIBUTE},
    {DSI_MAX_COLUMNS_IN_INDEX, ATTR_UINT16, 0u, nullptr, SQL_MAX_COLUMNS_IN_INDEX, NO_ATTRIBUTE},
    {DSI_MAX_COLUMNS_IN_ORDER_BY, ATTR_UINT16, 0u, nullptr, SQL_MAX_COLUMNS_IN_ORDER_BY, NO_ATTRIBUTE},
    {DSI_MAX_COLUMNS_IN_SELECT, ATTR_UINT16, 0u, nullptr, SQL_MAX_COLUMNS_IN_SELECT, NO_ATTRIBUTE},
    {DSI_MAX_COLUMNS_IN_TABLE, ATTR_UINT16, 0u, nullptr, SQL_MAX_COLUMNS_IN_TABLE, NO_ATTRIBUTE},
    {DSI_MAX_CONCURRENT_ACTIVITIES, ATTR_UINT16, 0u, nullptr, SQL_MAX_CONCURRENT_ACTIVITIES, NO_ATTRIBUTE},
    {DSI_MAX_CURSOR_NAME_LEN, ATTR_UINT16, 0u, nullptr, SQL_MAX_CURSOR_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MAX_IDENTIFIER_LEN, ATTR_UINT16, 255u, nullptr, SQL_MAX_IDENTIFIER_LEN, NO_ATTRIBUTE},
    {DSI_MAX_INDEX_SIZE, ATTR_UINT32, 0u, nullptr, SQL_MAX_INDEX_SIZE, NO_ATTRIBUTE},
    {DSI_MAX_PROCEDURE_NAME_LEN, ATTR_UINT16, 0u, nullptr, SQL_MAX_PROCEDURE_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MAX_ROW_SIZE, ATTR_UINT32, 0u, nullptr, SQL_MAX_ROW_SIZE, NO_ATTRIBUTE},
    {DSI_MAX_ROW_SIZE_INCLUDES_LONG, ATTR_WSTRING, 0u, "N", SQL_MAX_ROW_SIZE_INCLUDES_LONG, NO_ATTRIBUTE},
    {DSI_MAX_SCHEMA_NAME_LEN, ATTR_UINT16, 256u, nullptr, SQL_MAX_SCHEMA_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MAX_STATEMENT_LEN, ATTR_UINT32, 0u, nullptr, SQL_MAX_STATEMENT_LEN, NO_ATTRIBUTE},
    {DSI_MAX_TABLE_NAME_LEN, ATTR_UINT16, 0u, nullptr, SQL_MAX_TABLE_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MAX_TABLES_IN_SELECT, ATTR_UINT16, 0u, nullptr, SQL_MAX_TABLES_IN_SELECT, NO_ATTRIBUTE},
    {DSI_MAX_USER_NAME_LEN, ATTR_UINT16, 0u, nullptr, SQL_MAX_USER_NAME_LEN, NO_ATTRIBUTE},
    {DSI_MULT_RESULT_SETS, ATTR_WSTRING, 0u, "N", SQL_MULT_RESULT_SETS, NO_ATTRIBUTE},
    {DSI_MULTIPLE_ACTIVE_TXN, ATTR_WSTRING, 0u, "Y", SQL_MULTIPLE_ACTIVE_TXN, NO_ATTRIBUTE},
    {DSI_NON_NULLABLE_COLUMNS, ATTR_UINT16, 0u, nullptr, SQL_NON_NULLABLE_COLUMNS, NO_ATTRIBUTE},
    {DSI_NULL_COLLATION, ATTR_UINT16, 1u, nullptr, SQL_NULL_COLLATION, NO_ATTRIBUTE},
    {DSI_NUMERIC_FUNCTIONS, ATTR_UINT32, 16777215u, nullptr, SQL_NUMERIC_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_ODBC_SQL_CONFORMANCE, ATTR_INT16, 1u, nullptr, SQL_ODBC_SQL_CONFORMANCE, NO_ATTRIBUTE},
    {DSI_OJ_CAPABILITIES, ATTR_UINT32, 127u, nullptr, SQL_OJ_CAPABILITIES, NO_ATTRIBUTE},
    {DSI_ORDER_BY_COLUMNS_IN_SELECT, ATTR_WSTRING, 0u, "N", SQL_ORDER_BY_COLUMNS_IN_SELECT, NO_ATTRIBUTE},
    {DSI_OUTER_JOINS, ATTR_WSTRING, 0u, "Y", SQL_OUTER_JOINS, NO_ATTRIBUTE},
    {DSI_PARAM_ARRAY_ROW_COUNTS, ATTR_UINT32, 1u, nullptr, SQL_PARAM_ARRAY_ROW_COUNTS, NO_ATTRIBUTE},
    {DSI_PROCEDURE_TERM, ATTR_WSTRING, 0u, "", SQL_PROCEDURE_TERM, NO_ATTRIBUTE},
    {DSI_PROCEDURES, ATTR_WSTRING, 0u, "N", SQL_PROCEDURES, NO_ATTRIBUTE},
    {DSI_QUOTED_IDENTIFIER_CASE, ATTR_UINT16, 3u, nullptr, SQL_QUOTED_IDENTIFIER_CASE, NO_ATTRIBUTE},
    {DSI_SCHEMA_TERM, ATTR_WSTRING, 0u, "schema", SQL_SCHEMA_TERM, NO_ATTRIBUTE},
    {DSI_SCHEMA_USAGE, ATTR_UINT32, 31u, nullptr, SQL_SCHEMA_USAGE, NO_ATTRIBUTE},
    {DSI_SERVER_NAME, ATTR_WSTRING, 0u, "", SQL_SERVER_NAME, NO_ATTRIBUTE},
    {DSI_SPECIAL_CHARACTERS, ATTR_WSTRING, 0u, "", SQL_SPECIAL_CHARACTERS, NO_ATTRIBUTE},
    {DSI_SQL_CONFORMANCE, ATTR_UINT32, 1u, nullptr, SQL_SQL_CONFORMANCE, NO_ATTRIBUTE},
    {DSI_STRING_FUNCTIONS, ATTR_UINT32, 491519u, nullptr, SQL_STRING_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_SUBQUERIES, ATTR_UINT32, 31u, nullptr, SQL_SUBQUERIES, NO_ATTRIBUTE},
    {DSI_CONVERT_BIGINT, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_BIGINT, NO_ATTRIBUTE},
    {DSI_CONVERT_BINARY, ATTR_UINT32, 14946049u, nullptr, SQL_CONVERT_BINARY, NO_ATTRIBUTE},
    {DSI_CONVERT_BIT, ATTR_UINT32, 14974975u, nullptr, SQL_CONVERT_BIT, NO_ATTRIBUTE},
    {DSI_CONVERT_CHAR, ATTR_UINT32, 33554431u, nullptr, SQL_CONVERT_CHAR, NO_ATTRIBUTE},
    {DSI_CONVERT_GUID, ATTR_UINT32, 31461121u, nullptr, SQL_CONVERT_GUID, NO_ATTRIBUTE},
    {DSI_CONVERT_DATE, ATTR_UINT32, 14847745u, nullptr, SQL_CONVERT_DATE, NO_ATTRIBUTE},
    {DSI_CONVERT_DECIMAL, ATTR_UINT32, 16278527u, nullptr, SQL_CONVERT_DECIMAL, NO_ATTRIBUTE},
    {DSI_CONVERT_DOUBLE, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_DOUBLE, NO_ATTRIBUTE},
    {DSI_CONVERT_FLOAT, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_FLOAT, NO_ATTRIBUTE},
    {DSI_CONVERT_INTEGER, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_INTEGER, NO_ATTRIBUTE},
    {DSI_CONVERT_INTERVAL_YEAR_MONTH, ATTR_UINT32, 15232799u, nullptr, SQL_CONVERT_INTERVAL_YEAR_MONTH,
     NO_ATTRIBUTE},
    {DSI_CONVERT_INTERVAL_DAY_TIME, ATTR_UINT32, 15757087u, nullptr, SQL_CONVERT_INTERVAL_DAY_TIME,
     NO_ATTRIBUTE},
    {DSI_CONVERT_LONGVARBINARY, ATTR_UINT32, 14946049u, nullptr, SQL_CONVERT_LONGVARBINARY, NO_ATTRIBUTE},
    {DSI_CONVERT_LONGVARCHAR, ATTR_UINT32, 33289215u, nullptr, SQL_CONVERT_LONGVARCHAR, NO_ATTRIBUTE},
    {DSI_CONVERT_NUMERIC, ATTR_UINT32, 16278527u, nullptr, SQL_CONVERT_NUMERIC, NO_ATTRIBUTE},
    {DSI_CONVERT_REAL, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_REAL, NO_ATTRIBUTE},
    {DSI_CONVERT_SMALLINT, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_SMALLINT, NO_ATTRIBUTE},
    {DSI_CONVERT_TIME, ATTR_UINT32, 14880513u, nullptr, SQL_CONVERT_TIME, NO_ATTRIBUTE},
    {DSI_CONVERT_TIMESTAMP, ATTR_UINT32, 14913281u, nullptr, SQL_CONVERT_TIMESTAMP, NO_ATTRIBUTE},
    {DSI_CONVERT_TINYINT, ATTR_UINT32, 16285695u, nullptr, SQL_CONVERT_TINYINT, NO_ATTRIBUTE},
    {DSI_CONVERT_VARBINARY, ATTR_UINT32, 14946049u, nullptr, SQL_CONVERT_VARBINARY, NO_ATTRIBUTE},
    {DSI_CONVERT_VARCHAR, ATTR_UINT32, 33554431u, nullptr, SQL_CONVERT_VARCHAR, NO_ATTRIBUTE},
    {DSI_CONVERT_WCHAR, ATTR_UINT32, 33554431u, nullptr, SQL_CONVERT_WCHAR, NO_ATTRIBUTE},
    {DSI_CONVERT_WLONGVARCHAR, ATTR_UINT32, 33289215u, nullptr, SQL_CONVERT_WLONGVARCHAR, NO_ATTRIBUTE},
    {DSI_CONVERT_WVARCHAR, ATTR_UINT32, 33554431u, nullptr, SQL_CONVERT_WVARCHAR, NO_ATTRIBUTE},
    {DSI_SYSTEM_FUNCTIONS, ATTR_UINT32, 7u, nullptr, SQL_SYSTEM_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_TABLE_TERM, ATTR_WSTRING, 0u, "table", SQL_TABLE_TERM, NO_ATTRIBUTE},
    {DSI_TIMEDATE_ADD_INTERVALS, ATTR_UINT32, 511u, nullptr, SQL_TIMEDATE_ADD_INTERVALS, NO_ATTRIBUTE},
    {DSI_TIMEDATE_DIFF_INTERVALS, ATTR_UINT32, 511u, nullptr, SQL_TIMEDATE_DIFF_INTERVALS, NO_ATTRIBUTE},
    {DSI_TIMEDATE_FUNCTIONS, ATTR_UINT32, 1048575u, nullptr, SQL_TIMEDATE_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_TXN_CAPABLE, ATTR_UINT16, 0u, nullptr, SQL_TXN_CAPABLE, NO_ATTRIBUTE},
    {DSI_TXN_ISOLATION_OPTION, ATTR_UINT32, 1u, nullptr, SQL_TXN_ISOLATION_OPTION, NO_ATTRIBUTE},
    {DSI_UNION, ATTR_UINT32, 3u, nullptr, SQL_UNION, NO_ATTRIBUTE},
    {DSI_USER_NAME, ATTR_WSTRING, 0u, "", SQL_USER_NAME, NO_ATTRIBUTE},
    {DSI_BATCH_ROW_COUNT, ATTR_UINT32, 0u, nullptr, SQL_BATCH_ROW_COUNT, NO_ATTRIBUTE},
    {DSI_BATCH_SUPPORT, ATTR_UINT32, 0u, nullptr, SQL_BATCH_SUPPORT, NO_ATTRIBUTE},
    {DSI_DYNAMIC_CURSOR_ATTRIBUTES1, ATTR_UINT32, 0u, nullptr, SQL_DYNAMIC_CURSOR_ATTRIBUTES1, NO_ATTRIBUTE},
    {DSI_DYNAMIC_CURSOR_ATTRIBUTES2, ATTR_UINT32, 0u, nullptr, SQL_DYNAMIC_CURSOR_ATTRIBUTES2, NO_ATTRIBUTE},
    {DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES1, ATTR_UINT32, 0u, nullptr, SQL_FORWARD_ONLY_CURSOR_ATTRIBUTES1,
     NO_ATTRIBUTE},
    {DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES2, ATTR_UINT32, 0u, nullptr, SQL_FORWARD_ONLY_CURSOR_ATTRIBUTES2,
     NO_ATTRIBUTE},
    {DSI_INFO_SCHEMA_VIEWS, ATTR_UINT32, 0u, nullptr, SQL_INFO_SCHEMA_VIEWS, NO_ATTRIBUTE},
    {DSI_KEYSET_CURSOR_ATTRIBUTES1, ATTR_UINT32, 0u, nullptr, SQL_KEYSET_CURSOR_ATTRIBUTES1, NO_ATTRIBUTE},
    {DSI_KEYSET_CURSOR_ATTRIBUTES2, ATTR_UINT32, 0u, nullptr, SQL_KEYSET_CURSOR_ATTRIBUTES2, NO_ATTRIBUTE},
    {DSI_PARAM_ARRAY_SELECTS, ATTR_UINT32, 3u, nullptr, SQL_PARAM_ARRAY_SELECTS, NO_ATTRIBUTE},
    {DSI_ROW_UPDATES, ATTR_WSTRING, 0u, "N", SQL_ROW_UPDATES, NO_ATTRIBUTE},
    {DSI_SEARCH_PATTERN_ESCAPE, ATTR_WSTRING, 0u, "\\", SQL_SEARCH_PATTERN_ESCAPE, NO_ATTRIBUTE},
    {DSI_STATIC_CURSOR_ATTRIBUTES1, ATTR_UINT32, 0u, nullptr, SQL_STATIC_CURSOR_ATTRIBUTES1, NO_ATTRIBUTE},
    {DSI_STATIC_CURSOR_ATTRIBUTES2, ATTR_UINT32, 0u, nullptr, SQL_STATIC_CURSOR_ATTRIBUTES2, NO_ATTRIBUTE},
    {DSI_SQL92_DATETIME_FUNCTIONS, ATTR_UINT32, 7u, nullptr, SQL_SQL92_DATETIME_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_SQL92_FOREIGN_KEY_DELETE_RULE, ATTR_UINT32, 0u, nullptr, SQL_SQL92_FOREIGN_KEY_DELETE_RULE,
     NO_ATTRIBUTE},
    {DSI_SQL92_FOREIGN_KEY_UPDATE_RULE, ATTR_UINT32, 0u, nullptr, SQL_SQL92_FOREIGN_KEY_UPDATE_RULE,
     NO_ATTRIBUTE},
    {DSI_SQL92_NUMERIC_VALUE_FUNCTIONS, ATTR_UINT32, 0u, nullptr, SQL_SQL92_NUMERIC_VALUE_FUNCTIONS,
     NO_ATTRIBUTE},
    {DSI_SQL92_PREDICATES, ATTR_UINT32, 16135u, nullptr, SQL_SQL92_PREDICATES, NO_ATTRIBUTE},
    {DSI_SQL92_GRANT, ATTR_UINT32, 16u, nullptr, SQL_SQL92_GRANT, NO_ATTRIBUTE},
    {DSI_SQL92_RELATIONAL_JOIN_OPERATORS, ATTR_UINT32, 346u, nullptr, SQL_SQL92_RELATIONAL_JOIN_OPERATORS,
     NO_ATTRIBUTE},
    {DSI_SQL92_REVOKE, ATTR_UINT32, 16u, nullptr, SQL_SQL92_REVOKE, NO_ATTRIBUTE},
    {DSI_SQL92_ROW_VALUE_CONSTRUCTOR, ATTR_UINT32, 15u, nullptr, SQL_SQL92_ROW_VALUE_CONSTRUCTOR,
     NO_ATTRIBUTE},
    {DSI_SQL92_STRING_FUNCTIONS, ATTR_UINT32, 6u, nullptr, SQL_SQL92_STRING_FUNCTIONS, NO_ATTRIBUTE},
    {DSI_SQL92_VALUE_EXPRESSIONS, ATTR_UINT32, 13u, nullptr, SQL_SQL92_VALUE_EXPRESSIONS, NO_ATTRIBUTE},
    {DSI_CONN_RESERVED_UINT32, ATTR_UINT32, 0u, nullptr, NO_INFO_TYPE, NO_ATTRIBUTE},
};
// Relies on the keys being numbered from 1 without gaps up to this last one, so that its value,
// 165, equals the number of keys. A new key that moves it to 166 stops the build until the table
// gets its row.
static_assert(std::size(CONN_DEFAULTS) == DSI_CONN_RESERVED_UINT32, "a row for every key");

// Every info type and attribute the maps hold lies below this number (MapSizesAndKeyList finds
// all 153 and 11 of them there).
constexpr korva_uint32 ITEM_NUMBERS_END = 20000;

// The value is a list, not a single number, so that two items leading to the same key both stay
// visible. With a plain number the second would overwrite the first and the duplicate would go
// unnoticed.
typedef std::map<DSIConnPropertyKey, std::vector<korva_int32>> ConnItemsByKey;

// The info types and the attributes that reach each key, from one scan of both maps.
struct ConnItemsReachingKeys
{
    // Info types and attributes are separate number spaces, and the same number may occur in both,
    // so they are collected apart.
    ConnItemsByKey m_infoTypes;
    // Holds an entry only for keys that some attribute reaches; ItemsReaching turns a missing
    // entry into an empty list.
    ConnItemsByKey m_attributes;
};

// Builds the reverse of the two lookups, which only go from item to key, by trying every number
// below ITEM_NUMBERS_END in both. The returned reference stays valid until the program ends, so
// callers may hold on to it.
const ConnItemsReachingKeys& ScanTheConnMaps()
{
    // The lambda runs once, on the first call, and its result is kept. The mapping test runs for
    // each row, so without this the 20000 probes of both maps would be repeated 165 times.
    static const ConnItemsReachingKeys found = []
    {
        // Fetched inside the lambda, so the instance is first asked for when a test runs and not
        // while the static objects of the program are being set up.
        const DSIConnProperties& properties = DSIConnProperties::GetInstance();
        ConnItemsReachingKeys items;
        for (korva_uint32 item = 0; item < ITEM_NUMBERS_END; ++item)
        {
            // Only a starting value. The key is read solely after a lookup has answered true, so
            // what a failed lookup leaves in it does not matter here.
            DSIConnPropertyKey key = DSI_CONN_RESERVED_UINT16;
            if (properties.MapConnInfoKeyToDSIConnPropKey(item, key))
            {
                // Numbers are tried in rising order, so each list comes out sorted and without
                // repeats, and the comparison with a row's list does not depend on how the map
                // stores its entries.
                items.m_infoTypes[key].push_back(static_cast<korva_int32>(item));
            }
            // This lookup takes a signed number where the other takes an unsigned one. The cast
            // loses nothing because item stays below 20000.
            if (properties.MapConnAttrKeyToDSIConnPropKey(static_cast<korva_int32>(item), key))
            {
                items.m_attributes[key].push_back(static_cast<korva_int32>(item));
            }
        }
        return items;
    }();
    return found;
}

// Uses find because operator[] is not available on a const map and would insert an entry. A key
// that nothing reaches gives an empty list, the same form RowItems gives for a row without an
// item, so the two can be compared directly.
std::vector<korva_int32> ItemsReaching(const ConnItemsByKey& in_items, DSIConnPropertyKey in_key)
{
    const ConnItemsByKey::const_iterator found = in_items.find(in_key);
    return (in_items.end() == found) ? std::vector<korva_int32>() : found->second;
}

// The row's item as a list: empty when the row has none.
std::vector<korva_int32> RowItems(korva_int32 in_item, korva_int32 in_none)
{
    // The braces matter: std::vector<korva_int32>{7} is one element with the value 7, while
    // parentheses would give seven zeros.
    return (in_none == in_item) ? std::vector<korva_int32>() : std::vector<korva_int32>{in_item};
}

// Adds up the items and not the keys, so a key reached by two items counts twice. The total
// therefore equals the number of map entries below ITEM_NUMBERS_END.
size_t CountConnItems(const ConnItemsByKey& in_items)
{
    size_t count = 0;
    for (const ConnItemsByKey::value_type& items : in_items)
    {
        count += items.second.size();
    }
    return count;
}

// Fixture for tests that run once per row of CONN_DEFAULTS, with the row available through
// GetParam.
class ConnectionDefaultTest : public testing::TestWithParam<ConnDefault>
{
protected:
    // GoogleTest creates a new fixture object for each test, so this member is constructed before
    // the test body creates its connection and destroyed after that connection is gone.
    FreshSettings m_settings;
};

// Checks the kind first and then reads the value through the getter that belongs to that kind. A
// connection is created per row, so no earlier change can affect the default being read.
TEST_P(ConnectionDefaultTest, KindAndValue)
{
    const ConnDefault& c = GetParam();
    TestConnection connection;
    AttributeData* value = connection.GetProperty(c.m_key);
    // An assertion that ends the test, because the switch below calls a typed getter chosen from
    // the row, which must not be applied to a value of another kind.
    ASSERT_EQ(c.m_type, value->GetType());
    switch (c.m_type)
    {
    case ATTR_WSTRING:
        // Also fatal, since the next line dereferences the pointer.
        ASSERT_NE(nullptr, value->GetWStringValue());
        EXPECT_EQ(std::string(c.m_text), value->GetWStringValue()->GetAsUTF8());
        break;
    case ATTR_UINT16:
        EXPECT_EQ(c.m_number, value->GetUInt16Value());
        break;
    // Taken by a single row, DSI_ODBC_SQL_CONFORMANCE with the value 1. The expected number is
    // cast to a signed type so that both sides of the comparison have the same signedness.
    case ATTR_INT16:
        EXPECT_EQ(static_cast<korva_int32>(c.m_number), value->GetInt16Value());
        break;
    case ATTR_UINT32:
        EXPECT_EQ(c.m_number, value->GetUInt32Value());
        break;
    // Taken by DSI_CONN_ANSI_APP alone, whose default is 0.
    case ATTR_INT32:
        EXPECT_EQ(static_cast<korva_int32>(c.m_number), value->GetInt32Value());
        break;
    // Used by DSI_CONN_QUIET_MODE and DSI_CURSOR_SENSITIVITY, whose width follows the platform.
    // The 32-bit expected number is widened for the comparison.
    case ATTR_UINT_NATIVE:
        EXPECT_EQ(c.m_number, value->GetUIntNativeValue());
        break;
    // A row whose kind has no case above fails here; otherwise it would pass without its value
    // having been compared.
    default:
        FAIL() << "unexpected kind";
    }
}

// Exactly the row's info type and attribute reach its key: a key with neither is reached by no
// item of either map.
TEST_P(ConnectionDefaultTest, MapsItsInfoTypeAndAttribute)
{
    const ConnDefault& c = GetParam();
    const ConnItemsReachingKeys& reaching = ScanTheConnMaps();
    // Whole lists are compared, so a missing item, a wrong item and a surplus item all fail. For
    // DSI_CONN_CURRENT_CATALOG both sides hold just SQL_DATABASE_NAME; for a reserved key both are
    // empty.
    EXPECT_EQ(RowItems(c.m_infoType, NO_INFO_TYPE), ItemsReaching(reaching.m_infoTypes, c.m_key))
        << "info types";
    EXPECT_EQ(RowItems(c.m_attribute, NO_ATTRIBUTE), ItemsReaching(reaching.m_attributes, c.m_key))
        << "attributes";
}

// Turns the 165 rows into 330 test cases, two per row. The number at the end of a case's name is
// the row's position counted from 0, not the key, which is why the printed parameter shows the
// key.
INSTANTIATE_TEST_SUITE_P(EveryKey, ConnectionDefaultTest, testing::ValuesIn(CONN_DEFAULTS));

// Covers what the per-row tests cannot see: an item that leads to a key outside the table would
// disturb no row, but it would change these totals.
TEST(ConnPropertiesTest, MapSizesAndKeyList)
{
    const DSIConnProperties& properties = DSIConnProperties::GetInstance();
    // 165 keys less the 2 reserved ones and the 10 reached by an attribute alone leaves 153.
    EXPECT_EQ(153u, CountConnItems(ScanTheConnMaps().m_infoTypes));
    // The 10 keys reached by an attribute alone, plus DSI_CONN_CURRENT_CATALOG, which an info type
    // reaches as well.
    EXPECT_EQ(11u, CountConnItems(ScanTheConnMaps().m_attributes));

    // Set to a known key so that the check after the failed lookup can show the output was left
    // alone.
    DSIConnPropertyKey key = DSI_CONN_RESERVED_UINT16;
    // The driver answers SQL_ACTIVE_ENVIRONMENTS itself.
    EXPECT_FALSE(properties.MapConnInfoKeyToDSIConnPropKey(SQL_ACTIVE_ENVIRONMENTS, key));
    // A failed lookup must not write its output argument, so a caller can keep a default in it.
    EXPECT_EQ(DSI_CONN_RESERVED_UINT16, key);
    // The same variable is reused, and the next check is only meaningful once the lookup has
    // succeeded.
    ASSERT_TRUE(properties.MapConnInfoKeyToDSIConnPropKey(SQL_DATABASE_NAME, key));
    EXPECT_EQ(DSI_CONN_CURRENT_CATALOG, key);

    // The list is not the full set of keys: 162 entries against 165 rows in the table. Two of the
    // keys it leaves out are checked by name below.
    const std::vector<DSIConnPropertyKey>& list = properties.GetPropertyList();
    ASSERT_EQ(162u, list.size());
    // Checking both ends as well as the size pins where the list starts and stops; the last table
    // row, DSI_CONN_RESERVED_UINT32, does not end it.
    EXPECT_EQ(DSI_ACCESSIBLE_PROCEDURES, list.front());
    EXPECT_EQ(DSI_SQL92_VALUE_EXPRESSIONS, list.back());
    // Both keys do have defaults and can be read through GetProperty; they are merely not listed.
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), DSI_CONN_CONNECTION_DEAD));
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), DSI_CONN_CONNECTION_TIMEOUT));
}

// Fixture for the tests that need no table row. They create their own connections, so each can
// choose a filled or an empty one.
class ConnectionTest : public testing::Test
{
protected:
    FreshSettings m_settings;
};

// Goes through the requests the connection base turns down. Lookups by number put that number in
// the message parameters, while the transaction calls have no parameter.
TEST_F(ConnectionTest, AbsentKeysAndRefusedOperations)
{
    TestConnection connection;
    // The keys end at 165, so 166 is the first number past them.
    ExpectThrows<DSIException>([&] { connection.GetProperty(static_cast<DSIConnPropertyKey>(166)); },
                               DIAG_HY000, 2, "DSIConnPropNotFound", {"166"});
    // Built with false, the connection has no property values, so even a valid key is reported as
    // missing. The parameter "1" is the number of DSI_ACCESSIBLE_PROCEDURES.
    TestConnection empty(false);
    ExpectThrows<DSIException>([&] { empty.GetProperty(DSI_ACCESSIBLE_PROCEDURES); }, DIAG_HY000, 2,
                               "DSIConnPropNotFound", {"1"});
    // The number is reported as given, with its sign, so the parameter is "-5".
    ExpectThrows<DSIException>([&] { connection.GetCustomProperty(-5); }, DIAG_HY000, 2, "CustomPropNotFound",
                               {"-5"});
    ExpectThrows<DSIException>([&] { connection.GetCustomPropertyType(9); }, DIAG_HY000, 2,
                               "CustomPropNotFound", {"9"});
    // Kept in a variable because a refused SetCustomProperty does not take the value over: it
    // still belongs to the test, which deletes it afterwards. SetProperty behaves differently and
    // frees a value it refuses.
    AttributeData* refused = AttributeData::MakeNewUInt32AttributeData(1);
    ExpectThrows<DSIException>([&] { connection.SetCustomProperty(9, refused); }, DIAG_HY000, 2,
                               "CustomPropNotFound", {"9"});
    delete refused;
    // Asking whether a custom property exists is the one custom call here that answers instead of
    // throwing.
    EXPECT_FALSE(connection.IsCustomProperty(9));
    // The base offers no transactions, so all three calls fail with the same message key. This
    // agrees with the DSI_TXN_CAPABLE default of 0.
    ExpectThrows<DSIException>([&] { connection.BeginTransaction(); }, DIAG_HY000, 2, "FuncNotSupported");
    ExpectThrows<DSIException>([&] { connection.Commit(); }, DIAG_HY000, 2, "FuncNotSupported");
    ExpectThrows<DSIException>([&] { connection.Rollback(); }, DIAG_HY000, 2, "FuncNotSupported");
}

// Shows that two properties are involved: the data source says "Y" for read-only, yet the access
// mode is 0 and IsReadOnly answers false. Code that wants to know whether a connection may write
// must not rely on DSI_DATA_SOURCE_READ_ONLY alone.
TEST_F(ConnectionTest, ReadOnlyDataSourceWithReadWriteConnections)
{
    TestConnection connection;
    EXPECT_EQ("Y", connection.GetProperty(DSI_DATA_SOURCE_READ_ONLY)->GetWStringValue()->GetAsUTF8());
    EXPECT_EQ(0u, connection.GetProperty(DSI_CONN_ACCESS_MODE)->GetUInt32Value());
    EXPECT_FALSE(DSIPropertyUtilities::IsReadOnly(&connection));

    // No read-only rule: the value is simply replaced.
    connection.SetProperty(DSI_DATA_SOURCE_READ_ONLY,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("N")));
    EXPECT_EQ("N", connection.GetProperty(DSI_DATA_SOURCE_READ_ONLY)->GetWStringValue()->GetAsUTF8());
}

// Setting the current catalog can be refused, unlike a plain property. The test sets "a", then
// tries a refused name and a wrong kind, and expects "a" to survive both.
TEST_F(ConnectionTest, CurrentCatalogAskedOfTheDataStore)
{
    TestConnection connection;
    // The connection takes the value over, and the value in turn owns the string, so the test
    // deletes neither.
    connection.SetProperty(DSI_CONN_CURRENT_CATALOG,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("a")));
    EXPECT_EQ("a", connection.GetProperty(DSI_CONN_CURRENT_CATALOG)->GetWStringValue()->GetAsUTF8());

    // Tells the test connection which name to turn down. It is set after "a" was accepted, so
    // there is an earlier value to preserve.
    connection.m_refusedCatalog = korva_wstring("bad");
    ExpectThrows<InvalidCatalogException>(
        [&]
        {
            // The value is created inside the call and no pointer to it is kept, so once the
            // exception is thrown the test could not free it.
            connection.SetProperty(DSI_CONN_CURRENT_CATALOG,
                                   AttributeData::MakeNewWStringAttributeData(new korva_wstring("bad")));
        },
        DIAG_3D000, 2, "InvalidCurrentCatalog", {"bad"});
    EXPECT_EQ("a", connection.GetProperty(DSI_CONN_CURRENT_CATALOG)->GetWStringValue()->GetAsUTF8());

    // A value of another kind is freed too and changes nothing.
    EXPECT_THROW(
        connection.SetProperty(DSI_CONN_CURRENT_CATALOG, AttributeData::MakeNewUInt32AttributeData(1)),
        ErrorException);
    EXPECT_EQ("a", connection.GetProperty(DSI_CONN_CURRENT_CATALOG)->GetWStringValue()->GetAsUTF8());
}

// Checks three things about the copy: old entries of the target go, every property arrives, and
// later changes to the connection do not reach the copies.
TEST_F(ConnectionTest, ClonePropertyMapEmptiesTheTargetAndCopies)
{
    TestConnection connection;
    DSIConnPropertyKeyValueMap clones;
    // 500 lies outside the key range, so this entry cannot be overwritten by a property and
    // disappears only if the target is really emptied.
    clones[static_cast<DSIConnPropertyKey>(500)] = AttributeData::MakeNewUInt32AttributeData(5);
    connection.ClonePropertyMap(clones);
    // One entry per row of CONN_DEFAULTS, the reserved keys included. That is three more than
    // GetPropertyList returns.
    EXPECT_EQ(165u, clones.size());
    EXPECT_EQ(clones.end(), clones.find(static_cast<DSIConnPropertyKey>(500)));
    // Changed after cloning on purpose: if the map shared its values with the connection, the next
    // check would see "Zevo" or read a deleted object.
    connection.SetProperty(DSI_DBMS_NAME,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("Zevo")));
    EXPECT_EQ("TEXT", clones[DSI_DBMS_NAME]->GetWStringValue()->GetAsUTF8());
    // The copies belong to the caller, and the map holds plain pointers, so destroying the map
    // alone would leak them.
    for (auto& entry : clones)
    {
        delete entry.second;
    }
}

// The first GetDataSourceName call decides the answer for the life of the connection. Asked before
// Connect it yields an empty name and keeps it, even though the settings passed later contain
// "Mine".
TEST_F(ConnectionTest, DataSourceNameIsFixedOnFirstCall)
{
    TestConnection early;
    EXPECT_EQ("", early.GetDataSourceName().GetAsUTF8());
    DSIConnSettingRequestMap settings;
    settings[korva_wstring("dsn")] = Variant(korva_wstring("Mine"));
    early.Connect(settings);
    EXPECT_EQ("", early.GetDataSourceName().GetAsUTF8());

    // Same settings, but the name is first asked for after Connect, so the DSN entry is found.
    TestConnection late;
    late.Connect(settings);
    EXPECT_EQ("Mine", late.GetDataSourceName().GetAsUTF8());
}

// A locale text is taken over only if it has the right form; otherwise Connect still succeeds and
// the locale is en-US.
TEST_F(ConnectionTest, LocaleSettingMustLookLikeALocale)
{
    // A language with a region after a hyphen, one with an underscore, and a language alone. The
    // text is kept as given, so "fr_FR" is not turned into "fr-FR".
    const char* const accepted[] = {"de-DE", "fr_FR", "ja"};
    // Covers a path, a dot as separator, a slash, an empty text and a blank between the parts.
    const char* const refused[] = {"../../etc/x", "en.US", "a/b", "", "de DE"};
    for (const char* locale : accepted)
    {
        TestConnection connection;
        DSIConnSettingRequestMap settings;
        settings[korva_wstring("Locale")] = Variant(korva_wstring(locale));
        connection.Connect(settings);
        EXPECT_EQ(locale, connection.GetLocale());
    }
    for (const char* locale : refused)
    {
        TestConnection connection;
        DSIConnSettingRequestMap settings;
        settings[korva_wstring("LOCALE")] = Variant(korva_wstring(locale));
        connection.Connect(settings);
        // The refused text is added to the message because the expected value is the same in every
        // round and would not tell which one failed.
        EXPECT_EQ("en-US", connection.GetLocale()) << locale;
    }
}

// Setting names are compared without regard to case throughout. The Verify calls report missing
// settings in the response map, and the Get calls then read the settings directly.
TEST_F(ConnectionTest, SettingChecks)
{
    DSIConnSettingRequestMap settings;
    settings[korva_wstring("Host")] = Variant(korva_wstring("h"));
    DSIConnSettingResponseMap response;
    // "HOST" is satisfied by the entry stored as "Host", so nothing is added to the response.
    TestConnection::VerifyRequiredSetting(korva_wstring("HOST"), settings, response);
    EXPECT_TRUE(response.empty());

    // The order of these three calls matters. "Port" is reported as required first; asking for
    // "PORT" as optional must neither add a second entry nor weaken the first. Only "Schema" adds
    // another one, which makes two.
    TestConnection::VerifyRequiredSetting(korva_wstring("Port"), settings, response);
    TestConnection::VerifyOptionalSetting(korva_wstring("PORT"), settings, response);
    TestConnection::VerifyOptionalSetting(korva_wstring("Schema"), settings, response);
    ASSERT_EQ(2u, response.size());
    ConnectionSetting* port = response[korva_wstring("Port")];
    EXPECT_TRUE(port->IsRequired());
    korva_wstring label;
    port->GetLabel(label);
    // The label keeps the spelling of the call that created the entry, "Port" and not "PORT".
    EXPECT_EQ("Port", label.GetAsUTF8());
    ASSERT_EQ(1u, port->GetValues().size());
    // A missing setting is reported with a single value, "?".
    EXPECT_EQ("?", port->GetValues()[0].GetStringValue());
    // operator[] would insert a null pointer for a name it did not find, so this line works only
    // because "schema" matches the entry made for "Schema".
    EXPECT_TRUE(response[korva_wstring("schema")]->IsOptional());
    // The response holds plain pointers to settings that the Verify calls created, and the caller
    // has to delete them.
    for (auto& entry : response)
    {
        delete entry.second;
    }

    EXPECT_EQ("h", TestConnection::GetRequiredSetting(korva_wstring("host"), settings).GetStringValue());
    // Reading a required setting that is absent throws and names the setting in the message,
    // whereas the optional reader below reports the same absence by returning false.
    ExpectThrows<DSIException>([&] { TestConnection::GetRequiredSetting(korva_wstring("UID"), settings); },
                               DIAG_28000, 2, "DSIReqSettingNotFound", {"UID"});
    const Variant* value = nullptr;
    EXPECT_FALSE(TestConnection::GetOptionalSetting(korva_wstring("UID"), settings, value));
    // On a miss the pointer keeps the null it started with, so a caller may test either the return
    // value or the pointer.
    EXPECT_EQ(nullptr, value);
    EXPECT_TRUE(TestConnection::GetOptionalSetting(korva_wstring("HOST"), settings, value));
    EXPECT_EQ("h", value->GetStringValue());
}

// The base does no translation: the statement text comes out as it went in.
TEST_F(ConnectionTest, ToNativeSQLCopies)
{
    TestConnection connection;
    korva_wstring out;
    connection.ToNativeSQL(korva_wstring("SELECT 1"), out);
    EXPECT_EQ("SELECT 1", out.GetAsUTF8());
}

// Each switch changes a group of related properties, and the matching Has or Is function reads the
// state back. The first four checks fix the starting point, with catalogs and schemas on and
// procedures and transactions off.
TEST_F(ConnectionTest, PropertyUtilitiesSwitchGroups)
{
    TestConnection connection;
    EXPECT_TRUE(DSIPropertyUtilities::HasCatalogSupport(&connection));
    EXPECT_TRUE(DSIPropertyUtilities::HasSchemaSupport(&connection));
    EXPECT_FALSE(DSIPropertyUtilities::HasStoredProcedureSupport(&connection));
    EXPECT_FALSE(DSIPropertyUtilities::HasTransactionSupport(&connection));

    DSIPropertyUtilities::SetSchemaSupport(&connection, false);
    EXPECT_FALSE(DSIPropertyUtilities::HasSchemaSupport(&connection));
    // The length limit goes with the group: its default is 256, and switching schemas off sets it
    // to 0.
    EXPECT_EQ(0, connection.GetProperty(DSI_MAX_SCHEMA_NAME_LEN)->GetUInt16Value());
    DSIPropertyUtilities::SetSchemaSupport(&connection, true);
    EXPECT_TRUE(DSIPropertyUtilities::HasSchemaSupport(&connection));

    DSIPropertyUtilities::SetCatalogSupport(&connection, false);
    EXPECT_FALSE(DSIPropertyUtilities::HasCatalogSupport(&connection));
    // Changed from the default "Y" along with the support switch.
    EXPECT_EQ("N", connection.GetProperty(DSI_CATALOG_NAME)->GetWStringValue()->GetAsUTF8());

    DSIPropertyUtilities::SetStoredProcedureSupport(&connection, true);
    EXPECT_TRUE(DSIPropertyUtilities::HasStoredProcedureSupport(&connection));
    // The default term is empty, so switching procedures on has to supply a word as well.
    EXPECT_EQ("procedure", connection.GetProperty(DSI_PROCEDURE_TERM)->GetWStringValue()->GetAsUTF8());

    DSIPropertyUtilities::SetReadOnly(&connection, true);
    EXPECT_TRUE(DSIPropertyUtilities::IsReadOnly(&connection));
    // SetReadOnly moves the access mode from its default 0 to 1, the property the read-only test
    // above found at 0.
    EXPECT_EQ(1u, connection.GetProperty(DSI_CONN_ACCESS_MODE)->GetUInt32Value());

    DSIPropertyUtilities::SetTransactionSupport(&connection, 2);
    EXPECT_TRUE(DSIPropertyUtilities::HasTransactionSupport(&connection));
}

// GetProperty throws when a key is missing, so these readers must deal with that themselves.
// Callers can use them on a connection whose properties are incomplete and get a plain no.
TEST_F(ConnectionTest, PropertyReadersAnswerFalseInsteadOfThrowing)
{
    TestConnection empty(false);
    EXPECT_FALSE(DSIPropertyUtilities::HasCatalogSupport(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::HasSchemaSupport(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::HasStoredProcedureSupport(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::IsReadOnly(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::HasTransactionSupport(&empty));

    // Present but of another kind.
    TestConnection connection;
    // The default is a 32-bit number, 31. SetProperty accepts a string for this key without
    // complaint, so the reader has to cope with the wrong kind.
    connection.SetProperty(DSI_CATALOG_USAGE,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("x")));
    EXPECT_FALSE(DSIPropertyUtilities::HasCatalogSupport(&connection));
}
} // namespace
