/*
 * Checks the arguments of a catalog function in two passes, and reads the current catalog for
 * callers that need it as a name or as a search pattern. Both passes take the arguments as a
 * positional list whose layout depends on the function, and read it through Argument, which treats
 * a missing position as null. Limits and supported features come from the connection's info
 * answers, cursor settings from the statement's attributes. A check that fails throws at once, so
 * the order of the checks decides which error the application sees.
 */
#include "odbc/CatalogFunctionUtilities.h"

#include "dsi/Handles/DSIPropertyUtilities.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributes.h"
#include "support/AttributeData.h"
#include "support/DiagState.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::ErrorException;
using Support::korva_wstring;
using Support::Variant;

namespace
{
// Marked noreturn, so a caller can end a branch with it and needs no return of its own.
[[noreturn]] void Fail(Support::DiagState in_state, const char* in_key)
{
    throw ErrorException(in_state, ODBC_COMPONENT_ID, korva_wstring(in_key), -1, -1);
}

// Null means equal to a default-constructed string; the null-pointer checks below share this one
// test.
bool IsNull(const korva_wstring& in_value)
{
    return in_value == korva_wstring();
}

// A position past the end reads as null: with three arguments, position 3 gives the null string,
// so a short list fails a required-name check instead of reading out of range. The null string is
// static because a reference to it is returned.
const korva_wstring& Argument(const std::vector<Variant>& in_arguments, std::size_t in_position)
{
    static const korva_wstring s_null;
    return (in_position < in_arguments.size()) ? in_arguments[in_position].GetWStringValue() : s_null;
}

// A missing answer, or one that is no string, comes back as the null string, which matches neither
// "Y" nor "N" in the catalog checks.
korva_wstring InfoText(Statement* in_statement, korva_uint16 in_infoType)
{
    AttributeData* value = in_statement->GetParentConnection()->GetInfo(in_infoType);
    if ((nullptr == value) || (Support::ATTR_WSTRING != value->GetType()) ||
        (nullptr == value->GetWStringValue()))
    {
        return korva_wstring();
    }
    return *value->GetWStringValue();
}

// Reads an answer in whichever integer width the store keeps it. Null and other types give 0,
// which CheckNameLength takes as no limit and CheckSchemaSpecifiedButNotSupported as no schema
// support.
korva_uint32 InfoNumber(Statement* in_statement, korva_uint16 in_infoType)
{
    AttributeData* value = in_statement->GetParentConnection()->GetInfo(in_infoType);
    if (nullptr == value)
    {
        return 0;
    }
    switch (value->GetType())
    {
    case Support::ATTR_UINT16:
        return value->GetUInt16Value();
    case Support::ATTR_INT16:
        // Passing through the 16-bit unsigned type avoids sign extension: a stored -1 gives 65535,
        // not 4294967295.
        return static_cast<korva_uint16>(value->GetInt16Value());
    case Support::ATTR_UINT32:
        return value->GetUInt32Value();
    case Support::ATTR_INT32:
        return static_cast<korva_uint32>(value->GetInt32Value());
    default:
        return 0;
    }
}

// The counterpart of InfoNumber for statement attributes; here too 0 stands for a missing
// attribute or one of another type.
korva_unsigned_native StatementNumber(Statement* in_statement, korva_int32 in_attribute)
{
    AttributeData* value = in_statement->GetAttributes()->GetAttribute(in_attribute);
    if (nullptr == value)
    {
        return 0;
    }
    switch (value->GetType())
    {
    case Support::ATTR_UINT_NATIVE:
        return value->GetUIntNativeValue();
    case Support::ATTR_INT_NATIVE:
        return static_cast<korva_unsigned_native>(value->GetIntNativeValue());
    case Support::ATTR_UINT32:
        return value->GetUInt32Value();
    case Support::ATTR_INT32:
        return static_cast<korva_unsigned_native>(value->GetInt32Value());
    default:
        return 0;
    }
}

bool IsCatalogSupported(Statement* in_statement)
{
    return korva_wstring("Y") == InfoText(in_statement, SQL_CATALOG_NAME);
}

// With SQL_ATTR_METADATA_ID on, arguments are identifiers rather than patterns, so null cannot
// mean "any". It is still accepted when the source does not answer "Y" for catalogs, as there is
// then nothing to name.
void CheckInvalidUseOfNullPointerForCatalogName(Statement* in_statement, const korva_wstring& in_value,
                                                bool in_isMetadataId)
{
    if (in_isMetadataId && IsNull(in_value) && IsCatalogSupported(in_statement))
    {
        Fail(Support::DIAG_HY009, "InvalidNullCatalogName");
    }
}

void CheckInvalidUseOfNullPointerForSchemaName(Statement* in_statement, const korva_wstring& in_value,
                                               bool in_isMetadataId)
{
    if (in_isMetadataId && IsNull(in_value) &&
        DSI::DSIPropertyUtilities::HasSchemaSupport(in_statement->GetParentConnection()->GetDSIConnection()))
    {
        Fail(Support::DIAG_HY009, "InvalidNullSchemaName");
    }
}

// A limit of 0 means none is known or set. A name of exactly the limit passes: with a limit of
// 128, 128 characters are accepted and 129 give HY090.
void CheckNameLength(Statement* in_statement, const korva_wstring& in_value, korva_uint16 in_infoType,
                     const char* in_key)
{
    const korva_uint32 limit = InfoNumber(in_statement, in_infoType);
    if ((0 != limit) && (static_cast<korva_uint32>(in_value.GetLength()) > limit))
    {
        Fail(Support::DIAG_HY090, in_key);
    }
}

void CheckInvalidCatalogNameLength(Statement* in_statement, const korva_wstring& in_value)
{
    CheckNameLength(in_statement, in_value, SQL_MAX_CATALOG_NAME_LEN, "CatalogNameTooLong");
}

void CheckInvalidSchemaNameLength(Statement* in_statement, const korva_wstring& in_value)
{
    CheckNameLength(in_statement, in_value, SQL_MAX_SCHEMA_NAME_LEN, "SchemaNameTooLong");
}

void CheckInvalidTableNameLength(Statement* in_statement, const korva_wstring& in_value)
{
    CheckNameLength(in_statement, in_value, SQL_MAX_TABLE_NAME_LEN, "TableNameTooLong");
}

void CheckInvalidColumnNameLength(Statement* in_statement, const korva_wstring& in_value)
{
    CheckNameLength(in_statement, in_value, SQL_MAX_COLUMN_NAME_LEN, "ColumnNameTooLong");
}

void CheckInvalidProcedureNameLength(Statement* in_statement, const korva_wstring& in_value)
{
    CheckNameLength(in_statement, in_value, SQL_MAX_PROCEDURE_NAME_LEN, "ProcNameTooLong");
}

// An empty name and the pattern "%" restrict nothing, so they do not count as asking for a catalog
// or schema and pass even where neither is supported.
bool IsGiven(const korva_wstring& in_value)
{
    return (0 != in_value.GetLength()) && !(korva_wstring("%") == in_value);
}

// Refuses on an explicit "N" alone. A source that gives no answer is not refused here, although
// IsCatalogSupported counts it as unsupported.
void CheckCatalogSpecifiedButNotSupported(Statement* in_statement, const korva_wstring& in_value)
{
    if (IsGiven(in_value) && (korva_wstring("N") == InfoText(in_statement, SQL_CATALOG_NAME)))
    {
        Fail(Support::DIAG_HYC00, "CatalogNameNotSupported");
    }
}

// Unlike the catalog check, a missing answer refuses the name as well, because InfoNumber turns it
// into 0.
void CheckSchemaSpecifiedButNotSupported(Statement* in_statement, const korva_wstring& in_value)
{
    if (IsGiven(in_value) && (0 == InfoNumber(in_statement, SQL_SCHEMA_USAGE)))
    {
        Fail(Support::DIAG_HYC00, "SchemaNotSupported");
    }
}

void CheckBookmarksNotSupportedForCursorType(Statement* in_statement)
{
    // A missing attribute reads as 0, which is SQL_UB_OFF for bookmarks and
    // SQL_CURSOR_FORWARD_ONLY for the cursor type. So nothing is refused until variable bookmarks
    // are switched on, while an unset cursor type counts as forward-only.
    if ((SQL_UB_VARIABLE == StatementNumber(in_statement, SQL_ATTR_USE_BOOKMARKS)) &&
        (SQL_CURSOR_FORWARD_ONLY == StatementNumber(in_statement, SQL_ATTR_CURSOR_TYPE)))
    {
        Fail(Support::DIAG_HYC00, "BookmarkNotSupportedForCursorType");
    }
}

void RequireNotNull(const korva_wstring& in_value, const char* in_key)
{
    if (IsNull(in_value))
    {
        Fail(Support::DIAG_HY009, in_key);
    }
}
} // namespace

// Null checks on the leading names run before the length checks, so an argument list with both
// kinds of error reports HY009 first. The second catalog and schema of the foreign-key call are
// the exception: they are examined at the very end.
void CatalogFunctionUtilities::ValidateParametersForCatalogFunction(Statement* in_statement,
                                                                    CatalogFunctionId in_function,
                                                                    const std::vector<Variant>& in_arguments,
                                                                    bool in_isMetadataId)
{
    const std::vector<Variant>& a = in_arguments;
    // Most functions begin with catalog, schema and a table-like name.
    std::size_t first = 0;
    switch (static_cast<int>(in_function))
    {
    case CATALOG_FUNCTION_SPECIAL_COLUMNS:
        // Position 0 of this function holds no name, so catalog, schema and table move to
        // positions 1, 2 and 3.
        first = 1;
        break;
    case CATALOG_FUNCTION_TYPE_INFO:
    {
        // SQL_ALL_TYPES or an SQL type: a number that names none is refused, as ODBC says.
        const korva_int16 type = a.empty() ? SQL_ALL_TYPES : a[0].GetInt16Value();
        if ((SQL_ALL_TYPES != type) && !Support::TypeConversionInfo::s_instance.IsSupportedSQLType(type))
        {
            throw ErrorException(Support::DIAG_HY004, ODBC_COMPONENT_ID, korva_wstring("SqlTypeNotSupported"),
                                 -1, -1);
        }
        // The type function has no names to check, so it skips everything below.
        return;
    }
    default:
        if (static_cast<int>(in_function) > CATALOG_FUNCTION_TYPE_INFO)
        {
            throw ODBCInternalException(korva_wstring("InvalidCatalogFuncID"));
        }
    }
    CheckInvalidUseOfNullPointerForCatalogName(in_statement, Argument(a, first), in_isMetadataId);
    CheckInvalidUseOfNullPointerForSchemaName(in_statement, Argument(a, first + 1), in_isMetadataId);
    switch (static_cast<int>(in_function))
    {
    case CATALOG_FUNCTION_TABLES:
    case CATALOG_FUNCTION_CATALOG_ONLY:
    case CATALOG_FUNCTION_SCHEMA_ONLY:
    case CATALOG_FUNCTION_TABLETYPE_ONLY:
    case CATALOG_FUNCTION_TABLE_PRIVILEGES:
        // Without metadata ids a null name is allowed here and leaves the search open.
        if (in_isMetadataId)
        {
            RequireNotNull(Argument(a, 2), "InvalidNullTableName");
        }
        break;
    case CATALOG_FUNCTION_COLUMNS:
        if (in_isMetadataId)
        {
            RequireNotNull(Argument(a, 2), "InvalidNullTableName");
            RequireNotNull(Argument(a, 3), "InvalidNullColumnName");
        }
        break;
    case CATALOG_FUNCTION_COLUMN_PRIVILEGES:
        // The table name is required in both modes; just the column name depends on the
        // metadata-id setting.
        RequireNotNull(Argument(a, 2), "InvalidNullTableName");
        if (in_isMetadataId)
        {
            RequireNotNull(Argument(a, 3), "InvalidNullColumnName");
        }
        break;
    case CATALOG_FUNCTION_FOREIGN_KEYS:
        // Positions 0 to 2 name one table and 3 to 5 the other. Identifiers require both table
        // names; otherwise one is enough: null at 2 with "ORDERS" at 5 passes, null at both gives
        // HY009.
        if (in_isMetadataId)
        {
            RequireNotNull(Argument(a, 2), "InvalidNullTableName");
            RequireNotNull(Argument(a, 5), "InvalidNullTableName");
        }
        else if (IsNull(Argument(a, 2)) && IsNull(Argument(a, 5)))
        {
            Fail(Support::DIAG_HY009, "InvalidNullTableName");
        }
        break;
    case CATALOG_FUNCTION_PRIMARY_KEYS:
    case CATALOG_FUNCTION_STATISTICS:
        RequireNotNull(Argument(a, 2), "InvalidNullTableName");
        break;
    case CATALOG_FUNCTION_SPECIAL_COLUMNS:
        RequireNotNull(Argument(a, 3), "InvalidNullTableName");
        break;
    case CATALOG_FUNCTION_PROCEDURES:
        if (in_isMetadataId)
        {
            RequireNotNull(Argument(a, 2), "InvalidNullProcName");
        }
        break;
    case CATALOG_FUNCTION_PROCEDURE_COLUMNS:
        if (in_isMetadataId)
        {
            RequireNotNull(Argument(a, 2), "InvalidNullProcName");
            RequireNotNull(Argument(a, 3), "InvalidNullColumnName");
        }
        break;
    }
    CheckInvalidCatalogNameLength(in_statement, Argument(a, first));
    CheckInvalidSchemaNameLength(in_statement, Argument(a, first + 1));
    const bool isProcedure =
        (CATALOG_FUNCTION_PROCEDURES == in_function) || (CATALOG_FUNCTION_PROCEDURE_COLUMNS == in_function);
    // A procedure's name is measured against its own limit. It can be read at position 2 directly
    // because first is 0 for both procedure functions.
    if (isProcedure)
    {
        CheckInvalidProcedureNameLength(in_statement, Argument(a, 2));
    }
    else
    {
        CheckInvalidTableNameLength(in_statement, Argument(a, first + 2));
    }
    // Position 3 is a column name for the first group but the second catalog for foreign keys. For
    // special columns it is the table name, already measured above as first + 2.
    switch (static_cast<int>(in_function))
    {
    case CATALOG_FUNCTION_COLUMNS:
    case CATALOG_FUNCTION_COLUMN_PRIVILEGES:
    case CATALOG_FUNCTION_PROCEDURE_COLUMNS:
        CheckInvalidColumnNameLength(in_statement, Argument(a, 3));
        break;
    case CATALOG_FUNCTION_FOREIGN_KEYS:
        CheckInvalidUseOfNullPointerForCatalogName(in_statement, Argument(a, 3), in_isMetadataId);
        CheckInvalidUseOfNullPointerForSchemaName(in_statement, Argument(a, 4), in_isMetadataId);
        CheckInvalidCatalogNameLength(in_statement, Argument(a, 3));
        CheckInvalidSchemaNameLength(in_statement, Argument(a, 4));
        CheckInvalidTableNameLength(in_statement, Argument(a, 5));
        break;
    }
}

void CatalogFunctionUtilities::CheckOptionalFeaturesSupportedForCatalogFunction(
    Statement* in_statement, CatalogFunctionId in_function, const std::vector<Variant>& in_arguments)
{
    const int function = static_cast<int>(in_function);
    if (function > CATALOG_FUNCTION_TYPE_INFO)
    {
        throw ODBCInternalException(korva_wstring("InvalidCatalogFuncID"));
    }
    // The type function's argument is a number, so no names are tested, but the bookmark check
    // below still applies to it.
    if (CATALOG_FUNCTION_TYPE_INFO != function)
    {
        const std::size_t first = (CATALOG_FUNCTION_SPECIAL_COLUMNS == function) ? 1 : 0;
        CheckCatalogSpecifiedButNotSupported(in_statement, Argument(in_arguments, first));
        CheckSchemaSpecifiedButNotSupported(in_statement, Argument(in_arguments, first + 1));
        if (CATALOG_FUNCTION_FOREIGN_KEYS == function)
        {
            CheckCatalogSpecifiedButNotSupported(in_statement, Argument(in_arguments, 3));
            CheckSchemaSpecifiedButNotSupported(in_statement, Argument(in_arguments, 4));
        }
    }
    CheckBookmarksNotSupportedForCursorType(in_statement);
}

korva_wstring CatalogFunctionUtilities::GetCurrentCatalog(Statement* in_statement, bool in_escape)
{
    korva_wstring catalog;
    AttributeData* value =
        in_statement->GetParentConnection()->GetAttributes()->GetAttribute(SQL_ATTR_CURRENT_CATALOG);
    if ((nullptr != value) && (Support::ATTR_WSTRING == value->GetType()) &&
        (nullptr != value->GetWStringValue()))
    {
        catalog = *value->GetWStringValue();
    }
    // An attribute that is missing, of another type or empty ends in the same null string, so
    // callers have one case to test.
    if (0 == catalog.GetLength())
    {
        return korva_wstring();
    }
    if (!in_escape)
    {
        return catalog;
    }
    const korva_wstring escape = InfoText(in_statement, SQL_SEARCH_PATTERN_ESCAPE);
    // Without an escape string nothing can be escaped, so the name is returned as it is even
    // though a pattern was asked for.
    if (0 == escape.GetLength())
    {
        return catalog;
    }
    // The escape itself must be doubled first; done later, it would double the ones just added
    // before "%" and "_". With the escape "\", the catalog a_b\c% becomes a_b\\c%, then a_b\\c\%,
    // then a\_b\\c\%.
    korva_wstring doubled(escape);
    doubled += escape;
    catalog.Replace(escape, doubled);
    korva_wstring percent(escape);
    percent += korva_wstring("%");
    catalog.Replace(korva_wstring("%"), percent);
    korva_wstring underscore(escape);
    underscore += korva_wstring("_");
    catalog.Replace(korva_wstring("_"), underscore);
    return catalog;
}
} // namespace ODBC
} // namespace Korva
