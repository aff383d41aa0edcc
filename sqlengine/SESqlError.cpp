#include "sqlengine/SESqlError.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using namespace Korva::Support;

const SESqlError::ErrorTableEntry SESqlError::s_errorTable[SE_ERR_COUNT] = {
    {SE_ERR_INVALID_NUMBER_PARAMETERS, DIAG_07002, "InvalidNumberParameters"},
    {SE_ERR_RESTRICTED_DATA_TYPE_VIOLATION, DIAG_07006, "RestrictedDataTypeViolation"},
    {SE_ERR_CONVERT_CONVERSION_NOT_SUPPORTED, DIAG_07006, "ConvertConversionNotSupported"},
    {SE_ERR_CAST_CONVERSION_NOT_SUPPORTED, DIAG_07006, "CastConversionNotSupported"},
    {SE_ERR_INVALID_VALUE_SUB_QUERY, DIAG_21000, "InvalidValueSubQuery"},
    {SE_ERR_INVALID_NUMBER_INSERT_VALUES, DIAG_21S01, "InvalidNumberInsertValues"},
    {SE_ERR_RIGHT_DATA_TRUNCATION, DIAG_22001, "RightDataTruncation"},
    {SE_ERR_MAX_PRECISION_EXCEEDED, DIAG_22003, "MaxPrecisionExceeded"},
    {SE_ERR_SCALAR_FN_DOMAIN_ERROR, DIAG_22003, "ScalarFnDomainError"},
    {SE_ERR_SCALAR_FN_RANGE_ERROR, DIAG_22003, "ScalarFnRangeError"},
    {SE_ERR_SCALAR_FN_YEAR_RANGE_ERROR, DIAG_22003, "ScalarFnYearRangeError"},
    {SE_ERR_DIVISION_BY_ZERO, DIAG_22012, "DivisionByZero"},
    {SE_ERR_LEADING_PRECISION_EXCEEDED, DIAG_22015, "LeadingPrecisionExceeded"},
    {SE_ERR_LEADING_PRECISION_RANGE_ERROR, DIAG_22015, "LeadingPrecisionRangeError"},
    {SE_ERR_FRACTIONAL_PRECISION_RANGE_ERROR, DIAG_22015, "FractionalPrecisionRangeError"},
    {SE_ERR_COMPARE_BINARY_TYPES_NOT_SUPPORTED, DIAG_22018, "CompareBinaryTypesNotSupported"},
    {SE_ERR_INCOMPATIBLE_ARG_TYPE_FOR_SCALAR_FN, DIAG_22018, "IncompatibleArgTypeForScalarFn"},
    {SE_ERR_INCOMPATIBLE_COLLATIONS, DIAG_22018, "IncompatibleCollations"},
    {SE_ERR_INCOMPATIBLE_TYPE_IN_PREDICATE, DIAG_22018, "IncompatibleTypeInPredicate"},
    {SE_ERR_LIKE_PREDICATE_REQUIRES_CHAR_TYPES, DIAG_22018, "LikePredicateRequiresCharTypes"},
    {SE_ERR_INCOMPATIBLE_INSERT_TYPE, DIAG_22018, "IncompatibleInsertType"},
    {SE_ERR_LOB_IN_ORDER_BY_OR_GROUP_BY, DIAG_22018, "LOBInOrderByOrGroupBy"},
    {SE_ERR_SCALAR_FN_LITERAL_CONV_ERROR, DIAG_22018, "ScalarFnLiteralConvError"},
    {SE_ERR_SCALAR_FN_INTEGER_LITERAL_CONV_ERROR, DIAG_22018, "ScalarFnIntegerLiteralConvError"},
    {SE_ERR_AGGR_FN_AND_SUB_QUERY_IN_GROUP_BY, DIAG_42000, "AggrFnAndSubQueryInGroupBy"},
    {SE_ERR_AGGR_FUNCTION_IN_ON, DIAG_42000, "AggrFunctionInOn"},
    {SE_ERR_AGGR_FUNCTION_IN_WHERE, DIAG_42000, "AggrFunctionInWhere"},
    {SE_ERR_AGGR_FUNCTION_NOT_IN_SEL_LIST_OR_HAVING, DIAG_42000, "AggrFunctionNotInSelListOrHaving"},
    {SE_ERR_CORR_SUB_QUERY_NOT_ALLOWED_IN_HAVING, DIAG_42000, "CorrSubQueryNotAllowedInHaving"},
    {SE_ERR_DUPLICATED_COLUMN_NAME, DIAG_42000, "DuplicatedColumnName"},
    {SE_ERR_DUPLICATED_UPDATE_COLUMN_NAME, DIAG_42000, "DuplicatedUpdateColumnName"},
    {SE_ERR_DYN_PARAM_NOT_ALLOWED, DIAG_42000, "DynParamNotAllowed"},
    {SE_ERR_EXPR_IN_GROUP_BY_NOT_ROW_BASED, DIAG_42000, "ExprInGroupByNotRowBased"},
    {SE_ERR_IF_COND_IN_NON_SELECT_LIST, DIAG_42000, "IfCondInNonSelectList"},
    {SE_ERR_INCOMPATIBLE_BINARY_OPERAND_TYPES, DIAG_42000, "IncompatibleBinaryOperandTypes"},
    {SE_ERR_INCOMPATIBLE_UNION_COLUMN_TYPES, DIAG_42000, "IncompatibleUnionColumnTypes"},
    {SE_ERR_INCOMPATIBLE_SET_COLUMN_TYPES, DIAG_42000, "IncompatibleSetColumnTypes"},
    {SE_ERR_INCOMPATIBLE_CASE_RESULT_TYPES, DIAG_42000, "IncompatibleCaseResultTypes"},
    {SE_ERR_INVALID_COLLATION_NAME, DIAG_42000, "InvalidCollationName"},
    {SE_ERR_INVALID_COLUMN_PREFIX, DIAG_42000, "InvalidColumnPrefix"},
    {SE_ERR_INVALID_OPERAND_TYPE_FOR_SET_FN, DIAG_42000, "InvalidOperandTypeForSetFn"},
    {SE_ERR_INVALID_ORDER_BY_EXPRESSION, DIAG_42000, "InvalidOrderByExpression"},
    {SE_ERR_INVALID_ORDER_BY_COLUMN, DIAG_42000, "InvalidOrderByColumn"},
    {SE_ERR_CONSTANT_ORDER_BY_EXPRESSION, DIAG_42000, "ConstantOrderByExpression"},
    {SE_ERR_INVALID_SECOND_ARG_FOR_CONVERT_FN, DIAG_42000, "InvalidSecondArgForConvertFn"},
    {SE_ERR_INVALID_SECOND_ARG_FOR_CAST_FN, DIAG_42000, "InvalidSecondArgForCastFn"},
    {SE_ERR_INVALID_FIRST_ARG_FOR_TS_ADD_FN, DIAG_42000, "InvalidFirstArgForTSAddFn"},
    {SE_ERR_INVALID_FIRST_ARG_FOR_TS_DIFF_FN, DIAG_42000, "InvalidFirstArgForTSDiffFn"},
    {SE_ERR_INVALID_ARG_FOR_SOUND_EX_FN, DIAG_42000, "InvalidArgForSoundExFn"},
    {SE_ERR_INVALID_SCALAR_FN_ARG_COUNT, DIAG_42000, "InvalidScalarFnArgCount"},
    {SE_ERR_INVALID_SCALAR_FN_NAME, DIAG_42000, "InvalidScalarFnName"},
    {SE_ERR_INVALID_ARITHMETIC_OPERAND_TYPE, DIAG_42000, "InvalidArithmeticOperandType"},
    {SE_ERR_INVALID_BINARY_ARITHMETIC_OPERAND_TYPE, DIAG_42000, "InvalidBinaryArithmeticOperandType"},
    {SE_ERR_INVALID_VALUE_IN_VALUE_LIST, DIAG_42000, "InvalidValueInValueList"},
    {SE_ERR_INVALID_VALUE_FOR_TOP_N, DIAG_42000, "InvalidValueForTopN"},
    {SE_ERR_INVALID_VALUE_FOR_TOP_PERCENT, DIAG_42000, "InvalidValueForTopPercent"},
    {SE_ERR_MISSING_GROUP_BY, DIAG_42000, "MissingGroupBy"},
    {SE_ERR_MULTI_COLUMNS_IN_AGGR_FN, DIAG_42000, "MultiColumnsInAggrFn"},
    {SE_ERR_MULTI_EXPRS_IN_SUB_QUERY, DIAG_42000, "MultiExprsInSubQuery"},
    {SE_ERR_NESTED_AGGR_FUNCTION_NOT_ALLOWED, DIAG_42000, "NestedAggrFunctionNotAllowed"},
    {SE_ERR_NO_COLUMN_NAME_SPECIFIED, DIAG_42000, "NoColumnNameSpecified"},
    {SE_ERR_NON_GROUPING_COL_IN_SEL_LIST, DIAG_42000, "NonGroupingColInSelList"},
    {SE_ERR_NON_UNIQUE_COL_REF, DIAG_42000, "NonUniqueColRef"},
    {SE_ERR_ORDER_BY_EXPR_NOT_IN_SELECT_DISTINCT, DIAG_42000, "OrderByExprNotInSelectDistinct"},
    {SE_ERR_ORDER_BY_EXPR_NOT_IN_SELECT_LIST, DIAG_42000, "OrderByExprNotInSelectList"},
    {SE_ERR_ORDER_BY_POSITION_NUMBER_OUT_OF_RANGE, DIAG_42000, "OrderByPositionNumberOutOfRange"},
    {SE_ERR_GROUP_BY_POSITION_NUMBER_OUT_OF_RANGE, DIAG_42000, "GroupByPositionNumberOutOfRange"},
    {SE_ERR_GROUP_BY_POSITION_NUMBER_WITH_STAR, DIAG_42000, "GroupByPositionNumberWithStar"},
    {SE_ERR_ORDER_BY_IN_SUB_QUERY_WITHOUT_TOP, DIAG_42000, "OrderByInSubQueryWithoutTop"},
    {SE_ERR_ROW_CONSTRUCTOR_NOT_SUPPORTED, DIAG_42000, "RowConstructorNotSupported"},
    {SE_ERR_SET_FN_IN_IF_COND, DIAG_42000, "SetFnInIFCond"},
    {SE_ERR_SUB_QUERY_IN_IF_COND, DIAG_42000, "SubQueryInIFCond"},
    {SE_ERR_TABLE_OR_COR_NAME_NOT_UNIQUE, DIAG_42000, "TableOrCorNameNotUnique"},
    {SE_ERR_MAX_BINARY_LITERAL_LEN_EXCEEDED, DIAG_42000, "MaxBinaryLiteralLenExceeded"},
    {SE_ERR_MAX_CHAR_LITERAL_LEN_EXCEEDED, DIAG_42000, "MaxCharLiteralLenExceeded"},
    {SE_ERR_MAX_INDEX_SIZE_EXCEEDED, DIAG_42000, "MaxIndexSizeExceeded"},
    {SE_ERR_MAX_ROW_SIZE_EXCEEDED, DIAG_42000, "MaxRowSizeExceeded"},
    {SE_ERR_MAX_STATEMENT_LEN_EXCEEDED, DIAG_42000, "MaxStatementLenExceeded"},
    {SE_ERR_MAX_CATALOG_NAME_LEN_EXCEEDED, DIAG_42000, "MaxCatalogNameLenExceeded"},
    {SE_ERR_MAX_COLUMN_NAME_LEN_EXCEEDED, DIAG_42000, "MaxColumnNameLenExceeded"},
    {SE_ERR_MAX_COLUMNS_IN_GROUP_BY_EXCEEDED, DIAG_42000, "MaxColumnsInGroupByExceeded"},
    {SE_ERR_MAX_COLUMNS_IN_INDEX_EXCEEDED, DIAG_42000, "MaxColumnsInIndexExceeded"},
    {SE_ERR_MAX_COLUMNS_IN_ORDER_BY_EXCEEDED, DIAG_42000, "MaxColumnsInOrderByExceeded"},
    {SE_ERR_MAX_COLUMNS_IN_SELECT_EXCEEDED, DIAG_42000, "MaxColumnsInSelectExceeded"},
    {SE_ERR_MAX_COLUMNS_IN_TABLE_EXCEEDED, DIAG_42000, "MaxColumnsInTableExceeded"},
    {SE_ERR_MAX_CURSOR_NAME_LEN_EXCEEDED, DIAG_42000, "MaxCursorNameLenExceeded"},
    {SE_ERR_MAX_IDENTIFIER_LEN_EXCEEDED, DIAG_42000, "MaxIdentifierLenExceeded"},
    {SE_ERR_MAX_PROCEDURE_NAME_LEN_EXCEEDED, DIAG_42000, "MaxProcedureNameLenExceeded"},
    {SE_ERR_MAX_SCHEMA_NAME_LEN_EXCEEDED, DIAG_42000, "MaxSchemaNameLenExceeded"},
    {SE_ERR_MAX_TABLE_NAME_LEN_EXCEEDED, DIAG_42000, "MaxTableNameLenExceeded"},
    {SE_ERR_MAX_TABLES_IN_SELECT_EXCEEDED, DIAG_42000, "MaxTablesInSelectExceeded"},
    {SE_ERR_MAX_USER_NAME_LEN_EXCEEDED, DIAG_42000, "MaxUserNameLenExceeded"},
    {SE_ERR_RESERVED_KEYWORD_USED, DIAG_42000, "ReservedKeywordUsed"},
    {SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED, DIAG_42000, "InvalidSqlDataTypeSpecified"},
    {SE_ERR_INVALID_NUMBER_COLUMNS_SET, DIAG_42000, "InvalidNumberColumnsSet"},
    {SE_ERR_INVALID_OP_DRIVER_READ_ONLY, DIAG_42000, "InvalidOpDriverReadOnly"},
    {SE_ERR_DUPLICATE_INSERT_COLUMN, DIAG_42000, "DuplicateInsertColumn"},
    {SE_ERR_TOP_AND_LIMIT, DIAG_42000, "TopAndLimit"},
    {SE_ERR_CORRELATION_SPEC_NON_UNIQUE_COLUMNS, DIAG_42000, "CorrelationSpecNonUniqueColumns"},
    {SE_ERR_CORRELATION_SPEC_INVALID_NUM_COLUMNS, DIAG_42000, "CorrelationSpecInvalidNumColumns"},
    {SE_ERR_TABLE_OR_VIEW_ALREADY_EXISTS, DIAG_42S01, "TableOrViewAlreadyExists"},
    {SE_ERR_TABLE_OR_VIEW_NOT_FOUND, DIAG_42S02, "TableOrViewNotFound"},
    {SE_ERR_INDEX_ALREADY_EXISTS, DIAG_42S11, "IndexAlreadyExists"},
    {SE_ERR_INDEX_NOT_FOUND, DIAG_42S12, "IndexNotFound"},
    {SE_ERR_COLUMN_NOT_FOUND, DIAG_42S22, "ColumnNotFound"},
    {SE_ERR_MULTI_PART_COL_NAME_NOT_BOUND, DIAG_42S22, "MultiPartColNameNotBound"},
    {SE_ERR_STORED_PROCEDURE_NOT_FOUND, DIAG_HY000, "StoredProcedureNotFound"},
    {SE_ERR_DUPLICATE_PARAMETER_INDEX, DIAG_HY000, "DuplicateParameterIndex"},
    {SE_ERR_INVALID_PARAMETER_INDEX, DIAG_HY000, "InvalidParameterIndex"},
    {SE_ERR_INVALID_RETURN_VALUE_INDEX, DIAG_HY000, "InvalidReturnValueIndex"},
    {SE_ERR_INVALID_NUMBER_PROCEDURE_PARAMETERS, DIAG_HY000, "InvalidNumberProcedureParameters"},
    {SE_ERR_INVALID_NUMBER_STORED_PROCEDURE_RESULTS, DIAG_HY000, "InvalidNumberStoredProcedureResults"},
    {SE_ERR_INVALID_DEFAULT_PARAM, DIAG_HY000, "InvalidDefaultParam"},
    {SE_ERR_CANNOT_RETRIEVE_DEFAULT_PARAM, DIAG_HY000, "CannotRetrieveDefaultParam"},
    {SE_ERR_DEFAULT_SPEC_FOR_NON_DEFAULT_PARAM, DIAG_HY000, "DefaultSpecForNonDefaultParam"},
    {SE_ERR_TOP_PERCENT_CANT_COMPUTE_ROW_COUNT, DIAG_HY000, "TopPercentCantComputeRowCount"},
    {SE_ERR_CANT_PUSH_FIXED_LENGTH_DATA_IN_PARTS, DIAG_HY000, "CantPushFixedLengthDataInParts"},
    {SE_ERR_PUSHED_PARAM_DATA_TOO_LARGE, DIAG_HY000, "PushedParamDataTooLarge"},
    {SE_ERR_INVALID_PUSHED_PARAM_CONVERSION, DIAG_HY000, "InvalidPushedParamConversion"},
    {SE_ERR_INVALID_DATA_ENGINE_PROP, DIAG_HY000, "InvalidDataEngineProp"},
    {SE_ERR_CANNOT_CREATE_COLLATOR, DIAG_HY000, "CannotCreateCollator"},
    {SE_ERR_INVALID_NUMBER_TYPE_PARAMETERS, DIAG_HY000, "InvalidNumberTypeParameters"},
    {SE_ERR_INVALID_SQL_DATA_TYPE, DIAG_HY004, "InvalidSqlDataType"},
    {SE_ERR_INVALID_OUTPUT_PARAMETER, DIAG_HY105, "InvalidOutputParameter"},
    {SE_ERR_CATALOG_NOT_SUPPORTED, DIAG_HYC00, "CatalogNotSupported"},
    {SE_ERR_SCHEMA_NOT_SUPPORTED, DIAG_HYC00, "SchemaNotSupported"},
    {SE_ERR_CREATE_INDEX_NOT_SUPPORTED, DIAG_HYC00, "CreateIndexNotSupported"},
    {SE_ERR_CREATE_TABLE_NOT_SUPPORTED, DIAG_HYC00, "CreateTableNotSupported"},
    {SE_ERR_DROP_INDEX_NOT_SUPPORTED, DIAG_HYC00, "DropIndexNotSupported"},
    {SE_ERR_DROP_TABLE_NOT_SUPPORTED, DIAG_HYC00, "DropTableNotSupported"},
    {SE_ERR_TABLE_CONSTRAINT_NOT_SUPPORTED, DIAG_HYC00, "TableConstraintNotSupported"},
    {SE_ERR_FEATURE_NOT_SUPPORTED, DIAG_HYC00, "FeatureNotSupported"},
    {SE_ERR_MAX_PARSE_TREE_DEPTH_EXCEEDED, DIAG_42000, "MaxParseTreeDepthExceeded"},
    {SE_ERR_DUPLICATE_WITH_NAME, DIAG_42000, "DuplicateWithName"},
    {SE_ERR_STATEMENT_NOT_SUPPORTED, DIAG_HYC00, "StatementNotSupported"},
};

SESqlError::SESqlError(SESqlErrorType in_errorType) : SESqlError(in_errorType, -1, -1) {}

SESqlError::SESqlError(SESqlErrorType in_errorType, korva_int32 in_rowNumber, korva_int32 in_colNumber)
    : m_diagState(static_cast<DiagState>(-1)), m_rowNumber(in_rowNumber), m_colNumber(in_colNumber)
{
    Init(in_errorType);
}

void SESqlError::Init(SESqlErrorType in_errorType)
{
    if ((in_errorType < 0) || (in_errorType >= SE_ERR_COUNT))
    {
        throw SEInvalidArgumentException(
            SI_EK_INVALID_ARG,
            {korva_wstring("SESqlError"), NumberConverter::ConvertIntNativeToWString(__LINE__)});
    }
    const ErrorTableEntry& entry = s_errorTable[in_errorType];
    m_diagState = entry.m_diagState;
    m_msgKey = korva_wstring(entry.m_msgKey);
}

} // namespace SQLEngine
} // namespace Korva
