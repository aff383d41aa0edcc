#include "dsi/DSIConnProperties.h"

#include "dsi/DSIPropertyMaps.h"

namespace Korva
{
namespace DSI
{
DSIConnProperties DSIConnProperties::s_instance;

DSIConnProperties::DSIConnProperties()
{
    InitializeAttrMap();
    InitializeInfoMap();
    InitializePropertyKeyList();
}

void DSIConnProperties::InitializeAttrMap()
{
    m_attrMap[101] = DSI_CONN_ACCESS_MODE;
    m_attrMap[115] = DSI_CONN_ANSI_APP;
    m_attrMap[10001] = DSI_CONN_AUTO_IPD;
    m_attrMap[102] = DSI_CONN_AUTOCOMMIT;
    m_attrMap[1209] = DSI_CONN_CONNECTION_DEAD;
    m_attrMap[113] = DSI_CONN_CONNECTION_TIMEOUT;
    m_attrMap[109] = DSI_CONN_CURRENT_CATALOG;
    m_attrMap[103] = DSI_CONN_LOGIN_TIMEOUT;
    m_attrMap[112] = DSI_CONN_PACKET_SIZE;
    m_attrMap[111] = DSI_CONN_QUIET_MODE;
    m_attrMap[108] = DSI_CONN_TXN_ISOLATION;
}

void DSIConnProperties::InitializeInfoMap()
{
    m_infoMap[20] = DSI_ACCESSIBLE_PROCEDURES;
    m_infoMap[19] = DSI_ACCESSIBLE_TABLES;
    m_infoMap[169] = DSI_AGGREGATE_FUNCTIONS;
    m_infoMap[117] = DSI_ALTER_DOMAIN;
    m_infoMap[86] = DSI_ALTER_TABLE;
    m_infoMap[82] = DSI_BOOKMARK_PERSISTENCE;
    m_infoMap[114] = DSI_CATALOG_LOCATION;
    m_infoMap[10003] = DSI_CATALOG_NAME;
    m_infoMap[41] = DSI_CATALOG_NAME_SEPARATOR;
    m_infoMap[42] = DSI_CATALOG_TERM;
    m_infoMap[92] = DSI_CATALOG_USAGE;
    m_infoMap[10004] = DSI_COLLATION_SEQ;
    m_infoMap[87] = DSI_COLUMN_ALIAS;
    m_infoMap[22] = DSI_CONCAT_NULL_BEHAVIOR;
    m_infoMap[16] = DSI_CONN_CURRENT_CATALOG;
    m_infoMap[48] = DSI_CONVERT_FUNCTIONS;
    m_infoMap[74] = DSI_CORRELATION_NAME;
    m_infoMap[127] = DSI_CREATE_ASSERTION;
    m_infoMap[128] = DSI_CREATE_CHARACTER_SET;
    m_infoMap[129] = DSI_CREATE_COLLATION;
    m_infoMap[130] = DSI_CREATE_DOMAIN;
    m_infoMap[131] = DSI_CREATE_SCHEMA;
    m_infoMap[132] = DSI_CREATE_TABLE;
    m_infoMap[133] = DSI_CREATE_TRANSLATION;
    m_infoMap[134] = DSI_CREATE_VIEW;
    m_infoMap[23] = DSI_CURSOR_COMMIT_BEHAVIOR;
    m_infoMap[24] = DSI_CURSOR_ROLLBACK_BEHAVIOR;
    m_infoMap[10001] = DSI_CURSOR_SENSITIVITY;
    m_infoMap[25] = DSI_DATA_SOURCE_READ_ONLY;
    m_infoMap[17] = DSI_DBMS_NAME;
    m_infoMap[18] = DSI_DBMS_VER;
    m_infoMap[119] = DSI_DATETIME_LITERALS;
    m_infoMap[170] = DSI_DDL_INDEX;
    m_infoMap[26] = DSI_DEFAULT_TXN_ISOLATION;
    m_infoMap[10002] = DSI_DESCRIBE_PARAMETER;
    m_infoMap[136] = DSI_DROP_ASSERTION;
    m_infoMap[137] = DSI_DROP_CHARACTER_SET;
    m_infoMap[138] = DSI_DROP_COLLATION;
    m_infoMap[139] = DSI_DROP_DOMAIN;
    m_infoMap[140] = DSI_DROP_SCHEMA;
    m_infoMap[141] = DSI_DROP_TABLE;
    m_infoMap[142] = DSI_DROP_TRANSLATION;
    m_infoMap[143] = DSI_DROP_VIEW;
    m_infoMap[27] = DSI_EXPRESSIONS_IN_ORDERBY;
    m_infoMap[88] = DSI_GROUP_BY;
    m_infoMap[28] = DSI_IDENTIFIER_CASE;
    m_infoMap[29] = DSI_IDENTIFIER_QUOTE_CHAR;
    m_infoMap[148] = DSI_INDEX_KEYWORDS;
    m_infoMap[172] = DSI_INSERT_STATEMENT;
    m_infoMap[73] = DSI_INTEGRITY;
    m_infoMap[89] = DSI_KEYWORDS;
    m_infoMap[113] = DSI_LIKE_ESCAPE_CLAUSE;
    m_infoMap[10022] = DSI_MAX_ASYNC_CONCURRENT_STATEMENTS;
    m_infoMap[112] = DSI_MAX_BINARY_LITERAL_LEN;
    m_infoMap[34] = DSI_MAX_CATALOG_NAME_LEN;
    m_infoMap[108] = DSI_MAX_CHAR_LITERAL_LEN;
    m_infoMap[30] = DSI_MAX_COLUMN_NAME_LEN;
    m_infoMap[97] = DSI_MAX_COLUMNS_IN_GROUP_BY;
    m_infoMap[98] = DSI_MAX_COLUMNS_IN_INDEX;
    m_infoMap[99] = DSI_MAX_COLUMNS_IN_ORDER_BY;
    m_infoMap[100] = DSI_MAX_COLUMNS_IN_SELECT;
    m_infoMap[101] = DSI_MAX_COLUMNS_IN_TABLE;
    m_infoMap[1] = DSI_MAX_CONCURRENT_ACTIVITIES;
    m_infoMap[31] = DSI_MAX_CURSOR_NAME_LEN;
    m_infoMap[10005] = DSI_MAX_IDENTIFIER_LEN;
    m_infoMap[102] = DSI_MAX_INDEX_SIZE;
    m_infoMap[33] = DSI_MAX_PROCEDURE_NAME_LEN;
    m_infoMap[104] = DSI_MAX_ROW_SIZE;
    m_infoMap[103] = DSI_MAX_ROW_SIZE_INCLUDES_LONG;
    m_infoMap[32] = DSI_MAX_SCHEMA_NAME_LEN;
    m_infoMap[105] = DSI_MAX_STATEMENT_LEN;
    m_infoMap[35] = DSI_MAX_TABLE_NAME_LEN;
    m_infoMap[106] = DSI_MAX_TABLES_IN_SELECT;
    m_infoMap[107] = DSI_MAX_USER_NAME_LEN;
    m_infoMap[36] = DSI_MULT_RESULT_SETS;
    m_infoMap[37] = DSI_MULTIPLE_ACTIVE_TXN;
    m_infoMap[75] = DSI_NON_NULLABLE_COLUMNS;
    m_infoMap[85] = DSI_NULL_COLLATION;
    m_infoMap[49] = DSI_NUMERIC_FUNCTIONS;
    m_infoMap[15] = DSI_ODBC_SQL_CONFORMANCE;
    m_infoMap[115] = DSI_OJ_CAPABILITIES;
    m_infoMap[90] = DSI_ORDER_BY_COLUMNS_IN_SELECT;
    m_infoMap[38] = DSI_OUTER_JOINS;
    m_infoMap[153] = DSI_PARAM_ARRAY_ROW_COUNTS;
    m_infoMap[40] = DSI_PROCEDURE_TERM;
    m_infoMap[21] = DSI_PROCEDURES;
    m_infoMap[93] = DSI_QUOTED_IDENTIFIER_CASE;
    m_infoMap[39] = DSI_SCHEMA_TERM;
    m_infoMap[91] = DSI_SCHEMA_USAGE;
    m_infoMap[13] = DSI_SERVER_NAME;
    m_infoMap[94] = DSI_SPECIAL_CHARACTERS;
    m_infoMap[118] = DSI_SQL_CONFORMANCE;
    m_infoMap[50] = DSI_STRING_FUNCTIONS;
    m_infoMap[95] = DSI_SUBQUERIES;
    m_infoMap[53] = DSI_CONVERT_BIGINT;
    m_infoMap[54] = DSI_CONVERT_BINARY;
    m_infoMap[55] = DSI_CONVERT_BIT;
    m_infoMap[56] = DSI_CONVERT_CHAR;
    m_infoMap[173] = DSI_CONVERT_GUID;
    m_infoMap[57] = DSI_CONVERT_DATE;
    m_infoMap[58] = DSI_CONVERT_DECIMAL;
    m_infoMap[59] = DSI_CONVERT_DOUBLE;
    m_infoMap[60] = DSI_CONVERT_FLOAT;
    m_infoMap[61] = DSI_CONVERT_INTEGER;
    m_infoMap[124] = DSI_CONVERT_INTERVAL_YEAR_MONTH;
    m_infoMap[123] = DSI_CONVERT_INTERVAL_DAY_TIME;
    m_infoMap[71] = DSI_CONVERT_LONGVARBINARY;
    m_infoMap[62] = DSI_CONVERT_LONGVARCHAR;
    m_infoMap[63] = DSI_CONVERT_NUMERIC;
    m_infoMap[64] = DSI_CONVERT_REAL;
    m_infoMap[65] = DSI_CONVERT_SMALLINT;
    m_infoMap[66] = DSI_CONVERT_TIME;
    m_infoMap[67] = DSI_CONVERT_TIMESTAMP;
    m_infoMap[68] = DSI_CONVERT_TINYINT;
    m_infoMap[69] = DSI_CONVERT_VARBINARY;
    m_infoMap[70] = DSI_CONVERT_VARCHAR;
    m_infoMap[122] = DSI_CONVERT_WCHAR;
    m_infoMap[125] = DSI_CONVERT_WLONGVARCHAR;
    m_infoMap[126] = DSI_CONVERT_WVARCHAR;
    m_infoMap[51] = DSI_SYSTEM_FUNCTIONS;
    m_infoMap[45] = DSI_TABLE_TERM;
    m_infoMap[109] = DSI_TIMEDATE_ADD_INTERVALS;
    m_infoMap[110] = DSI_TIMEDATE_DIFF_INTERVALS;
    m_infoMap[52] = DSI_TIMEDATE_FUNCTIONS;
    m_infoMap[46] = DSI_TXN_CAPABLE;
    m_infoMap[72] = DSI_TXN_ISOLATION_OPTION;
    m_infoMap[96] = DSI_UNION;
    m_infoMap[47] = DSI_USER_NAME;
    m_infoMap[120] = DSI_BATCH_ROW_COUNT;
    m_infoMap[121] = DSI_BATCH_SUPPORT;
    m_infoMap[144] = DSI_DYNAMIC_CURSOR_ATTRIBUTES1;
    m_infoMap[145] = DSI_DYNAMIC_CURSOR_ATTRIBUTES2;
    m_infoMap[146] = DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES1;
    m_infoMap[147] = DSI_FORWARD_ONLY_CURSOR_ATTRIBUTES2;
    m_infoMap[149] = DSI_INFO_SCHEMA_VIEWS;
    m_infoMap[150] = DSI_KEYSET_CURSOR_ATTRIBUTES1;
    m_infoMap[151] = DSI_KEYSET_CURSOR_ATTRIBUTES2;
    m_infoMap[154] = DSI_PARAM_ARRAY_SELECTS;
    m_infoMap[11] = DSI_ROW_UPDATES;
    m_infoMap[14] = DSI_SEARCH_PATTERN_ESCAPE;
    m_infoMap[167] = DSI_STATIC_CURSOR_ATTRIBUTES1;
    m_infoMap[168] = DSI_STATIC_CURSOR_ATTRIBUTES2;
    m_infoMap[155] = DSI_SQL92_DATETIME_FUNCTIONS;
    m_infoMap[156] = DSI_SQL92_FOREIGN_KEY_DELETE_RULE;
    m_infoMap[157] = DSI_SQL92_FOREIGN_KEY_UPDATE_RULE;
    m_infoMap[159] = DSI_SQL92_NUMERIC_VALUE_FUNCTIONS;
    m_infoMap[160] = DSI_SQL92_PREDICATES;
    m_infoMap[158] = DSI_SQL92_GRANT;
    m_infoMap[161] = DSI_SQL92_RELATIONAL_JOIN_OPERATORS;
    m_infoMap[162] = DSI_SQL92_REVOKE;
    m_infoMap[163] = DSI_SQL92_ROW_VALUE_CONSTRUCTOR;
    m_infoMap[164] = DSI_SQL92_STRING_FUNCTIONS;
    m_infoMap[165] = DSI_SQL92_VALUE_EXPRESSIONS;
}

void DSIConnProperties::InitializePropertyKeyList()
{
    m_propertyKeys.reserve(162);
    for (korva_int32 key = DSI_ACCESSIBLE_PROCEDURES; key <= DSI_SQL92_VALUE_EXPRESSIONS; ++key)
    {
        if ((DSI_CONN_CONNECTION_DEAD != key) && (DSI_CONN_CONNECTION_TIMEOUT != key))
        {
            m_propertyKeys.push_back(static_cast<DSIConnPropertyKey>(key));
        }
    }
}

bool DSIConnProperties::MapConnAttrKeyToDSIConnPropKey(korva_int32 in_attribute,
                                                       DSIConnPropertyKey& out_key) const
{
    return FindMapped(m_attrMap, in_attribute, out_key);
}

bool DSIConnProperties::MapConnInfoKeyToDSIConnPropKey(korva_uint32 in_infoType,
                                                       DSIConnPropertyKey& out_key) const
{
    return FindMapped(m_infoMap, in_infoType, out_key);
}
} // namespace DSI
} // namespace Korva
