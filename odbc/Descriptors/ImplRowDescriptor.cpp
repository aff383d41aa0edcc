/*
 * Answers an application's questions about the columns of a result by translating ODBC descriptor
 * fields into calls on the result's column objects. The columns arrive either directly or as a
 * pending result that is asked for them at the first read needing a record or the count. Three
 * members carry that state together, the columns, the pending result and the populated flag, with
 * the header's count kept in step. Public reads take the lock, resolve the pending result, find
 * the column and hand it to GetRecordField. Writes are limited to header fields, since the records
 * mirror the result.
 */
#include "odbc/Descriptors/ImplRowDescriptor.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/Statement.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <string>
#include <vector>

namespace Korva
{
namespace ODBC
{
using namespace Support;

namespace
{
// An enumerated column property outside its ODBC range.
[[noreturn]] void ThrowValueNotSupported(const char* in_fieldName, korva_int32 in_value)
{
    // The message takes two parameters in this order: the field's name, then the refused value as
    // text.
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_fieldName));
    params.push_back(korva_wstring(std::to_string(in_value)));
    throw ODBCInternalException("DescFieldValueNotSupported", params);
}

// Accepts 0 up to and including in_max, which suits ODBC enumerations that start at 0. With
// SQL_ATTR_READWRITE_UNKNOWN (2) as the limit, 2 is returned unchanged while 3 and -1 throw.
korva_int32 CheckRange(const char* in_fieldName, korva_int32 in_value, korva_int32 in_max)
{
    if ((in_value < 0) || (in_value > in_max))
    {
        ThrowValueNotSupported(in_fieldName, in_value);
    }
    return in_value;
}
} // namespace

// The connection is taken from the in_statement argument because the base class is built before
// m_statement is set. Without a statement the base gets a null connection.
ImplRowDescriptor::ImplRowDescriptor(SQLHANDLE in_handle, IMessageSource* in_messageSource, ILogger* in_log,
                                     Statement* in_statement)
    : Descriptor(in_handle, in_messageSource, in_log,
                 (nullptr != in_statement) ? in_statement->GetParentConnection() : nullptr),
      m_columns(nullptr), m_pendingResult(nullptr), m_isPopulated(false), m_statement(in_statement)
{
    m_header.SetCount(0);
    m_header.SetArrayStatusPtr(nullptr);
    m_header.SetRowsProcessedPtr(nullptr);
    m_header.SetAllocType(SQL_DESC_ALLOC_AUTO);
}

ImplRowDescriptor::~ImplRowDescriptor() {}

// A null in_columns still counts as populated, with no records. Reading the count then reports no
// data, not the unprepared statement error that ForgetRecords leads to.
void ImplRowDescriptor::PopulateRecords(DSI::IColumns* in_columns)
{
    CriticalSectionGuard guard(GetLock());
    // An earlier pending result must be dropped, or the next read would replace these columns with
    // that result's.
    m_pendingResult = nullptr;
    m_columns = in_columns;
    m_header.SetCount((nullptr == in_columns) ? 0 : in_columns->GetColumnCount());
    m_isPopulated = true;
}

// Puts off GetSelectColumns until a read needs it. Until then the header's count is a placeholder
// 0, so code that wants the real count has to call DescribePending first. The result must stay
// usable until that read, or until another populate call or ForgetRecords drops it.
void ImplRowDescriptor::PopulateRecordsOnDemand(DSI::IResult* in_result)
{
    CriticalSectionGuard guard(GetLock());
    m_columns = nullptr;
    m_header.SetCount(0);
    m_pendingResult = in_result;
    m_isPopulated = true;
}

// Returns to the state before any populate call: clearing m_isPopulated makes later record and
// count reads fail with HY007.
void ImplRowDescriptor::ForgetRecords()
{
    CriticalSectionGuard guard(GetLock());
    m_pendingResult = nullptr;
    m_columns = nullptr;
    m_header.SetCount(0);
    m_isPopulated = false;
}

// Turns a pending result into columns and a count, once; later calls return at the first test. It
// takes no lock itself, so GetField, GetRecord and DynamicHasRecord lock before they reach it.
void ImplRowDescriptor::DescribePending()
{
    if (nullptr == m_pendingResult)
    {
        return;
    }
    DSI::IColumns* columns = m_pendingResult->GetSelectColumns();
    // Cleared after GetSelectColumns has returned, so if that call throws the result is still
    // pending and the next read tries again.
    m_pendingResult = nullptr;
    m_columns = columns;
    m_header.SetCount((nullptr == columns) ? 0 : columns->GetColumnCount());
}

// Record numbers start at 1. With three columns 1 to 3 are found, while 0 and 4 are not.
bool ImplRowDescriptor::HasRecord(SQLUSMALLINT in_record)
{
    DescribePending();
    return (1 <= in_record) && (in_record <= m_header.GetCount());
}

DSI::IColumn* ImplRowDescriptor::GetColumn(SQLUSMALLINT in_record)
{
    // Also guards the m_columns access below: null columns come with a count of 0, so no record
    // number passes this test while the pointer is null.
    if (!HasRecord(in_record))
    {
        throw NoDataException("DescRecNotFound");
    }
    DescribePending();
    // Records count from 1 and columns from 0, so record 1 is column 0.
    return m_columns->GetColumn(static_cast<korva_uint16>(in_record - 1));
}

bool ImplRowDescriptor::IsSupportedHeaderField(SQLSMALLINT in_field)
{
    return IsImplementationHeaderField(in_field);
}

// The gate GetField applies before it looks for a column. Each field listed has a case in
// GetRecordField, and a new one must be added in both places. The SQL_COLUMN_ names are the ODBC 2
// identifiers, kept apart because their numbers differ from the SQL_DESC_ ones.
bool ImplRowDescriptor::IsSupportedRecordField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
    case SQL_COLUMN_LENGTH:
    case SQL_COLUMN_PRECISION:
    case SQL_COLUMN_SCALE:
    case SQL_DESC_DISPLAY_SIZE:
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_UPDATABLE:
    case SQL_DESC_AUTO_UNIQUE_VALUE:
    case SQL_DESC_CASE_SENSITIVE:
    case SQL_DESC_SEARCHABLE:
    case SQL_DESC_TYPE_NAME:
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_SCHEMA_NAME:
    case SQL_DESC_CATALOG_NAME:
    case SQL_DESC_LABEL:
    case SQL_DESC_BASE_COLUMN_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_LITERAL_PREFIX:
    case SQL_DESC_LITERAL_SUFFIX:
    case SQL_DESC_LOCAL_TYPE_NAME:
    case SQL_DESC_NUM_PREC_RADIX:
    case SQL_DESC_TYPE:
    case SQL_DESC_LENGTH:
    case SQL_DESC_PRECISION:
    case SQL_DESC_SCALE:
    case SQL_DESC_DATETIME_INTERVAL_CODE:
    case SQL_DESC_NULLABLE:
    case SQL_DESC_NAME:
    case SQL_DESC_UNNAMED:
    case SQL_DESC_OCTET_LENGTH:
    case SQL_DESC_DATA_SOURCE_TYPE:
        return true;
    default:
        return false;
    }
}

// The populated test comes first, so record 0 of a statement that was not prepared reports HY007
// and not 07009.
void ImplRowDescriptor::CheckRecordAccess(SQLUSMALLINT in_record) const
{
    if (!m_isPopulated)
    {
        throw ErrorException(DIAG_HY007, ODBC_COMPONENT_ID, "StmtNotPrep", -1, -1);
    }
    if (0 == in_record)
    {
        // No bookmark column is ever described; the statement's SQL_ATTR_USE_BOOKMARKS turns
        // this into an internal error once statements exist.
        throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "BookmarkColumnNotSupported", -1, -1);
    }
}

// Sorts the field into count, other header fields and record fields, in that order. An unknown
// field is refused with HY091 before the record number is looked at.
void ImplRowDescriptor::GetField(IWarningListener* in_listener, SQLUSMALLINT in_record, SQLSMALLINT in_field,
                                 SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                                 bool in_isLengthInChars)
{
    CriticalSectionGuard guard(GetLock());
    // The count is a header field, but it depends on the columns, so it is handled before the
    // general header branch, which would return the placeholder 0 of a pending result.
    if (SQL_DESC_COUNT == in_field)
    {
        if (!m_isPopulated)
        {
            throw ErrorException(DIAG_HY007, ODBC_COMPONENT_ID, "StmtNotPrep", -1, -1);
        }
        DescribePending();
        // A statement without result columns answers with no data instead of a count of 0.
        if (0 == m_header.GetCount())
        {
            throw NoDataException("InvalidDescCount");
        }
        m_header.GetField(in_field, out_value, out_length);
        return;
    }
    // These fields do not depend on the columns, so they can be read before the descriptor is
    // populated and whatever in_record holds.
    if (IsSupportedHeaderField(in_field))
    {
        m_header.GetField(in_field, out_value, out_length);
        return;
    }
    if (!IsSupportedRecordField(in_field))
    {
        throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "InvalidDescFieldIdent", -1, -1);
    }
    // Must come before GetColumn, which on an unpopulated descriptor would report a missing record
    // and hide the real cause.
    CheckRecordAccess(in_record);
    GetRecordField(in_listener, GetColumn(in_record), in_field, out_value, in_bufferLength, out_length,
                   in_isLengthInChars);
}

// Reads one field from a column the caller has already found, under the caller's lock. Integer
// cases write their answer and return; text cases fill the local text and break, to share the one
// extraction call at the end.
void ImplRowDescriptor::GetRecordField(IWarningListener* in_listener, DSI::IColumn* in_column,
                                       SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                                       SQLINTEGER* out_length, bool in_isLengthInChars)
{
    const SqlTypeMetadata* metadata = in_column->GetMetadata();
    const SQLSMALLINT sqlType = metadata->GetSqlType();
    korva_wstring text;
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
        DescriptorHelper::PutIntegerField(in_field, sqlType, out_value, out_length);
        return;
    case SQL_COLUMN_LENGTH:
    case SQL_DESC_OCTET_LENGTH:
    {
        // Starts from the column size, which stands unchanged for narrow character and binary
        // types. A wide column of size 10 in an encoding with 2-byte code units gives 20. The
        // remaining types, such as integers and datetimes, use the metadata's own octet length.
        SQLLEN length = in_column->GetColumnSize();
        if (metadata->IsWideCharacterType())
        {
            length *= EncodingInfo::GetNumBytesInCodeUnit(metadata->GetEncoding());
        }
        else if (metadata->IsExactNumericType())
        {
            // Its text, as the display size counts it.
            length = metadata->GetDisplaySize(in_column->GetColumnSize());
        }
        else if (!metadata->IsCharacterType() && !metadata->IsBinaryType())
        {
            length = metadata->GetOctetLength();
        }
        DescriptorHelper::PutIntegerField(in_field, length, out_value, out_length);
        return;
    }
    case SQL_COLUMN_PRECISION:
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    {
        // The column size is the fallback; an exact numeric gives its precision and an interval
        // its leading precision, not the digits of its seconds.
        SQLLEN precision = in_column->GetColumnSize();
        if (metadata->IsExactNumericType())
        {
            precision = metadata->GetPrecision();
        }
        else if (metadata->IsIntervalType())
        {
            precision = metadata->GetLengthOrIntervalPrecision();
        }
        DescriptorHelper::PutIntegerField(in_field, precision, out_value, out_length);
        return;
    }
    case SQL_COLUMN_SCALE:
    case SQL_DESC_SCALE:
    {
        // Both the ODBC 3 and the ODBC 2 timestamp codes are tested. Timestamps and intervals keep
        // their fractional second digits as precision, so the scale is read from there.
        const bool isTimestamp = (SQL_TYPE_TIMESTAMP == sqlType) || (SQL_TIMESTAMP == sqlType);
        DescriptorHelper::PutIntegerField(
            in_field,
            (isTimestamp || metadata->IsIntervalType()) ? metadata->GetPrecision() : metadata->GetScale(),
            out_value, out_length);
        return;
    }
    case SQL_DESC_DISPLAY_SIZE:
        DescriptorHelper::PutIntegerField(in_field, metadata->GetDisplaySize(in_column->GetColumnSize()),
                                          out_value, out_length);
        return;
    case SQL_DESC_UNSIGNED:
        DescriptorHelper::PutIntegerField(in_field, metadata->IsUnsigned() ? SQL_TRUE : SQL_FALSE, out_value,
                                          out_length);
        return;
    case SQL_DESC_FIXED_PREC_SCALE:
        DescriptorHelper::PutIntegerField(in_field, metadata->IsFixedPrecScale() ? SQL_TRUE : SQL_FALSE,
                                          out_value, out_length);
        return;
    case SQL_DESC_UPDATABLE:
        // The value comes from the column object, so it is checked before an application sees it;
        // one above SQL_ATTR_READWRITE_UNKNOWN throws and writes nothing.
        DescriptorHelper::PutIntegerField(
            in_field, CheckRange("SQL_DESC_UPDATABLE", in_column->GetUpdatable(), SQL_ATTR_READWRITE_UNKNOWN),
            out_value, out_length);
        return;
    case SQL_DESC_AUTO_UNIQUE_VALUE:
        DescriptorHelper::PutIntegerField(in_field, in_column->IsAutoUnique() ? SQL_TRUE : SQL_FALSE,
                                          out_value, out_length);
        return;
    case SQL_DESC_CASE_SENSITIVE:
        DescriptorHelper::PutIntegerField(in_field, in_column->IsCaseSensitive() ? SQL_TRUE : SQL_FALSE,
                                          out_value, out_length);
        return;
    case SQL_DESC_SEARCHABLE:
        DescriptorHelper::PutIntegerField(
            in_field, CheckRange("SQL_DESC_SEARCHABLE", in_column->GetSearchable(), SQL_PRED_SEARCHABLE),
            out_value, out_length);
        return;
    case SQL_DESC_NULLABLE:
        // IsNullable yields one of three ODBC values, not a yes or no: no nulls (0), nullable (1)
        // or unknown (2).
        DescriptorHelper::PutIntegerField(
            in_field, CheckRange("SQL_DESC_NULLABLE", in_column->IsNullable(), SQL_NULLABLE_UNKNOWN),
            out_value, out_length);
        return;
    case SQL_DESC_TYPE_NAME:
        text = metadata->GetTypeName();
        break;
    // Both fields get the same name, as the column offers a single table name and no separate
    // alias.
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
        in_column->GetTableName(text);
        break;
    case SQL_DESC_SCHEMA_NAME:
        in_column->GetSchemaName(text);
        break;
    case SQL_DESC_CATALOG_NAME:
        in_column->GetCatalogName(text);
        break;
    case SQL_DESC_LABEL:
        in_column->GetLabel(text);
        break;
    case SQL_DESC_BASE_COLUMN_NAME:
        in_column->GetName(text);
        break;
    case SQL_DESC_LITERAL_PREFIX:
        text = metadata->GetLiteralPrefix();
        break;
    case SQL_DESC_LITERAL_SUFFIX:
        text = metadata->GetLiteralSuffix();
        break;
    case SQL_DESC_LOCAL_TYPE_NAME:
        text = metadata->GetLocalTypeName();
        break;
    case SQL_DESC_NAME:
        // Uses the same IsUnnamed answer as SQL_DESC_UNNAMED, so the two fields agree.
        // SQL_DESC_BASE_COLUMN_NAME does not make this test and passes on what GetName gives.
        if (in_column->IsUnnamed())
        {
            text = korva_wstring("");
        }
        else
        {
            in_column->GetName(text);
        }
        break;
    case SQL_DESC_NUM_PREC_RADIX:
        DescriptorHelper::PutIntegerField(in_field, metadata->GetNumPrecRadix(), out_value, out_length);
        return;
    case SQL_DESC_TYPE:
        // The verbose type is worked out from the concise type at each read, as is the interval
        // code below, so there is no second copy to keep in step.
        DescriptorHelper::PutIntegerField(in_field, DescriptorHelper::GetDescTypeFromConciseType(sqlType),
                                          out_value, out_length);
        return;
    case SQL_DESC_LENGTH:
        // A SQL_DECIMAL with precision 10 reports 10 here, while SQL_DESC_OCTET_LENGTH reports the
        // size of its text.
        DescriptorHelper::PutIntegerField(in_field,
                                          metadata->IsExactNumericType()
                                              ? static_cast<SQLLEN>(metadata->GetPrecision())
                                              : in_column->GetColumnSize(),
                                          out_value, out_length);
        return;
    case SQL_DESC_PRECISION:
    {
        // Types with a precision of their own report it, which for times and intervals is the
        // fractional seconds. The others report the column size, so a character column of size 20
        // answers 20.
        const bool hasPrecision = metadata->IsApproximateNumericType() || metadata->IsExactNumericType() ||
                                  metadata->IsTimeType() || metadata->IsIntervalType();
        DescriptorHelper::PutIntegerField(in_field,
                                          hasPrecision ? static_cast<SQLLEN>(metadata->GetPrecision())
                                                       : static_cast<SQLLEN>(in_column->GetColumnSize()),
                                          out_value, out_length);
        return;
    }
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        DescriptorHelper::PutIntegerField(in_field, DescriptorHelper::GetIntervalCodeFromConciseType(sqlType),
                                          out_value, out_length);
        return;
    case SQL_DESC_UNNAMED:
        DescriptorHelper::PutIntegerField(in_field, in_column->IsUnnamed() ? SQL_UNNAMED : SQL_NAMED,
                                          out_value, out_length);
        return;
    case SQL_DESC_DATA_SOURCE_TYPE:
        DescriptorHelper::PutIntegerField(in_field, metadata->GetDataSourceType(), out_value, out_length);
        return;
    default:
        // GetField filters the fields first and GetRecord passes fixed ones, so getting here means
        // a field was listed as supported without a case.
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
    DescriptorHelper::ExtractStringData(in_listener, text, in_bufferLength, out_value, out_length,
                                        in_isLengthInChars);
}

// The record number and buffer length play no part, because header fields belong to the whole
// descriptor. A record field is refused before the header is touched.
void ImplRowDescriptor::SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                                 SQLINTEGER in_bufferLength)
{
    CriticalSectionGuard guard(GetLock());
    if (!IsSupportedHeaderField(in_field))
    {
        throw ODBCInternalException("DescFieldNotSupported");
    }
    m_header.SetField(in_field, in_value);
}

// The locked form of HasRecord. It can be the call that makes a pending result describe its
// columns.
bool ImplRowDescriptor::DynamicHasRecord(SQLUSMALLINT in_record)
{
    CriticalSectionGuard guard(GetLock());
    return HasRecord(in_record);
}

// The records describe a result and cannot be replaced, so the copy is refused without looking at
// in_source.
void ImplRowDescriptor::CopyDesc(Descriptor* in_source)
{
    throw ErrorException(DIAG_HY016, ODBC_COMPONENT_ID, "CannotModImpRowDesc", -1, -1);
}

// Collects several fields of one column under a single lock, so they all describe the same column.
// A null output pointer skips its field. Outputs are filled in order, so if a later field throws,
// the earlier ones have already been written.
void ImplRowDescriptor::GetRecord(IWarningListener* in_listener, SQLUSMALLINT in_record, SQLWCHAR* out_name,
                                  SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength,
                                  SQLSMALLINT* out_type, SQLSMALLINT* out_subtype, SQLLEN* out_length,
                                  SQLSMALLINT* out_precision, SQLSMALLINT* out_scale,
                                  SQLSMALLINT* out_nullable)
{
    CriticalSectionGuard guard(GetLock());
    // Tested ahead of CheckRecordAccess, so here record 0 gives 07009 even when the descriptor is
    // not populated; GetField gives HY007 in that case.
    if (0 == in_record)
    {
        throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "BookmarkColumnNotSupported", -1, -1);
    }
    CheckRecordAccess(in_record);
    DSI::IColumn* column = GetColumn(in_record);
    // A caller may ask for the length alone, so the name is also read when out_name is null.
    if ((nullptr != out_name) || (nullptr != out_nameLength))
    {
        SQLINTEGER nameLength = 0;
        // The final true says the buffer length counts characters. The length comes back in a
        // local because GetRecordField reports a SQLINTEGER and the caller's variable is a
        // SQLSMALLINT.
        GetRecordField(in_listener, column, SQL_DESC_NAME, out_name, in_bufferLength, &nameLength, true);
        if (nullptr != out_nameLength)
        {
            *out_nameLength = static_cast<SQLSMALLINT>(nameLength);
        }
    }
    if (nullptr != out_type)
    {
        // GetRecordField receives the field but not the size of the output, so the pointer type
        // must match the one ODBC gives the field: SQLSMALLINT here and SQLLEN for
        // SQL_DESC_OCTET_LENGTH below.
        GetRecordField(in_listener, column, SQL_DESC_TYPE, out_type, 0, nullptr, false);
    }
    if (nullptr != out_subtype)
    {
        GetRecordField(in_listener, column, SQL_DESC_DATETIME_INTERVAL_CODE, out_subtype, 0, nullptr, false);
    }
    if (nullptr != out_length)
    {
        GetRecordField(in_listener, column, SQL_DESC_OCTET_LENGTH, out_length, 0, nullptr, false);
    }
    if (nullptr != out_precision)
    {
        GetRecordField(in_listener, column, SQL_DESC_PRECISION, out_precision, 0, nullptr, false);
    }
    if (nullptr != out_scale)
    {
        // For a timestamp or an interval this is the count of fractional second digits, as in the
        // SQL_DESC_SCALE case.
        GetRecordField(in_listener, column, SQL_DESC_SCALE, out_scale, 0, nullptr, false);
    }
    if (nullptr != out_nullable)
    {
        GetRecordField(in_listener, column, SQL_DESC_NULLABLE, out_nullable, 0, nullptr, false);
    }
}

// Refuses with HY016 whatever the arguments are, like CopyDesc.
void ImplRowDescriptor::SetRecord(SQLUSMALLINT in_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype,
                                  SQLLEN in_length, SQLSMALLINT in_precision, SQLSMALLINT in_scale,
                                  SQLPOINTER in_data, SQLLEN* in_stringLength, SQLLEN* in_indicator)
{
    throw ErrorException(DIAG_HY016, ODBC_COMPONENT_ID, "CannotModImpRowDesc", -1, -1);
}

void ImplRowDescriptor::RejectReadOnlyField(SQLSMALLINT in_field)
{
    // The row status array and the rows processed counter are buffers an application supplies for
    // fetch results, so these two pointers stay writable while other fields give HY016.
    if ((SQL_DESC_ARRAY_STATUS_PTR != in_field) && (SQL_DESC_ROWS_PROCESSED_PTR != in_field))
    {
        throw ErrorException(DIAG_HY016, ODBC_COMPONENT_ID, "CannotModImpRowDesc", -1, -1);
    }
}
} // namespace ODBC
} // namespace Korva
