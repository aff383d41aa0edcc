/*
 * Produces one row per parameter and per result column of the procedures that pass the
 * restrictions. Move drives a small state machine: NextProcedure opens a procedure, NextParameter
 * walks its parameters, then NextResultColumn walks the columns of its result sets, and the cycle
 * starts again. GetMetadata fills the cells of the row Move stopped at and tells the two kinds of
 * row apart by m_columns, which is set only while a result column is current. A successful Move
 * therefore has to come before cells are read. Type names are gathered once, at construction, and
 * shared by both kinds of row.
 */
#include "sqlengine/DSIExtProcedureColumnsMetadataSource.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/Variant.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;
using Support::SingletonWrapperT;
using Writer = DSIExtMetadataCellWriter;

namespace
{
Support::SqlDataTypeUtilities& Types()
{
    return *SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// Turns the nullability into the number reported for NULLABLE. Anything but the two definite
// answers becomes 2, which IsNullableText maps to neither YES nor NO.
korva_int32 NullableCode(DSINullable in_nullable)
{
    switch (in_nullable)
    {
    case DSI_NO_NULLS:
        return 0;
    case DSI_NULLABLE:
        return 1;
    default:
        return 2;
    }
}

const char* IsNullableText(korva_int32 in_code)
{
    return (1 == in_code) ? "YES" : ((0 == in_code) ? "NO" : "");
}
} // namespace

DSIExtProcedureColumnsMetadataSource::DSIExtProcedureColumnsMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, Support::AutoPtr<DSIExtMetadataHelper> in_helper,
    DSIExtSqlDataEngine* in_dataEngine)
    : DSIExtPartiallyFilteredMetadataSource(in_restrictions, in_helper, DSI_PROCEDURE_NAME_COLUMN_TAG),
      m_dataEngine(in_dataEngine), m_parameter(0), m_result(nullptr), m_columns(nullptr), m_column(0),
      m_isStarted(false), m_isParameterPhase(true), m_hasReturnValue(false), m_areParametersStarted(false),
      m_areResultColumnsStarted(false), m_isClosed(false)
{
    // Has to come before BuildTypeNameMap, which dereferences the engine.
    if (nullptr == m_dataEngine)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtProcedureColumnsMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    BuildTypeNameMap();
}

// Fills the map from SQL type code to the name the data engine uses for it, so that GetTypeName
// need not read the type information again for each row.
void DSIExtProcedureColumnsMetadataSource::BuildTypeNameMap()
{
    Writer::ForEachTypeName(*m_dataEngine,
                            [this](korva_int16 in_code, korva_uint16, const korva_wstring& in_name)
                            {
                                // A later row of the same type replaces the earlier name.
                                m_typeNames[in_code] = in_name;
                            });
}

korva_wstring DSIExtProcedureColumnsMetadataSource::GetTypeName(korva_int16 in_sqlType) const
{
    // The data engine's own name wins; a type it does not list gets the general default name.
    auto found = m_typeNames.find(in_sqlType);
    if (m_typeNames.end() != found)
    {
        return found->second;
    }
    korva_wstring name;
    DSITypeUtilities::GetDefaultTypeName(in_sqlType, name);
    return name;
}

void DSIExtProcedureColumnsMetadataSource::CloseCursor()
{
    // m_result and m_columns point into the results of the procedure, so they are cleared together
    // with it. m_isClosed keeps a later Move from opening anything again.
    m_procedure.Reset();
    m_result = nullptr;
    m_columns = nullptr;
    m_isClosed = true;
}

bool DSIExtProcedureColumnsMetadataSource::NextProcedure()
{
    // All per-procedure state is cleared before the next procedure is opened. A leftover m_columns
    // would make GetMetadata treat the first parameter row of the new procedure as a result
    // column.
    m_parameter = 0;
    m_result = nullptr;
    m_columns = nullptr;
    m_column = 0;
    m_hasReturnValue = false;
    m_areParametersStarted = false;
    m_areResultColumnsStarted = false;
    if (!GetNextProcedureOrTable())
    {
        m_procedure.Reset();
        return false;
    }
    // The base class has moved to the next identifier that passes the restrictions; its three
    // parts are what the data engine opens the procedure by.
    const _Identifier& current = GetCurrentIdentifier();
    m_procedure = m_dataEngine->OpenProcedure(current.m_catalog, current.m_schema, current.m_name);
    return !m_procedure.IsNull();
}

// Steps to the next parameter and answers false when there is none left. The first call for a
// procedure starts at index 0, later calls add one. Reaching the end also leaves the parameter
// phase, so that Move goes straight to the result columns on its following calls.
bool DSIExtProcedureColumnsMetadataSource::NextParameter()
{
    std::vector<DSIExtParameterMetadata>* parameters = m_procedure->GetParameters();
    if (!m_areParametersStarted)
    {
        if ((nullptr == parameters) || parameters->empty())
        {
            m_isParameterPhase = false;
            return false;
        }
        m_parameter = 0;
        m_areParametersStarted = true;
        // Kept for the whole procedure because the ordinal position of each parameter depends on
        // it.
        m_hasReturnValue = (DSI_PARAM_RETURN_VALUE == parameters->front().GetParameterType());
        return true;
    }
    ++m_parameter;
    if (m_parameter >= parameters->size())
    {
        m_areParametersStarted = false;
        m_isParameterPhase = false;
        return false;
    }
    return true;
}

// Steps to the next column, passing over row counts and result sets without columns. With a row
// count followed by a result set of two columns, the first call skips the count and stops at
// column 0, the second stops at column 1, and the third finds nothing more and answers false.
bool DSIExtProcedureColumnsMetadataSource::NextResultColumn()
{
    // The place among the results is held by the results object itself, and m_result points into
    // it between calls. GetResults therefore has to hand out the same object while one procedure
    // is walked.
    IResults* results = m_procedure->GetResults();
    if (!m_areResultColumnsStarted)
    {
        // Done on the first call only; a reset on later calls would start again with the first
        // result.
        results->Reset();
        m_result = results->GetCurrentResult();
        m_column = 0;
        m_areResultColumnsStarted = true;
    }
    else
    {
        // May now be one past the last column; the loop below notices this and goes on to the next
        // result.
        ++m_column;
    }
    for (;;)
    {
        // A row count has no columns (and refuses to be asked for them).
        IColumns* columns = ((nullptr == m_result) || (DSI_RESULT_SET != m_result->GetResultType()))
                                ? nullptr
                                : m_result->GetSelectColumns();
        if ((nullptr != columns) && (m_column < columns->GetColumnCount()))
        {
            // From here on GetMetadata answers from the result column instead of the parameter.
            m_columns = columns;
            m_isParameterPhase = false;
            return true;
        }
        if (!results->Next())
        {
            break;
        }
        m_result = results->GetCurrentResult();
        // Each result counts its columns from 0 again.
        m_column = 0;
    }
    // Clears the column state so that the next procedure starts with its parameters.
    m_column = 0;
    m_columns = nullptr;
    m_areResultColumnsStarted = false;
    m_isParameterPhase = true;
    return false;
}

bool DSIExtProcedureColumnsMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    // The direction is checked first, so an unsupported one is refused even on a closed source.
    Writer::CheckDirection(in_direction);
    if (m_isClosed)
    {
        return false;
    }
    // The first procedure is opened on the first Move, not in the constructor.
    if (!m_isStarted)
    {
        m_isStarted = true;
        if (!NextProcedure())
        {
            return false;
        }
        m_isParameterPhase = true;
    }
    // Each pass tries the current procedure's parameters, then its result columns, and only then
    // opens the next procedure. For two parameters and one result set of three columns, the first
    // five calls answer from this procedure and the sixth moves on. A procedure with neither adds
    // no row.
    while (!m_procedure.IsNull())
    {
        if (m_isParameterPhase && NextParameter())
        {
            return true;
        }
        if (NextResultColumn())
        {
            return true;
        }
        if (!NextProcedure())
        {
            return false;
        }
        m_isParameterPhase = true;
    }
    return false;
}

bool DSIExtProcedureColumnsMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag,
                                                       Support::SqlData* io_data, korva_int32 in_offset,
                                                       korva_int32 in_maxSize)
{
    // The name parts are the same for parameter and result column rows, so they are answered here
    // from the current identifier. Remarks and column defaults are null for both.
    const _Identifier& current = GetCurrentIdentifier();
    switch (in_tag)
    {
    case DSI_CATALOG_NAME_COLUMN_TAG:
        return Writer::WriteText(current.m_catalog, io_data, in_offset, in_maxSize);
    case DSI_SCHEMA_NAME_COLUMN_TAG:
        return Writer::WriteText(current.m_schema, io_data, in_offset, in_maxSize);
    case DSI_PROCEDURE_NAME_COLUMN_TAG:
        return Writer::WriteText(current.m_name, io_data, in_offset, in_maxSize);
    case DSI_REMARKS_COLUMN_TAG:
    case DSI_COLUMN_DEF_COLUMN_TAG:
        return Writer::WriteNull(io_data);
    default:
        break;
    }
    // Set by NextResultColumn and cleared when the columns run out or the procedure changes.
    if (nullptr != m_columns)
    {
        return GetResultColumnCell(in_tag, io_data, in_offset, in_maxSize);
    }
    return GetParameterCell(in_tag, io_data, in_offset, in_maxSize);
}

bool DSIExtProcedureColumnsMetadataSource::GetParameterCell(DSIOutputMetadataColumnTag in_tag,
                                                            Support::SqlData* io_data, korva_int32 in_offset,
                                                            korva_int32 in_maxSize)
{
    DSIExtParameterMetadata& parameter = m_procedure->GetParameters()->at(m_parameter);
    const korva_int16 sqlType = parameter.GetSqlType();
    const bool isReturnValue = DSI_PARAM_RETURN_VALUE == parameter.GetParameterType();
    // A return value is reported as not nullable, whatever its metadata says; both the NULLABLE
    // and IS_NULLABLE cells use this number.
    const korva_int32 nullable = isReturnValue ? 0 : NullableCode(parameter.IsNullable());
    switch (in_tag)
    {
    case DSI_COLUMN_NAME_COLUMN_TAG:
        return Writer::WriteText(parameter.GetName(), io_data, in_offset, in_maxSize);
    case DSI_COLUMN_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(parameter.GetParameterType(), io_data);
    case DSI_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(sqlType, io_data);
    case DSI_DATA_TYPE_NAME_COLUMN_TAG:
        return Writer::WriteText(GetTypeName(sqlType), io_data, in_offset, in_maxSize);
    case DSI_COLUMN_SIZE_COLUMN_TAG:
        return Writer::WriteInteger(parameter.GetPrecision(), io_data);
    case DSI_BUFFER_LENGTH_COLUMN_TAG:
        return Writer::WriteInteger(static_cast<korva_int32>(parameter.GetLength()), io_data);
    case DSI_DECIMAL_DIGITS_COLUMN_TAG:
        // The digits come from a different field for each family of types: fractional precision
        // for times, scale for exact numbers, precision for intervals. A DECIMAL with precision 10
        // and scale 2 gives 2, and a character type gives null.
        if (Types().IsTimeType(sqlType))
        {
            return Writer::WriteInteger(static_cast<korva_int32>(parameter.GetIntervalPrecision()), io_data);
        }
        if (Types().IsExactNumericType(sqlType))
        {
            return Writer::WriteInteger(parameter.GetScale(), io_data);
        }
        if (Types().IsIntervalType(sqlType))
        {
            return Writer::WriteInteger(parameter.GetPrecision(), io_data);
        }
        return Writer::WriteNull(io_data);
    case DSI_NUM_PREC_RADIX_COLUMN_TAG:
        return (Types().IsExactNumericType(sqlType) || Types().IsApproximateNumericType(sqlType))
                   ? Writer::WriteInteger(parameter.GetNumPrecRadix(), io_data)
                   : Writer::WriteNull(io_data);
    case DSI_NULLABLE_COLUMN_TAG:
        return Writer::WriteInteger(nullable, io_data);
    case DSI_SQL_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(parameter.GetMetadata()->GetVerboseType(), io_data);
    case DSI_SQL_DATETIME_SUB_COLUMN_TAG:
    {
        // An interval code of 0 means the type has no subcode, which is reported as null.
        const korva_int16 code = parameter.GetMetadata()->GetIntervalCode();
        return (0 != code) ? Writer::WriteInteger(code, io_data) : Writer::WriteNull(io_data);
    }
    case DSI_CHAR_OCTET_LENGTH_COLUMN_TAG:
        if (!Types().IsCharacterOrBinaryType(sqlType))
        {
            return Writer::WriteNull(io_data);
        }
        // A wide character counts as four bytes and other data as one byte per unit: a length of
        // 10 gives 40 for a wide type and 10 otherwise.
        return Writer::WriteInteger(
            static_cast<korva_int32>(parameter.GetLength() * (Types().IsWideCharacterType(sqlType) ? 4 : 1)),
            io_data);
    case DSI_ORDINAL_POSITION_COLUMN_TAG:
        // With a return value in the list the parameter number is used as it stands; without one
        // it is raised by one, so number 0 is reported as position 1.
        return Writer::WriteInteger(parameter.GetParameterNumber() + (m_hasReturnValue ? 0 : 1), io_data);
    case DSI_IS_NULLABLE_COLUMN_TAG:
        return Writer::WriteText(korva_wstring(IsNullableText(nullable)), io_data, in_offset, in_maxSize);
    case DSI_IS_RESULT_SET_COLUMN_COLUMN_TAG:
        return Writer::WriteInteger(0, io_data);
    case DSI_USER_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(static_cast<korva_int16>(parameter.GetUserDataType()), io_data);
    default:
        // Has to throw, since no value is returned after it.
        Writer::ThrowUnservedTag(in_tag);
    }
}

bool DSIExtProcedureColumnsMetadataSource::GetResultColumnCell(DSIOutputMetadataColumnTag in_tag,
                                                               Support::SqlData* io_data,
                                                               korva_int32 in_offset, korva_int32 in_maxSize)
{
    // m_columns and m_column were set together by NextResultColumn, which checked the index
    // against the column count.
    IColumn* column = m_columns->GetColumn(m_column);
    Support::SqlTypeMetadata* metadata = column->GetMetadata();
    const korva_int16 sqlType = metadata->GetSqlType();
    const korva_int32 nullable = NullableCode(column->IsNullable());
    switch (in_tag)
    {
    case DSI_COLUMN_NAME_COLUMN_TAG:
    {
        korva_wstring name;
        column->GetName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    }
    case DSI_COLUMN_TYPE_COLUMN_TAG:
        // Fixed for every result column, where a parameter row reports its own direction.
        return Writer::WriteInteger(3, io_data);
    case DSI_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(sqlType, io_data);
    case DSI_DATA_TYPE_NAME_COLUMN_TAG:
        return Writer::WriteText(GetTypeName(sqlType), io_data, in_offset, in_maxSize);
    case DSI_COLUMN_SIZE_COLUMN_TAG:
    case DSI_BUFFER_LENGTH_COLUMN_TAG:
        // Both cells are answered from the one column size, while a parameter has separate
        // precision and length values.
        return Writer::WriteInteger(static_cast<korva_int32>(column->GetColumnSize()), io_data);
    case DSI_DECIMAL_DIGITS_COLUMN_TAG:
        // Chosen by type family as for parameters, but read from the column's metadata, where one
        // field serves as length or interval precision.
        if (Types().IsTimeType(sqlType))
        {
            return Writer::WriteInteger(static_cast<korva_int16>(metadata->GetLengthOrIntervalPrecision()),
                                        io_data);
        }
        if (Types().IsExactNumericType(sqlType))
        {
            return Writer::WriteInteger(metadata->GetScale(), io_data);
        }
        if (Types().IsIntervalType(sqlType))
        {
            return Writer::WriteInteger(metadata->GetPrecision(), io_data);
        }
        return Writer::WriteNull(io_data);
    case DSI_NUM_PREC_RADIX_COLUMN_TAG:
        return (Types().IsExactNumericType(sqlType) || Types().IsApproximateNumericType(sqlType))
                   ? Writer::WriteInteger(metadata->GetNumPrecRadix(), io_data)
                   : Writer::WriteNull(io_data);
    case DSI_NULLABLE_COLUMN_TAG:
        return Writer::WriteInteger(nullable, io_data);
    case DSI_SQL_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(metadata->GetVerboseType(), io_data);
    case DSI_SQL_DATETIME_SUB_COLUMN_TAG:
        return (0 != metadata->GetIntervalCode()) ? Writer::WriteInteger(metadata->GetIntervalCode(), io_data)
                                                  : Writer::WriteNull(io_data);
    case DSI_CHAR_OCTET_LENGTH_COLUMN_TAG:
        if (!Types().IsCharacterOrBinaryType(sqlType))
        {
            return Writer::WriteNull(io_data);
        }
        // Four bytes for each wide character, as for parameters.
        return Writer::WriteInteger(static_cast<korva_int32>(column->GetColumnSize() *
                                                             (Types().IsWideCharacterType(sqlType) ? 4 : 1)),
                                    io_data);
    case DSI_ORDINAL_POSITION_COLUMN_TAG:
        // m_column starts at 0 in each result, so positions restart at 1 with every result set.
        return Writer::WriteInteger(m_column + 1, io_data);
    case DSI_IS_NULLABLE_COLUMN_TAG:
        return Writer::WriteText(korva_wstring(IsNullableText(nullable)), io_data, in_offset, in_maxSize);
    case DSI_IS_RESULT_SET_COLUMN_COLUMN_TAG:
        return Writer::WriteInteger(1, io_data);
    case DSI_USER_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(static_cast<korva_int16>(metadata->GetUserDataType()), io_data);
    default:
        Writer::ThrowUnservedTag(in_tag);
    }
}
} // namespace SQLEngine
} // namespace Korva
