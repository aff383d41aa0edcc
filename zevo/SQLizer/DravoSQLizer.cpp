/*
 * Generates ZevoQL text from an algebra tree by overriding the steps of a general generator where
 * ZevoQL spells or computes something differently. Generate first searches the tree for the
 * environment table, then lets the base class walk it; the base calls back into the handlers here,
 * which visit their children and write into the text they are given. Once parameter sources are
 * set, each parameter is written as a literal built from its bound value, until a new root is set.
 * The helpers at the top turn raw value bytes into text that ZevoQL reads with the right type.
 * What cannot be written is reported by an exception, not by partial text.
 */
#include "zevo/SQLizer/DravoSQLizer.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IParameterSource.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include "zevo/SQLizer/DravoAETreeAnalyzer.h"
#include "zevo/SQLizer/SQLizerPropertyManager.h"
#include "zevo/SQLizer/SQLizerQueryScope.h"
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Korva
{
namespace Dravo
{
using namespace SQLEngine;
using namespace SQLizer;
using Support::korva_wstring;

const char* const DRAVO_JOIN_STR = "JOIN";
// Counts the same rows as COUNT(*), because the constant 1 is never null.
const char* const DRAVO_COUNT_STAR_AGGR_FUNCTION = "COUNT(1)";
const char* const DRAVO_LIMIT_STR = "LIMIT";
const char* const HQL_KEYWORD_CAST = "CAST";

namespace
{
const char* const DRAVO_SQLIZER_SOURCE = "SQLizer/DravoSQLizer";
const char* const DRAVO_CONCAT_FUNCTION_NAME = "CONCAT";
const char* const TRANSFORMED_ZEVOQL_LABEL = "Transformed ZevoQL";

// For errors with no more specific state than ODBC's general HY000; the parameter errors that have
// one (22003, 22018, HYC00) are thrown where they arise. The key selects the message and in_params
// fills it. Being noreturn, it lets callers go on without a return of their own.
[[noreturn]] void ThrowSqlizerDravoError(const char* in_key, const std::vector<korva_wstring>& in_params)
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID, korva_wstring(in_key), in_params,
                                  -1, -1);
}

bool IsSysEnvTableForSqlizer(AETable* in_table)
{
    korva_wstring schema;
    korva_wstring table;
    in_table->GetTable()->GetSchemaName(schema);
    in_table->GetTable()->GetTableName(table);
    return schema.IsEqualAscii(SYS_ENV_SCHEMA, false) && table.IsEqualAscii(SYS_ENV_TABLE, false);
}

// A fixed-size value out of a parameter's bytes; a shorter buffer is a misuse of the source.
template <typename T> T ReadParameterValueForSqlizer(const void* in_data, korva_uint32 in_length)
{
    if (in_length < sizeof(T))
    {
        PSThrow::InvalidOperation("DravoSQLizer::HandleParameter", DRAVO_SQLIZER_SOURCE, __LINE__);
    }
    T value;
    // Copied rather than read through a cast pointer, because the bytes need not be aligned for T.
    // A longer buffer is accepted, and the bytes beyond sizeof(T) are ignored.
    std::memcpy(&value, in_data, sizeof(T));
    return value;
}

// The shortest text that reads back as the same value, always with an exponent: without one
// ZevoQL reads 2 as an INT and 2.5 as a DECIMAL, and computes with them as such. Locale-independent.
std::string FormatFloatingForSqlizer(double in_value)
{
    char buffer[64];
    // The shortest form of a double fits well within 64 characters, so the error code needs no
    // test. to_chars writes no terminator, hence the string built from the pointer range. The
    // value must be finite: the callers refuse infinity and NaN first, since their text would get
    // an exponent as well.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), in_value);
    std::string text(buffer, result.ptr);
    // 2 becomes "2E0" and 2.5 becomes "2.5E0", while 1e+30 already has its exponent and is left
    // alone.
    if (std::string::npos == text.find('e'))
    {
        text += "E0";
    }
    return text;
}

// A fixed-size value of a class type, read in place; a shorter buffer is a misuse of the source.
template <typename T> const T& ParameterObjectForSqlizer(const void* in_data, korva_uint32 in_length)
{
    if (in_length < sizeof(T))
    {
        PSThrow::InvalidOperation("DravoSQLizer::HandleParameter", DRAVO_SQLIZER_SOURCE, __LINE__);
    }
    // The reference points into the source's own buffer, so it is valid only as long as that
    // buffer is; the callers turn it into text at once. Unlike the copying reader above, this
    // needs a real T object at that address.
    return *static_cast<const T*>(in_data);
}

// Date and time text with all nine fraction digits, then without the zeros that end it (and
// without the point when nothing is left): every digit the value has, none it has not.
std::string TrimFractionForSqlizer(std::string in_text)
{
    const size_t point = in_text.rfind('.');
    if (point == std::string::npos)
    {
        return in_text;
    }
    size_t end = in_text.size();
    // Stops at the point, so zeros that belong to the seconds are never cut: "12:30:00.120000000"
    // gives "12:30:00.12", and "12:30:00.000000000" gives "12:30:00".
    while (end > point + 1 && in_text[end - 1] == '0')
    {
        --end;
    }
    in_text.resize((end == point + 1) ? point : end);
    return in_text;
}

// The ODBC name of a C type code (SQL_C_GUID included), or the code as decimal text.
korva_wstring CTypeNameForSqlizer(korva_int16 in_cType)
{
    const Support::TypeConversionInfo& info = Support::TypeConversionInfo::s_instance;
    // Must come before the table lookup. ODBC's C type codes can be negative, so the table is
    // indexed by the code plus an offset, which holds only for supported codes.
    if (info.IsSupportedCType(in_cType))
    {
        return info.GetStringForTDWType(
            info.m_cTypeToTDW[in_cType + Support::TypeConversionInfo::TYPE_CODE_OFFSET]);
    }
    return Support::SingletonWrapperT<Support::SqlCDataTypeUtilities>::s_instance->GetStringForCType(
        in_cType);
}

// Bytes as upper-case hexadecimal digits.
std::string HexForSqlizer(const void* in_data, korva_uint32 in_length)
{
    static const char* const DIGITS = "0123456789ABCDEF";
    // Read as unsigned, because a negative char would give a negative index into the digits. The
    // high half of each byte comes first, so the byte 10 is written as "0A".
    const unsigned char* bytes = static_cast<const unsigned char*>(in_data);
    std::string text;
    text.reserve(static_cast<size_t>(in_length) * 2);
    for (korva_uint32 i = 0; i < in_length; ++i)
    {
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 0x0F];
    }
    return text;
}

// A decimal as a typed literal: ZevoQL reads a bare number as an INT, a BIGINT or a DOUBLE, which
// would cut or round a value beyond 64 bits or 15 digits. The type is the declared precision, or
// the value's own when it needs more, and the value's scale; Zevo's decimals stop at 38 digits.
std::string DecimalLiteralForSqlizer(const std::string& in_text, korva_int16 in_declaredPrecision,
                                     korva_uint16 in_number)
{
    // The digits are counted from the text itself. A sign is passed over, since it takes no
    // precision.
    const size_t point = in_text.find('.');
    const size_t fraction = (std::string::npos == point) ? 0 : in_text.size() - point - 1;
    size_t digits = 0;
    bool isLeading = true;
    for (const char c : in_text)
    {
        // Zeros before the first significant digit of the whole part take no precision.
        if (('0' <= c) && (c <= '9') && !(isLeading && ('0' == c)))
        {
            ++digits;
            isLeading = false;
        }
        else if ('.' == c)
        {
            isLeading = false;
        }
    }
    // "123.45" has 5 digits and 2 after the point, so 3 whole digits and a need of 5. "0.05"
    // counts 2 digits, both in the fraction, so it has no whole part and needs 2. "0" counts none
    // and is raised to 1, because a decimal needs at least one digit.
    const size_t whole = (digits > fraction) ? digits - fraction : 0;
    const size_t needed = std::max<size_t>(whole + fraction, 1);
    // A value that needs more digits than the type can hold is refused with 22003 (numeric value
    // out of range) instead of being rounded without notice.
    if (needed > static_cast<size_t>(DRAVO_DECIMAL_PRECISION))
    {
        throw Support::ErrorException(
            Support::DIAG_22003, DRAVO_COMPONENT_ID, korva_wstring("DravoDecimalParameterTooLong"),
            {korva_wstring(std::to_string(in_number)), korva_wstring(std::to_string(needed)),
             korva_wstring(std::to_string(DRAVO_DECIMAL_PRECISION))},
            -1, -1);
    }
    // A precision of zero or less counts as not declared.
    const size_t declared = (in_declaredPrecision > 0) ? static_cast<size_t>(in_declaredPrecision) : 0;
    // For "123.45", a declared precision of 10 gives DECIMAL(10,2), while a declared 3 is too
    // small and gives DECIMAL(5,2). A declared precision above the limit is lowered to it, which
    // loses nothing because the need was checked above.
    const size_t precision =
        std::min(std::max(needed, declared), static_cast<size_t>(DRAVO_DECIMAL_PRECISION));
    return std::string(HQL_KEYWORD_CAST) + "('" + in_text + "' AS DECIMAL(" + std::to_string(precision) +
           "," + std::to_string(fraction) + "))";
}

// to_string has no overload for the one-byte types, so they are promoted to int and come out as a
// number, not as a character.
template <typename T> std::string IntegerTextForSqlizer(const void* in_data, korva_uint32 in_length)
{
    return std::to_string(ReadParameterValueForSqlizer<T>(in_data, in_length));
}

// The first child of in_node that is a non-terminal of the given kind; null when there is none.
SQLEngine::PSParseNode* FirstNonTerminalChildForSqlizer(SQLEngine::PSParseNode* in_node,
                                                        SQLEngine::PSNonTerminalType in_type,
                                                        korva_uint32* out_count)
{
    SQLEngine::PSParseNode* first = nullptr;
    korva_uint32 count = 0;
    // The loop does not stop at the first match, because the caller may want the number of
    // matches. The data type is tested before the non-terminal type is asked for, and null
    // children are skipped.
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        SQLEngine::PSParseNode* child = in_node->GetChild(i);
        if ((nullptr != child) && (SQLEngine::PS_DT_NON_TERMINAL == child->GetDataType()) &&
            (in_type == child->GetNonTerminalType()))
        {
            if (nullptr == first)
            {
                first = child;
            }
            ++count;
        }
    }
    if (nullptr != out_count)
    {
        *out_count = count;
    }
    return first;
}
} // namespace

// The metadata cache is kept by address and must outlive this object. The parse tree may be null;
// the select list is then never shortened to a star.
DravoSQLizer::DravoSQLizer(AENode* in_root, Support::AutoPtr<PSRootParseNode> in_parseTree,
                           Support::ILogger* in_log, DravoMetadataCache& in_metadataCache)
    : SQLizerBase(in_root, Support::AutoPtr<SQLizerAETreeAnalyzer>(new DravoAETreeAnalyzer()), in_log),
      m_parseTree(in_parseTree), m_metadataCache(&in_metadataCache)
{
    m_propertyManager->RemoveGlobalProperty(SQLIZER_PROP_TABLE_CORR_NAME_AS);
    m_propertyManager->RemoveGlobalProperty(SQLIZER_PROP_SUBQUERY_CORR_NAME_AS);
    m_propertyManager->SetGlobalProperty(SQLIZER_PROP_GENERATE_TABLE_CORR_NAMES);
    m_propertyManager->SetGlobalProperty(SQLIZER_PROP_GENERATE_COLUMN_ALIASES);
    m_propertyManager->SetGlobalProperty(SQLIZER_PROP_SHARE_LINKED_COLUMN_ALIASES);
    // Column aliases can be named in these three places only. GenerateTopLevelSelectList depends
    // on this: it keeps the aliased list when the query has an ORDER BY or a HAVING.
    m_queryScopeManager->SetColumnAliasVisibility(Support::AutoPtr<std::set<SQLizerState>>(
        new std::set<SQLizerState>{SQLIZER_STATE_ROW_LIMIT, SQLIZER_STATE_ORDER_BY, SQLIZER_STATE_HAVING}));
}

DravoSQLizer::~DravoSQLizer() {}

void DravoSQLizer::Generate(std::string& out_text)
{
    // Found on the tree before any text is written, so that a query on the environment table
    // is recognised even when its text cannot be generated.
    FindSysEnvTable();
    // Built in a local string, so out_text keeps its old content when generation throws.
    std::string text;
    SQLizerBase::Generate(text);
    if (nullptr != m_log)
    {
        // Parameter values may be confidential: they are logged only at TRACE.
        const Support::LogLevel level = m_isParameterMode ? Support::LOG_TRACE : Support::LOG_INFO;
        if (m_log->GetLogLevel() >= level)
        {
            DravoUtils::LogLongString(m_log, "", "", TRANSFORMED_ZEVOQL_LABEL, text, level, ' ', false);
        }
    }
    out_text = text;
}

// Stops at the first match, and returns at once when the flag is already set or there is no tree.
void DravoSQLizer::FindSysEnvTable()
{
    if (m_isSysEnvTableQuery || (nullptr == GetRoot()))
    {
        return;
    }
    AETreeWalker walker(GetRoot());
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if ((AE_NT_TABLE == node->GetNodeType()) && IsSysEnvTableForSqlizer(static_cast<AETable*>(node)))
        {
            m_isSysEnvTableQuery = true;
            return;
        }
    }
}

// The vector is kept by pointer, not copied, so it and its sources must live until generation is
// done. The source of parameter n is element n - 1. Passing null still turns parameter mode on,
// and the first parameter met then throws.
void DravoSQLizer::SetParamSources(std::vector<DSI::IParameterSource*>* in_sources)
{
    m_paramSources = in_sources;
    m_isParameterMode = true;
}

// Ends parameter mode, so for a new tree SetParamSources has to be called after this, not before.
// Otherwise the parameters go to the base class's handling.
void DravoSQLizer::SetRootNode(AENode* in_root)
{
    SetRoot(in_root);
    m_isParameterMode = false;
}

void DravoSQLizer::HandleTable(AETable* in_node, std::string& io_text)
{
    // Also catches a table that is first met while the text is being generated; the names are not
    // compared again once the flag is set.
    if (!m_isSysEnvTableQuery && IsSysEnvTableForSqlizer(in_node))
    {
        m_isSysEnvTableQuery = true;
    }
    SQLizerBase::HandleTable(in_node, io_text);
}

void DravoSQLizer::RectifyBaseTableName(const std::string& in_schema, std::string& io_table)
{
    // The table name is replaced in place, while the schema serves only the lookup.
    m_metadataCache->ConverToZevoTableName(in_schema, io_table);
}

void DravoSQLizer::QuoteIdentifier(std::string& io_text)
{
    io_text = DravoUtils::QuoteIdentifier(io_text);
}

void DravoSQLizer::GenerateJoinOperator(AEJoinType in_type, std::string& io_text)
{
    // Only the inner join has its own spelling here; the other join types keep the base class's.
    if (AE_INNER_JOIN == in_type)
    {
        io_text = DRAVO_JOIN_STR;
        return;
    }
    SQLizerBase::GenerateJoinOperator(in_type, io_text);
}

// A cross join is written as a JOIN without a condition. The blank at the end keeps it apart from
// whatever the caller writes next.
void DravoSQLizer::HandleCrossJoin(AECrossJoin* in_node, std::string& io_text)
{
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), DRAVO_JOIN_STR, io_text);
    io_text += " ";
}

void DravoSQLizer::HandleCountStarAggrFunction(AECountStarAggrFunction* in_node, std::string& io_text)
{
    io_text = DRAVO_COUNT_STAR_AGGR_FUNCTION;
}

void DravoSQLizer::GenerateSetQuantifier(SESetQuantifier in_quantifier, std::string& io_text)
{
    // Nothing is written for ALL, because a select list or an aggregate without a quantifier
    // already keeps duplicates.
    if (SE_SET_QUANTIFIER_ALL == in_quantifier)
    {
        return;
    }
    SQLizerBase::GenerateSetQuantifier(in_quantifier, io_text);
}

void DravoSQLizer::HandleAdd(AEAdd* in_node, std::string& io_text)
{
    // The engine joins texts with "+" (|| builds the same node); Zevo's "+" would read them as
    // numbers, so a sum of texts is written as CONCAT.
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    // The type of the sum decides, not that of its operands. Visiting the children applies the
    // same rule again, so a sum of three texts, grouped from the left, becomes CONCAT(CONCAT(a,
    // b), c).
    if (type->IsCharacterType() || type->IsWideCharacterType())
    {
        io_text = std::string(DRAVO_CONCAT_FUNCTION_NAME) + "(" + VisitNode(in_node->GetChild(0)) + ", " +
                  VisitNode(in_node->GetChild(1)) + ")";
        return;
    }
    SQLizerBase::HandleAdd(in_node, io_text);
}

void DravoSQLizer::HandleScalarFn(AEScalarFn* in_node, std::string& io_text)
{
    const SEScalarFnID id = in_node->GetScalarFnID();
    AEValueList* arguments = in_node->GetArguments();
    // A call with another number of arguments does not match here and falls through to the base
    // class; the same goes for LENGTH below.
    if ((SE_FN_MOD == id) && (nullptr != arguments) && (2 == arguments->GetChildCount()))
    {
        // The remainder takes the sign of the dividend, as ODBC's MOD does (PMOD would not).
        GenerateBinaryExpr(arguments->GetChild(0), arguments->GetChild(1), "%", io_text);
        // The parentheses keep the remainder together inside a larger expression: MOD(a, b) * c
        // has to become (a % b) * c.
        SurroundWithParen(io_text);
        return;
    }
    if ((SE_FN_LENGTH == id) && (nullptr != arguments) && (1 == arguments->GetChildCount()))
    {
        // ODBC's LENGTH leaves trailing blanks out; Zevo's counts them.
        io_text = "LENGTH(RTRIM(" + VisitNode(arguments->GetChild(0)) + "))";
        return;
    }
    if ((SE_FN_CONVERT != id) && (SE_FN_CAST != id))
    {
        SQLizerBase::HandleScalarFn(in_node, io_text);
        return;
    }
    // The target type is taken from the node's metadata, not from the second argument, and only
    // the first argument is written. The type name carries no length or precision.
    const char* typeName = GetCastTypeName(in_node->GetMetadata()->GetSqlType());
    if (nullptr == typeName)
    {
        ThrowSqlizerDravoError("DravoUnsupportSQLType", {});
    }
    if ((nullptr == arguments) || (0 == arguments->GetChildCount()))
    {
        PSThrow::InvalidOperation("DravoSQLizer::HandleScalarFn", DRAVO_SQLIZER_SOURCE, __LINE__);
    }
    io_text =
        std::string(HQL_KEYWORD_CAST) + "(" + VisitNode(arguments->GetChild(0)) + " AS " + typeName + ")";
}

// Gives null for a type that has no entry, such as SQL_CHAR, SQL_DECIMAL or the date and time
// types; HandleScalarFn turns that into an error instead of writing a cast to some nearby type.
const char* DravoSQLizer::GetCastTypeName(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_BIT:
        return ZEVO_TYPE_NAME_BOOLEAN;
    case SQL_TINYINT:
        return ZEVO_TYPE_NAME_TINYINT;
    case SQL_SMALLINT:
        return ZEVO_TYPE_NAME_SMALLINT;
    case SQL_INTEGER:
        return ZEVO_TYPE_NAME_INT;
    case SQL_BIGINT:
        return ZEVO_TYPE_NAME_BIGINT;
    case SQL_REAL:
        return ZEVO_TYPE_NAME_FLOAT;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        // ODBC's FLOAT is double precision; Zevo's FLOAT is single.
        return ZEVO_TYPE_NAME_DOUBLE;
    case SQL_VARCHAR:
        return ZEVO_TYPE_NAME_STRING;
    default:
        return nullptr;
    }
}

void DravoSQLizer::HandleExcept(AEExcept* in_node, std::string& io_text)
{
    // Zevo has no EXCEPT; the statement goes down the native road instead.
    DefaultHandle(in_node, io_text);
}

void DravoSQLizer::HandleIntersect(AEIntersect* in_node, std::string& io_text)
{
    // INTERSECT takes the same way as EXCEPT above.
    DefaultHandle(in_node, io_text);
}

void DravoSQLizer::HandleLiteral(AELiteral* in_node, std::string& io_text)
{
    const PSLiteralType type = in_node->GetLiteralType();
    // All three kinds become timestamp expressions, so a date or a time is first completed to a
    // full timestamp text.
    if ((PS_LITERAL_DATE == type) || (PS_LITERAL_TIME == type) || (PS_LITERAL_TIMESTAMP == type))
    {
        GenerateTimestampLiteral(GetTimestampLiteralValue(type, in_node->GetLiteralValue().GetAsUTF8()),
                                 io_text);
        return;
    }
    SQLizerBase::HandleLiteral(in_node, io_text);
}

std::string DravoSQLizer::GetTimestampLiteralValue(PSLiteralType in_type, const std::string& in_value)
{
    // The strict parsers refuse anything that is not a date or time, so the text written between
    // the quotes can never end the literal.
    switch (in_type)
    {
    case PS_LITERAL_DATE:
        // The object is built only for the check in its constructor and dropped at once. The line
        // looks idle, but without it the text would reach the literal unchecked.
        Support::TDWDate(in_value, true);
        return in_value + " 00:00:00";
    case PS_LITERAL_TIME:
        Support::TDWTime(in_value, true);
        // A time gets a fixed day in front, so times still compare by their clock part: 12:30:00
        // becomes "1970-01-01 12:30:00".
        return "1970-01-01 " + in_value;
    case PS_LITERAL_TIMESTAMP:
        Support::TDWTimestamp(in_value, true);
        return in_value;
    default:
        PSThrow::InvalidOperation("DravoSQLizer::GetTimestampLiteralValue", DRAVO_SQLIZER_SOURCE, __LINE__);
    }
}

void DravoSQLizer::GenerateTimestampLiteral(const std::string& in_value, std::string& io_text)
{
    AppendTimestampLiteral(in_value, io_text);
}

// Adds to io_text instead of replacing it. The value is put between the quotes without escaping,
// so a caller must have passed it through a strict parser first. The zero offset leaves the clock
// reading as it is, and the function call gives the text the timestamp type.
void DravoSQLizer::AppendTimestampLiteral(const std::string& in_value, std::string& io_text)
{
    io_text += "from_utc_timestamp('" + in_value + "', 'UTC+00:00')";
}

void DravoSQLizer::GenerateTopInternal2(AEValueExpr* in_limit, AEQueryOperation* in_operation,
                                        bool in_isPercent, std::string& io_text)
{
    // LIMIT takes a number of rows, so a percentage cannot be expressed and is refused before any
    // text is written.
    if (in_isPercent)
    {
        ThrowSqlizerDravoError("DravoTopPercentUsed", {});
    }
    // The operation comes first because LIMIT stands at the end of the query it cuts: TOP 5 over a
    // query gives that query's text followed by " LIMIT 5 ".
    GenerateTopQueryOperation(in_operation, io_text);
    io_text += std::string(" ") + DRAVO_LIMIT_STR + " ";
    GenerateRowLimit(in_limit, io_text);
    io_text += " ";
}

void DravoSQLizer::GenerateTopLevelSelectList(AEProject* in_node, std::string& io_text)
{
    // Under DISTINCT the list itself decides which rows are duplicates, so it is written out
    // column by column.
    if (HasAncestorOfType(in_node, AE_NT_DISTINCT) || !CanTurnTopLevelSelectListToStar())
    {
        SQLizerBase::GenerateTopLevelSelectList(in_node, io_text);
        return;
    }
    // ORDER BY and HAVING name select-list items by their aliases, which "*" does not give.
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    // When there is no current scope, neither clause is known and the star is used.
    if ((nullptr != scope) && (scope->HasOrderByClause() || scope->HasHavingClause()))
    {
        SQLizerBase::GenerateTopLevelSelectList(in_node, io_text);
        return;
    }
    io_text += "* ";
}

// Looks at the statement as it was parsed and answers true only for a plain SELECT whose single
// item is a star and whose single table reference holds a table name. Every doubtful shape answers
// false, which costs no more than a longer select list.
bool DravoSQLizer::CanTurnTopLevelSelectListToStar()
{
    try
    {
        if (m_parseTree.IsNull() || (nullptr == m_parseTree->GetRootNode()))
        {
            return false;
        }
        PSParseNode* root = m_parseTree->GetRootNode();
        if ((PS_DT_NON_TERMINAL != root->GetDataType()) ||
            (PS_NT_SELECT_STATEMENT != root->GetNonTerminalType()))
        {
            return false;
        }
        PSParseNode* selectList = FirstNonTerminalChildForSqlizer(root, PS_NT_SELECT_LIST, nullptr);
        PSParseNode* references = FirstNonTerminalChildForSqlizer(root, PS_NT_TABLE_REFERENCE_LIST, nullptr);
        if ((nullptr == selectList) || (nullptr == references))
        {
            return false;
        }
        // "SELECT *, a" has two items, and a star alone would lose the second.
        if (1 != selectList->GetChildCount())
        {
            return false;
        }
        PSParseNode* item = selectList->GetChild(0);
        if ((nullptr == item) || (PS_DT_NON_TERMINAL != item->GetDataType()) ||
            (PS_NT_COLUMN_REFERENCE != item->GetNonTerminalType()))
        {
            return false;
        }
        bool hasStar = false;
        // All children are looked at, because the star flag may stand next to other parts of the
        // reference.
        for (korva_uint32 i = 0; i < item->GetChildCount(); ++i)
        {
            PSParseNode* child = item->GetChild(i);
            if ((nullptr != child) && (PS_DT_FLAG == child->GetDataType()) &&
                (PS_FLAG_STAR == child->GetFlagValue()))
            {
                hasStar = true;
            }
        }
        if (!hasStar)
        {
            return false;
        }
        korva_uint32 referenceCount = 0;
        PSParseNode* reference =
            FirstNonTerminalChildForSqlizer(references, PS_NT_TABLE_REFERENCE, &referenceCount);
        // The count is tested first: a count of 1 means that reference is not null, which the
        // second lookup needs. A reference without a table name directly beneath it answers false.
        return (1 == referenceCount) &&
               (nullptr != FirstNonTerminalChildForSqlizer(reference, PS_NT_TABLE_NAME, nullptr));
    }
    catch (...)
    {
        // The star is only a shorter spelling, so a failure while reading the parse tree falls
        // back to the full list instead of failing the statement.
        return false;
    }
}

bool DravoSQLizer::IsExpandSyntheticQueryScopeSelectList(AENode* in_node)
{
    AENode* parent = in_node->GetParent();
    // Only the direct parent is looked at here. Below DISTINCT the columns have to be listed, for
    // the same reason as in the top-level list.
    if ((nullptr != parent) && (AE_NT_DISTINCT == parent->GetNodeType()))
    {
        return true;
    }
    return SQLizerBase::IsExpandSyntheticQueryScopeSelectList(in_node);
}

void DravoSQLizer::HandleParameter(AEParameter* in_node, std::string& io_text)
{
    if (!m_isParameterMode)
    {
        SQLizerBase::HandleParameter(in_node, io_text);
        return;
    }
    WriteParameterValue(in_node, io_text);
}

void DravoSQLizer::WriteParameterValue(AEParameter* in_node, std::string& io_text)
{
    const korva_uint16 index = in_node->GetIndex();
    // Parameter numbers start at 1. With two sources, number 2 reads element 1 and number 3
    // throws. Zero has to be refused before the subtraction, and the size has to be checked before
    // the element is read.
    if ((nullptr == m_paramSources) || (0 == index) || (m_paramSources->size() < index) ||
        (nullptr == (*m_paramSources)[index - 1]))
    {
        PSThrow::InvalidOperation("DravoSQLizer::HandleParameter", DRAVO_SQLIZER_SOURCE, __LINE__);
    }
    WriteParameterText(*(*m_paramSources)[index - 1], index, io_text);
}

// Works from the source alone, without a tree node; in_number serves only the error messages. The
// SQL type decides how the bytes are read, so the source must deliver them in the layout that goes
// with that type. Each case either writes a complete literal or throws.
void DravoSQLizer::WriteParameterText(DSI::IParameterSource& in_source, korva_uint16 in_number,
                                      std::string& io_text)
{
    DSI::IParameterSource* source = &in_source;
    const korva_uint16 index = in_number;
    const korva_int16 sqlType = source->GetSqlType();
    korva_uint32 length = 0;
    const void* data = source->GetInputData(length);
    // Tested before the type, so a null value is written even for a type that the switch below
    // would refuse.
    if (nullptr == data)
    {
        io_text = "NULL";
        return;
    }
    const bool isUnsigned = source->IsUnsigned();
    switch (sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    {
        const Support::EncodingType encoding = source->GetEncoding();
        // Both branches end in UTF-8: such bytes are checked and copied, and any other encoding is
        // converted.
        std::string utf8;
        if (Support::ENC_UTF8 == encoding)
        {
            // Bytes that are not UTF-8 would go into the request as they are, and the server
            // drops a connection whose request it cannot read.
            if (!DravoUtils::IsValidUTF8(static_cast<const char*>(data), length))
            {
                throw Support::ErrorException(Support::DIAG_22018, DRAVO_COMPONENT_ID,
                                              korva_wstring("DravoInvalidUTF8Parameter"),
                                              {korva_wstring(std::to_string(index))}, -1, -1);
            }
            utf8.assign(static_cast<const char*>(data), length);
        }
        else
        {
            utf8 = korva_wstring(static_cast<const unsigned char*>(data), static_cast<korva_int32>(length),
                                 encoding)
                       .GetAsUTF8();
        }
        io_text = WriteStringLiteral(utf8);
        return;
    }
    // A bit is written as the number in its byte, not as a Boolean word.
    case SQL_BIT:
        io_text = IntegerTextForSqlizer<korva_uint8>(data, length);
        return;
    // The same bytes mean different numbers depending on the sign: the byte 255 is written as 255
    // when unsigned and as -1 when signed. The wider integers below follow the same pattern.
    case SQL_TINYINT:
        io_text = isUnsigned ? IntegerTextForSqlizer<korva_uint8>(data, length)
                             : IntegerTextForSqlizer<korva_int8>(data, length);
        return;
    case SQL_SMALLINT:
        io_text = isUnsigned ? IntegerTextForSqlizer<korva_uint16>(data, length)
                             : IntegerTextForSqlizer<korva_int16>(data, length);
        return;
    case SQL_INTEGER:
        io_text = isUnsigned ? IntegerTextForSqlizer<korva_uint32>(data, length)
                             : IntegerTextForSqlizer<korva_int32>(data, length);
        return;
    case SQL_BIGINT:
        io_text = isUnsigned ? IntegerTextForSqlizer<korva_uint64>(data, length)
                             : IntegerTextForSqlizer<korva_int64>(data, length);
        return;
    case SQL_REAL:
    {
        const float value = ReadParameterValueForSqlizer<float>(data, length);
        // There is no numeric literal for infinity or NaN, and the formatter would add an exponent
        // to their names, so they are refused here. A float 0.1 that passes is written as
        // "0.10000000149011612E0", the double nearest to what the float really holds.
        if (!std::isfinite(value))
        {
            ThrowSqlizerDravoError("DravoNonFiniteParameter", {korva_wstring(std::to_string(index))});
        }
        // The float's exact value: the server reads the literal as a double, and the shortest
        // float text (3.4028235e+38) can be beyond the float range there.
        io_text = FormatFloatingForSqlizer(static_cast<double>(value));
        return;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    {
        // Already a double, so its shortest text is exact enough: 0.1 is written as "0.1E0".
        const double value = ReadParameterValueForSqlizer<double>(data, length);
        if (!std::isfinite(value))
        {
            ThrowSqlizerDravoError("DravoNonFiniteParameter", {korva_wstring(std::to_string(index))});
        }
        io_text = FormatFloatingForSqlizer(value);
        return;
    }
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // The declared precision is only a lower bound for the literal's type, and the scale
        // follows from the digits of the value.
        io_text = DecimalLiteralForSqlizer(
            ParameterObjectForSqlizer<Support::TDWExactNumericType>(data, length).ToString(),
            source->GetPrecision(), index);
        return;
    // Each date and time type has two codes, one from ODBC 3 and an older one from ODBC 2; both
    // carry the same value class here.
    case SQL_TYPE_DATE:
    case SQL_DATE:
    {
        // Written as a date literal is: the strict parser makes sure nothing but a date lands
        // between the quotes.
        const std::string value = ParameterObjectForSqlizer<Support::TDWDate>(data, length).ToString();
        Support::TDWDate(value, true);
        AppendTimestampLiteral(value + " 00:00:00", io_text);
        return;
    }
    case SQL_TYPE_TIME:
    case SQL_TIME:
    {
        // The zeros are trimmed before the check, so the parser sees exactly the text that is
        // written.
        const std::string value =
            TrimFractionForSqlizer(ParameterObjectForSqlizer<Support::TDWTime>(data, length).ToString(9));
        Support::TDWTime(value, true);
        // The fixed day must be the one GetTimestampLiteralValue uses, or a time parameter would
        // never equal the same time written as a literal.
        AppendTimestampLiteral("1970-01-01 " + value, io_text);
        return;
    }
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
    {
        const std::string value = TrimFractionForSqlizer(
            ParameterObjectForSqlizer<Support::TDWTimestamp>(data, length).ToString(9));
        Support::TDWTimestamp(value, true);
        // A timestamp already has its day and needs nothing in front.
        AppendTimestampLiteral(value, io_text);
        return;
    }
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        // ZevoQL has no binary literal; the bytes travel as hexadecimal text that unhex turns
        // back into a binary value.
        io_text = "unhex('" + HexForSqlizer(data, length) + "')";
        return;
    // Types without a case, such as SQL_GUID, end here with HYC00 (optional feature not
    // implemented). The message gives the parameter's number and both its SQL and C types, so the
    // binding at fault can be found.
    default:
        throw Support::ErrorException(
            Support::DIAG_HYC00, DRAVO_COMPONENT_ID, korva_wstring("DravoParameterTypeNotWritable"),
            {korva_wstring(std::to_string(index)),
             Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
                 sqlType),
             CTypeNameForSqlizer(source->GetCType())},
            -1, -1);
    }
}
} // namespace Dravo
} // namespace Korva
