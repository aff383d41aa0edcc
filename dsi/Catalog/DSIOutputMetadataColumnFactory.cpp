/*
 * Turns static tables of column descriptions into the column objects of a catalog result.
 * PopulateDSIOutputMetadataColumnList picks a builder by id, and the builders all end in Build,
 * which first asks the connection for the name lengths the table needs and then makes one column
 * per row, in row order. The ids for tables, catalogs, schemas, table types and catalogs with
 * schemas share one table and differ only in which columns are marked as derived. Nothing is kept
 * between calls, so a changed connection answer shows up in the next shape built.
 */
#include "dsi/Catalog/DSIOutputMetadataColumnFactory.h"

#include "dsi/Catalog/DSIOutputMetadataColumn.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <iterator>

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

namespace
{
// ODBC SQL type codes of the catalog columns.
constexpr korva_int16 TYPE_WVARCHAR = -9;
// Used by a single column, ASC_OR_DESC in STATISTICS, which is one character long.
constexpr korva_int16 TYPE_WCHAR = -8;
constexpr korva_int16 TYPE_SMALLINT = 5;
constexpr korva_int16 TYPE_INTEGER = 4;

// Where a column's length comes from: nowhere (0), a fixed number, or a name-length answer of
// the connection.
enum LengthKind
{
    // For types without a length, such as the integers; Build then leaves the length of the column
    // and of its type untouched.
    NO_LENGTH,
    // The length is the row's own m_length, for example 254 for REMARKS.
    FIXED,
    // From here on the length is a connection answer. Build tests for this with "kind > FIXED", so
    // a new name-length kind belongs after FIXED and before LENGTH_KIND_COUNT, with its key at the
    // same index of NAME_LENGTH_KEYS.
    L_CAT,
    L_SCH,
    L_TAB,
    // Also sizes key names, index names and the filter condition, not just column names.
    L_COL,
    L_PROC,
    // Used only by INDEX_QUALIFIER in STATISTICS.
    L_ID,
    L_USER,
    // Not a kind but the size of every array indexed by kind, so it has to stay last.
    LENGTH_KIND_COUNT
};

// Indexed by LengthKind, so the order has to follow the enum: L_TAB is 4 and finds
// DSI_MAX_TABLE_NAME_LEN at index 4. The first two entries fill the slots of NO_LENGTH and FIXED
// and are not looked up. A kind added without a key here still compiles and gets a zero key.
constexpr DSIConnPropertyKey NAME_LENGTH_KEYS[LENGTH_KIND_COUNT] = {
    DSIConnPropertyKey(0),      DSIConnPropertyKey(0),  DSI_MAX_CATALOG_NAME_LEN,
    DSI_MAX_SCHEMA_NAME_LEN,    DSI_MAX_TABLE_NAME_LEN, DSI_MAX_COLUMN_NAME_LEN,
    DSI_MAX_PROCEDURE_NAME_LEN, DSI_MAX_IDENTIFIER_LEN, DSI_MAX_USER_NAME_LEN};

// One row describes one output column. The place of the row in its table becomes the place of the
// column in the result, so moving a row changes what an application finds at each ordinal.
struct ColumnSpec
{
    const char* m_name;
    // Tells a source which value to supply. It is independent of the name:
    // DSI_CATALOG_NAME_COLUMN_TAG is TABLE_CAT in one shape and PROCEDURE_CAT in another.
    DSIOutputMetadataColumnTag m_tag;
    korva_int16 m_sqlType;
    bool m_isUnsigned;
    LengthKind m_lengthKind;
    // Read only when m_lengthKind is FIXED; the other rows put 0 here.
    korva_uint32 m_length;
    bool m_nullable;
};

// Shorthand for the rows, where the first flag is m_isUnsigned and the last is m_nullable. A row
// ending in "TYPE_SMALLINT, Y, NO_LENGTH, 0, N" is an unsigned small integer described as not
// nullable.
constexpr bool Y = true;
constexpr bool N = false;

// The five columns of SQLTables; which are derived depends on the id.
const ColumnSpec TABLES[] = {
    {"TABLE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"TABLE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"TABLE_NAME", DSI_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, Y},
    {"TABLE_TYPE", DSI_TABLE_TYPE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 32, Y},
    {"REMARKS", DSI_REMARKS_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 254, Y},
};

// GRANTOR may be NULL while GRANTEE may not. The fixed length 3 of IS_GRANTABLE is just enough for
// "YES".
const ColumnSpec TABLE_PRIVILEGES[] = {
    {"TABLE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"TABLE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"TABLE_NAME", DSI_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, Y},
    {"GRANTOR", DSI_GRANTOR_COLUMN_TAG, TYPE_WVARCHAR, N, L_USER, 0, Y},
    {"GRANTEE", DSI_GRANTEE_COLUMN_TAG, TYPE_WVARCHAR, N, L_USER, 0, N},
    {"PRIVILEGE", DSI_PRIVILEGE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 32, N},
    {"IS_GRANTABLE", DSI_IS_GRANTABLE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 3, Y},
};

// USER_DATA_TYPE follows the 18 columns that ODBC defines for SQLColumns, which keeps their
// ordinals standard; a further extra column belongs at the end for the same reason.
const ColumnSpec COLUMNS[] = {
    {"TABLE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"TABLE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"TABLE_NAME", DSI_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, Y},
    {"COLUMN_NAME", DSI_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"DATA_TYPE", DSI_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"TYPE_NAME", DSI_DATA_TYPE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 128, N},
    {"COLUMN_SIZE", DSI_COLUMN_SIZE_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"BUFFER_LENGTH", DSI_BUFFER_LENGTH_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"DECIMAL_DIGITS", DSI_DECIMAL_DIGITS_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"NUM_PREC_RADIX", DSI_NUM_PREC_RADIX_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"NULLABLE", DSI_NULLABLE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"REMARKS", DSI_REMARKS_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 254, Y},
    {"COLUMN_DEF", DSI_COLUMN_DEF_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 4000, Y},
    {"SQL_DATA_TYPE", DSI_SQL_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"SQL_DATETIME_SUB", DSI_SQL_DATETIME_SUB_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"CHAR_OCTET_LENGTH", DSI_CHAR_OCTET_LENGTH_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"ORDINAL_POSITION", DSI_ORDINAL_POSITION_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, N},
    {"IS_NULLABLE", DSI_IS_NULLABLE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 254, Y},
    {"USER_DATA_TYPE", DSI_USER_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, Y, NO_LENGTH, 0, N},
};

// Same rows as TABLE_PRIVILEGES with COLUMN_NAME inserted in fourth place, so GRANTOR and the rows
// after it sit one ordinal later. A change to a shared column belongs in both tables.
const ColumnSpec COLUMN_PRIVILEGES[] = {
    {"TABLE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"TABLE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"TABLE_NAME", DSI_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, Y},
    {"COLUMN_NAME", DSI_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"GRANTOR", DSI_GRANTOR_COLUMN_TAG, TYPE_WVARCHAR, N, L_USER, 0, Y},
    {"GRANTEE", DSI_GRANTEE_COLUMN_TAG, TYPE_WVARCHAR, N, L_USER, 0, N},
    {"PRIVILEGE", DSI_PRIVILEGE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 32, N},
    {"IS_GRANTABLE", DSI_IS_GRANTABLE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 3, Y},
};

// The two sides of the relationship have separate tags, so a source can tell PKTABLE_NAME from
// FKTABLE_NAME without looking at the name. FK_NAME and PK_NAME take the column-name limit as
// their length.
const ColumnSpec FOREIGN_KEYS[] = {
    {"PKTABLE_CAT", DSI_PK_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"PKTABLE_SCHEM", DSI_PK_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"PKTABLE_NAME", DSI_PK_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, N},
    {"PKCOLUMN_NAME", DSI_PK_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"FKTABLE_CAT", DSI_FK_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"FKTABLE_SCHEM", DSI_FK_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"FKTABLE_NAME", DSI_FK_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, N},
    {"FKCOLUMN_NAME", DSI_FK_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"KEY_SEQ", DSI_KEY_SEQ_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"UPDATE_RULE", DSI_UPDATE_RULE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"DELETE_RULE", DSI_DELETE_RULE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"FK_NAME", DSI_FK_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, Y},
    {"PK_NAME", DSI_PK_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, Y},
    {"DEFERRABILITY", DSI_DEFERRABILITY_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
};

// Named like the tables columns but tagged as primary-key columns, as the filters expect.
const ColumnSpec PRIMARY_KEYS[] = {
    {"TABLE_CAT", DSI_PK_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"TABLE_SCHEM", DSI_PK_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"TABLE_NAME", DSI_PK_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, N},
    {"COLUMN_NAME", DSI_PK_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"KEY_SEQ", DSI_KEY_SEQ_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"PK_NAME", DSI_PK_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, Y},
};

// Has no catalog, schema or table column, so the only name length Build asks for is that of
// COLUMN_NAME.
const ColumnSpec SPECIAL_COLUMNS[] = {
    {"SCOPE", DSI_SCOPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"COLUMN_NAME", DSI_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"DATA_TYPE", DSI_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"TYPE_NAME", DSI_DATA_TYPE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 128, N},
    {"COLUMN_SIZE", DSI_COLUMN_SIZE_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"BUFFER_LENGTH", DSI_BUFFER_LENGTH_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"DECIMAL_DIGITS", DSI_DECIMAL_DIGITS_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"PSEUDO_COLUMN", DSI_PSEUDO_COLUMN_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
};

// Only TABLE_NAME and TYPE are not nullable, since ODBC also allows a row about the table itself,
// in which the index columns are NULL. ORDINAL_POSITION is a small integer here but an integer in
// COLUMNS under the same tag, so the tag alone does not fix the type of a cell.
const ColumnSpec STATISTICS[] = {
    {"TABLE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"TABLE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"TABLE_NAME", DSI_TABLE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_TAB, 0, N},
    {"NON_UNIQUE", DSI_NON_UNIQUE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"INDEX_QUALIFIER", DSI_INDEX_QUALIFIER_COLUMN_TAG, TYPE_WVARCHAR, N, L_ID, 0, Y},
    {"INDEX_NAME", DSI_INDEX_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, Y},
    {"TYPE", DSI_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"ORDINAL_POSITION", DSI_ORDINAL_POSITION_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"COLUMN_NAME", DSI_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, Y},
    {"ASC_OR_DESC", DSI_ASC_OR_DESC_COLUMN_TAG, TYPE_WCHAR, N, FIXED, 1, Y},
    {"CARDINALITY", DSI_CARDINALITY_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"PAGES", DSI_PAGES_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"FILTER_CONDITION", DSI_FILTER_CONDITION_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, Y},
};

// Catalog and schema carry the same tags as in the table results; only the procedure name has a
// tag and a length kind of its own.
const ColumnSpec PROCEDURES[] = {
    {"PROCEDURE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"PROCEDURE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"PROCEDURE_NAME", DSI_PROCEDURE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_PROC, 0, N},
    {"NUM_INPUT_PARAMS", DSI_NUM_INPUT_PARAMS_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"NUM_OUTPUT_PARAMS", DSI_NUM_OUTPUT_PARAMS_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"NUM_RESULT_SETS", DSI_NUM_RESULT_SETS_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"REMARKS", DSI_REMARKS_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 254, Y},
    {"PROCEDURE_TYPE", DSI_PROCEDURE_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
};

// The last two rows follow the 19 columns ODBC defines for SQLProcedureColumns, and both are
// unsigned. PROCEDURE_NAME is nullable here although it is not in PROCEDURES.
const ColumnSpec PROCEDURE_COLUMNS[] = {
    {"PROCEDURE_CAT", DSI_CATALOG_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_CAT, 0, Y},
    {"PROCEDURE_SCHEM", DSI_SCHEMA_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_SCH, 0, Y},
    {"PROCEDURE_NAME", DSI_PROCEDURE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_PROC, 0, Y},
    {"COLUMN_NAME", DSI_COLUMN_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, L_COL, 0, N},
    {"COLUMN_TYPE", DSI_COLUMN_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"DATA_TYPE", DSI_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"TYPE_NAME", DSI_DATA_TYPE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 128, N},
    {"COLUMN_SIZE", DSI_COLUMN_SIZE_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"BUFFER_LENGTH", DSI_BUFFER_LENGTH_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"DECIMAL_DIGITS", DSI_DECIMAL_DIGITS_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"NUM_PREC_RADIX", DSI_NUM_PREC_RADIX_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"NULLABLE", DSI_NULLABLE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"REMARKS", DSI_REMARKS_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 254, Y},
    {"COLUMN_DEF", DSI_COLUMN_DEF_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 4000, Y},
    {"SQL_DATA_TYPE", DSI_SQL_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"SQL_DATETIME_SUB", DSI_SQL_DATETIME_SUB_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"CHAR_OCTET_LENGTH", DSI_CHAR_OCTET_LENGTH_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"ORDINAL_POSITION", DSI_ORDINAL_POSITION_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, N},
    {"IS_NULLABLE", DSI_IS_NULLABLE_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 254, Y},
    {"IS RESULT SET COLUMN", DSI_IS_RESULT_SET_COLUMN_COLUMN_TAG, TYPE_SMALLINT, Y, NO_LENGTH, 0, N},
    {"USER_DATA_TYPE", DSI_USER_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, Y, NO_LENGTH, 0, N},
};

// Every length here is fixed or absent, and that has to stay so: this table is built with a null
// statement, and a row with a name-length kind would make Build call through it. NUM_PREC_RADIX is
// an integer here but a small integer in COLUMNS.
const ColumnSpec TYPE_INFO[] = {
    {"TYPE_NAME", DSI_DATA_TYPE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 128, N},
    {"DATA_TYPE", DSI_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"COLUMN_SIZE", DSI_COLUMN_SIZE_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"LITERAL_PREFIX", DSI_LITERAL_PREFIX_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 32, Y},
    {"LITERAL_SUFFIX", DSI_LITERAL_SUFFIX_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 32, Y},
    {"CREATE_PARAMS", DSI_CREATE_PARAM_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 32, Y},
    {"NULLABLE", DSI_NULLABLE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"CASE_SENSITIVE", DSI_CASE_SENSITIVE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"SEARCHABLE", DSI_SEARCHABLE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"UNSIGNED_ATTRIBUTE", DSI_UNSIGNED_ATTRIBUTE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"FIXED_PREC_SCALE", DSI_FIXED_PREC_SCALE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"AUTO_UNIQUE_VALUE", DSI_AUTO_UNIQUE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"LOCAL_TYPE_NAME", DSI_LOCAL_TYPE_NAME_COLUMN_TAG, TYPE_WVARCHAR, N, FIXED, 128, Y},
    {"MINIMUM_SCALE", DSI_MINIMUM_SCALE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"MAXIMUM_SCALE", DSI_MAXIMUM_SCALE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"SQL_DATA_TYPE", DSI_SQL_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, N},
    {"SQL_DATETIME_SUB", DSI_SQL_DATETIME_SUB_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"NUM_PREC_RADIX", DSI_NUM_PREC_RADIX_COLUMN_TAG, TYPE_INTEGER, N, NO_LENGTH, 0, Y},
    {"INTERVAL_PRECISION", DSI_INTERVAL_PRECISION_COLUMN_TAG, TYPE_SMALLINT, N, NO_LENGTH, 0, Y},
    {"USER_DATA_TYPE", DSI_USER_DATA_TYPE_COLUMN_TAG, TYPE_SMALLINT, Y, NO_LENGTH, 0, N},
};

// A name length the connection answers; 0 means no limit, shown as 1024.
korva_uint32 ReadNameLength(IConnection* in_connection, DSIConnPropertyKey in_key)
{
    // The answer is 16 bits wide, so a length is at most 65535 and fits the wider return type
    // unchanged; an answer of 128 comes back as 128.
    korva_uint16 length = in_connection->GetProperty(in_key)->GetUInt16Value();
    return (0 == length) ? 1024 : length;
}

// Builds the shape of a table of columns. The name lengths it needs are read once, before any
// column is made; in_derivedIds, when given, holds one derived id per column.
void Build(IStatement* in_statement, const ColumnSpec* in_specs, size_t in_count,
           const DSIDerivedMetadataColumnID* in_derivedIds, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    // Both arrays are indexed by kind and start zeroed; the slots of NO_LENGTH and FIXED stay
    // unused.
    korva_uint32 lengths[LENGTH_KIND_COUNT] = {};
    bool read[LENGTH_KIND_COUNT] = {};
    // Asking first means that a connection that throws here leaves io_columns as it was. The read
    // flags keep repeated kinds to one question each: FOREIGN_KEYS has ten name columns but causes
    // four lookups, for catalog, schema, table and column.
    for (size_t i = 0; i < in_count; ++i)
    {
        LengthKind kind = in_specs[i].m_lengthKind;
        if ((kind > FIXED) && !read[kind])
        {
            // The only use of in_statement, which is why it may be null for a table without
            // name-length kinds.
            lengths[kind] = ReadNameLength(in_statement->GetParentConnection(), NAME_LENGTH_KEYS[kind]);
            read[kind] = true;
        }
    }

    // The factory is shared, so Build only borrows it; the type descriptions it makes are owned by
    // the caller.
    Support::SqlTypeMetadataFactory* typeFactory =
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance;
    for (size_t i = 0; i < in_count; ++i)
    {
        const ColumnSpec& spec = in_specs[i];
        // Held by an AutoPtr until the column takes over, so an exception from any step in between
        // does not leak it.
        Support::AutoPtr<DSIColumnMetadata> columnMetadata(new DSIColumnMetadata());
        columnMetadata->m_label = korva_wstring(spec.m_name);
        // Label and name are always the same text in a catalog result.
        columnMetadata->m_name = columnMetadata->m_label;
        columnMetadata->m_nullable = spec.m_nullable ? DSI_NULLABLE : DSI_NO_NULLS;
        // The same for every catalog column: it cannot be used in a search condition or updated,
        // whatever the row says.
        columnMetadata->m_searchable = DSI_PRED_NONE;
        columnMetadata->m_updatable = DSI_READ_ONLY;
        columnMetadata->m_autoUnique = false;
        columnMetadata->m_caseSensitive = false;
        columnMetadata->m_unnamed = false;
        // A NO_LENGTH row takes neither branch, so m_columnLength keeps whatever the
        // DSIColumnMetadata constructor left there.
        if (FIXED == spec.m_lengthKind)
        {
            columnMetadata->m_columnLength = spec.m_length;
        }
        else if (NO_LENGTH != spec.m_lengthKind)
        {
            // Filled by the first loop, which visited this same row, so the slot holds a real
            // answer or 1024.
            columnMetadata->m_columnLength = lengths[spec.m_lengthKind];
        }

        Support::AutoPtr<Support::SqlTypeMetadata> typeMetadata(typeFactory->CreateNewSqlTypeMetadata(
            spec.m_sqlType, spec.m_isUnsigned, Support::TDW_BUFFER_OWNED));
        if (NO_LENGTH != spec.m_lengthKind)
        {
            // The type carries the length too: a sorted catalog result lays its rows out by it.
            typeMetadata->SetLengthOrIntervalPrecision(columnMetadata->m_columnLength);
        }
        // Without an array of ids every column counts as real, which is what the templated
        // overload relies on.
        DSIDerivedMetadataColumnID derivedId = in_derivedIds ? in_derivedIds[i] : DSI_NOT_DERIVED_COLUMN;
        Support::AutoPtr<DSIOutputMetadataColumn> column(
            new DSIOutputMetadataColumn(typeMetadata.Get(), columnMetadata.Get(), spec.m_tag, derivedId));
        // The column owns both descriptions once its constructor has returned, so the two AutoPtrs
        // must let go now or the descriptions would be deleted twice.
        typeMetadata.Detach();
        columnMetadata.Detach();
        // The order matters: push_back may throw while the vector grows, and until it succeeds the
        // AutoPtr still has to delete the column. Detaching first would leak it.
        io_columns.push_back(column.Get());
        column.Detach();
    }
}

// Takes the row count from the array type, so adding a row to a table needs no other change:
// PRIMARY_KEYS gives N = 6. It works only on the arrays themselves, not on a pointer to their
// first row.
template <size_t N>
void Build(IStatement* in_statement, const ColumnSpec (&in_specs)[N],
           std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, in_specs, N, nullptr, io_columns);
}

// Puts the id into the message as a signed number, so an id of -1 is reported as "-1" and not as
// the large unsigned value the switch compared.
[[noreturn]] void ThrowInvalidTableId(DSIMetadataTableID in_tableId)
{
    std::vector<korva_wstring> params;
    params.push_back(Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tableId)));
    throw DSIException(korva_wstring("InvalidMetadataTableID"), params, -1, -1);
}
} // namespace

// The id is checked before anything is appended, so an invalid one leaves io_columns unchanged.
// Valid ids append to whatever the vector already holds; it is not cleared first.
void DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(
    IStatement* in_statement, DSIMetadataTableID in_tableId,
    std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    // R marks a real column and D a derived one. In the calls below the five places stand for
    // catalog, schema, table name, table type and remarks, in that order.
    constexpr DSIDerivedMetadataColumnID R = DSI_NOT_DERIVED_COLUMN;
    constexpr DSIDerivedMetadataColumnID D = DSI_DERIVED_NULL_COLUMN;
    // Comparing as unsigned sends negative ids to the default branch too: -1 becomes 4294967295
    // and matches no case.
    switch (static_cast<korva_uint32>(in_tableId))
    {
    case DSI_TABLES_METADATA:
        PopulateDSITableMetadataOutputColumnList(in_statement, R, R, R, R, R, io_columns);
        break;
    // Still five columns, so an application sees the normal SQLTables layout; only the first is
    // real. The next cases work the same way with other columns left real.
    case DSI_CATALOGONLY_METADATA:
        PopulateDSITableMetadataOutputColumnList(in_statement, R, D, D, D, D, io_columns);
        break;
    case DSI_SCHEMAONLY_METADATA:
        PopulateDSITableMetadataOutputColumnList(in_statement, D, R, D, D, D, io_columns);
        break;
    case DSI_TABLETYPEONLY_METADATA:
        PopulateDSITableMetadataOutputColumnList(in_statement, D, D, D, R, D, io_columns);
        break;
    // Out of numeric order because it belongs to the tables family: id 14 uses the five-column
    // shape with both catalog and schema real.
    case DSI_CATALOGSCHEMAONLY_METADATA:
        PopulateDSITableMetadataOutputColumnList(in_statement, R, R, D, D, D, io_columns);
        break;
    case DSI_TABLE_PRIVILEGES_METADATA:
        PopulateDSITablePrivilegesMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_COLUMNS_METADATA:
        PopulateDSIColumnsMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_COLUMN_PRIVILEGES_METADATA:
        PopulateDSIColumnPrivilegesMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_FOREIGN_KEYS_METADATA:
        PopulateDSIForeignKeysMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_PRIMARY_KEYS_METADATA:
        PopulateDSIPrimaryKeysMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_SPECIAL_COLUMNS_METADATA:
        PopulateDSISpecialColumnsMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_STATISTICS_METADATA:
        PopulateDSIStatisticsMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_PROCEDURES_METADATA:
        PopulateDSIProceduresMetadataOutputColumnList(in_statement, io_columns);
        break;
    case DSI_PROCEDURE_COLUMNS_METADATA:
        PopulateDSIProcedureColumnsMetadataOutputColumnList(in_statement, io_columns);
        break;
    // The one case that ignores in_statement. Every other shape has at least one name-length
    // column and so needs a statement that can reach its connection.
    case DSI_TYPE_INFO_METADATA:
        PopulateDSITypeInfoMetadataOutputColumnList(io_columns);
        break;
    default:
        ThrowInvalidTableId(in_tableId);
    }
}

// The derived ids change only the mark on each column. Names, types and lengths are the same for
// every combination, and the catalog, schema and table lengths are asked for even when those
// columns are derived.
void DSIOutputMetadataColumnFactory::PopulateDSITableMetadataOutputColumnList(
    IStatement* in_statement, DSIDerivedMetadataColumnID in_catalog, DSIDerivedMetadataColumnID in_schema,
    DSIDerivedMetadataColumnID in_tableName, DSIDerivedMetadataColumnID in_tableType,
    DSIDerivedMetadataColumnID in_remarks, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    // Matched to TABLES by index, so the order here and the number of entries have to follow its
    // rows: in_tableType is entry 3, as TABLE_TYPE is.
    const DSIDerivedMetadataColumnID derivedIds[] = {in_catalog, in_schema, in_tableName, in_tableType,
                                                     in_remarks};
    // Calls the pointer form directly, since the templated one has no way to pass derived ids;
    // std::size keeps the count tied to the table.
    Build(in_statement, TABLES, std::size(TABLES), derivedIds, io_columns);
}

// Makes seven columns after four lookups; GRANTOR and GRANTEE share the user-name answer.
void DSIOutputMetadataColumnFactory::PopulateDSITablePrivilegesMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, TABLE_PRIVILEGES, io_columns);
}

// Makes 19 columns after four lookups: catalog, schema, table and column.
void DSIOutputMetadataColumnFactory::PopulateDSIColumnsMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, COLUMNS, io_columns);
}

// Needs five lookups, one more than the table privileges, because of COLUMN_NAME.
void DSIOutputMetadataColumnFactory::PopulateDSIColumnPrivilegesMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, COLUMN_PRIVILEGES, io_columns);
}

// Makes 14 columns, the primary-key side before the foreign-key side.
void DSIOutputMetadataColumnFactory::PopulateDSIForeignKeysMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, FOREIGN_KEYS, io_columns);
}

// Makes six columns, whose tags are shared with the primary-key side of the foreign-key result.
void DSIOutputMetadataColumnFactory::PopulateDSIPrimaryKeysMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, PRIMARY_KEYS, io_columns);
}

void DSIOutputMetadataColumnFactory::PopulateDSISpecialColumnsMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, SPECIAL_COLUMNS, io_columns);
}

// Makes 13 columns after five lookups, and is the only builder that asks for the identifier
// length.
void DSIOutputMetadataColumnFactory::PopulateDSIStatisticsMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, STATISTICS, io_columns);
}

// Makes eight columns after three lookups: catalog, schema and procedure.
void DSIOutputMetadataColumnFactory::PopulateDSIProceduresMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, PROCEDURES, io_columns);
}

// Makes 21 columns, the widest shape, after four lookups: catalog, schema, procedure and column.
void DSIOutputMetadataColumnFactory::PopulateDSIProcedureColumnsMetadataOutputColumnList(
    IStatement* in_statement, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    Build(in_statement, PROCEDURE_COLUMNS, io_columns);
}

void DSIOutputMetadataColumnFactory::PopulateDSITypeInfoMetadataOutputColumnList(
    std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    // No name lengths, so no statement is needed.
    Build(nullptr, TYPE_INFO, io_columns);
}
} // namespace DSI
} // namespace Korva
