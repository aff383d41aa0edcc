/*
 * Turns an error code into the diagnostic state and message key that describe it. Both
 * constructors store the row and column and then call Init, which copies the other two values from
 * the code's row in a constant table. The finished object is a plain description: nothing is
 * thrown here. The semaphore code, for example, builds one from a code and passes it to a
 * SupportException, which it then throws.
 */
#include "support/SupportError.h"

namespace Korva
{
namespace Support
{
// Rows must stand in the order of the enum values, because Init finds a row by position and does
// not compare the code in its first column. A row out of place would give another error's state
// and key without any sign of it. A new code therefore needs its row at the matching position. The
// array size is SI_ERR_COUNT: a surplus row does not compile, but a missing one does, leaving the
// last element zeroed. Several codes may share a state and differ only by key, as the date and
// time format errors do under 22007.
const SupportError::ErrorTableEntry SupportError::s_errorTable[SI_ERR_COUNT] = {
    {SI_ERR_STR_RIGHT_TRUNC, DIAG_01004, "StrRightTrunc"},
    {SI_ERR_FRACTIONAL_TRUNC, DIAG_01S07, "FractionalTrunc"},
    {SI_ERR_RESTRICTED_DATA_TYPE_ATTR_VIOLATION, DIAG_07006, "RestrictedDataTypeAttrViolation"},
    {SI_ERR_INVALID_MULTI_FIELD_INTERVAL_CONVERSION, DIAG_07006, "InvalidMultiFieldIntervalConversion"},
    {SI_ERR_STR_RIGHT_TRUNC_ERR, DIAG_22001, "StrRightTruncErr"},
    {SI_ERR_NUMERIC_VAL_OUT_OF_RANGE, DIAG_22003, "NumericValOutOfRange"},
    {SI_ERR_INVALID_DATETIME_FORMAT, DIAG_22007, "InvalidDatetimeFormat"},
    {SI_ERR_INVALID_DATE_FORMAT, DIAG_22007, "InvalidDateFormat"},
    {SI_ERR_INVALID_TIME_FORMAT, DIAG_22007, "InvalidTimeFormat"},
    {SI_ERR_INVALID_TIMESTAMP_FORMAT, DIAG_22007, "InvalidTimestampFormat"},
    {SI_ERR_INVALID_DATETIME_VALUE, DIAG_22007, "InvalidDatetimeValue"},
    {SI_ERR_INVALID_DATE_VALUE, DIAG_22007, "InvalidDateValue"},
    {SI_ERR_INVALID_TIME_VALUE, DIAG_22007, "InvalidTimeValue"},
    {SI_ERR_INVALID_TIMESTAMP_VALUE, DIAG_22007, "InvalidTimestampValue"},
    {SI_ERR_INVALID_YEAR_MONTH_INTERVAL_VALUE, DIAG_22007, "InvalidYearMonthIntervalValue"},
    {SI_ERR_INVALID_DAY_HOUR_INTERVAL_VALUE, DIAG_22007, "InvalidDayHourIntervalValue"},
    {SI_ERR_INVALID_DAY_MINUTE_INTERVAL_VALUE, DIAG_22007, "InvalidDayMinuteIntervalValue"},
    {SI_ERR_INVALID_DAY_SECOND_INTERVAL_VALUE, DIAG_22007, "InvalidDaySecondIntervalValue"},
    {SI_ERR_INVALID_HOUR_MINUTE_INTERVAL_VALUE, DIAG_22007, "InvalidHourMinuteIntervalValue"},
    {SI_ERR_INVALID_HOUR_SECOND_INTERVAL_VALUE, DIAG_22007, "InvalidHourSecondIntervalValue"},
    {SI_ERR_INVALID_MINUTE_SECOND_INTERVAL_VALUE, DIAG_22007, "InvalidMinuteSecondIntervalValue"},
    {SI_ERR_INVALID_SECOND_INTERVAL_VALUE, DIAG_22007, "InvalidSecondIntervalValue"},
    {SI_ERR_INVALID_SINGLE_FIELD_INTERVAL_VALUE, DIAG_22007, "InvalidSingleFieldIntervalValue"},
    {SI_ERR_INTERVAL_ARITH_OVERFLOW, DIAG_22008, "IntervalArithOverflow"},
    {SI_ERR_DATETIME_FIELD_OVERFLOW, DIAG_22008, "DatetimeFieldOverflow"},
    {SI_ERR_INTERVAL_FIELD_OVERFLOW, DIAG_22015, "IntervalFieldOverflow"},
    {SI_ERR_LEADING_PRECISION_EXCEEDED, DIAG_22015, "LeadingPrecisionExceeded"},
    {SI_ERR_FRACTIONAL_PRECISION_EXCEEDED, DIAG_22015, "FractionalPrecisionExceeded"},
    {SI_ERR_INVALID_CHAR_VAL_FOR_CAST, DIAG_22018, "InvalidCharValForCast"},
    {SI_ERR_INVALID_GUID_VALUE, DIAG_22018, "InvalidGuidValue"},
    {SI_ERR_CONV_INVALID_DATA, DIAG_HY000, "ConvInvalidData"},
    {SI_ERR_CONV_LOGIC_ERROR, DIAG_HY000, "ConvLogicError"},
    {SI_ERR_INVALID_ARGUMENT, DIAG_HY000, "InvalidArgument"},
    {SI_ERR_INVALID_ARGUMENT_PARAM, DIAG_HY000, "InvalidArgumentParam"},
    {SI_ERR_INVALID_OPERATION, DIAG_HY000, "InvalidOperation"},
    {SI_ERR_DATA_CONV_ALGORITHM_ERROR, DIAG_HY000, "DataConvAlgorithmError"},
    {SI_ERR_DATA_CONV_NOT_SUPPORTED, DIAG_HY000, "DataConvNotSupported"},
    {SI_ERR_DATA_CONV_ALGORITHM_NOT_SUPPORTED, DIAG_HY000, "DataConvAlgorithmNotSupported"},
    {SI_ERR_SEMAPHORE_MAX_VALUE, DIAG_HY000, "ErrSemaphoreMaxValue"},
    {SI_ERR_SEMAPHORE_INIT, DIAG_HY000, "ErrSemaphoreInit"},
    {SI_ERR_TDW_TYPE_NOT_FOUND_FOR_C_TYPE, DIAG_HY000, "TDWTypeNotFoundForCType"},
    {SI_ERR_TDW_NUMERIC_ARITHMETIC_ERROR, DIAG_HY000, "TDWNumericArithmeticError"},
    {SI_ERR_TDW_NUMERIC_STRING_ERROR, DIAG_HY000, "TDWNumericStringError"},
    {SI_ERR_TDW_NUMERIC_VALUE_ERROR, DIAG_HY000, "TDWNumericValueError"},
    {SI_ERR_TDW_NUMERIC_OUT_OF_RANGE_ERROR, DIAG_HY000, "TDWNumericOutOfRangeError"},
    {SI_ERR_TDW_TYPE_NOT_FOUND_FOR_SQL_TYPE, DIAG_HY000, "TDWTypeNotFoundForSqlType"},
    {SI_ERR_UNEXPECTED_BUFFER_END, DIAG_HY000, "UnexpectedBufferEnd"},
    {SI_ERR_DETECTED_BUFFER_DESCRIPTOR_LOOP, DIAG_HY000, "DetectedBufferDescriptorLoop"},
    {SI_ERR_CANNOT_GENERATE_HANDLE, DIAG_HY000, "CannotGenerateHandle"},
    {SI_ERR_WARNING_LISTENER_NOT_VALID, DIAG_HY000, "WarningListenerNotValid"},
    {SI_ERR_PREC_LESS_THAN_ZERO, DIAG_HY000, "PrecLessThanZero"},
    {SI_ERR_MAX_PRECISION_EXCEEDED, DIAG_HY000, "MaxPrecisionExceeded"},
    {SI_ERR_SCALE_LESS_THAN_ZERO, DIAG_HY000, "ScaleLessThanZero"},
    {SI_ERR_HANDLE_INSERTION_FAILED, DIAG_HY000, "HandleInsertionFailed"},
    {SI_ERR_SQL_TDW_TYPE_NOT_SUPPORTED, DIAG_HY000, "SQLTDWTypeNotSupported"},
    {SI_ERR_SQL_TYPE_NOT_SUPPORTED, DIAG_HY000, "SQLTypeNotSupported"},
    {SI_ERR_INVALID_PARAM_SQL_DATA_TYPE, DIAG_HY004, "InvalidParamSqlDataType"},
    {SI_ERR_OUT_OF_MEMORY_ERROR, DIAG_HY013, "OutOfMemoryError"},
    {SI_ERR_OUT_OF_MEM_TO_SERIALIZE, DIAG_HY013, "OutOfMemToSerialize"},
};

// Without a position from the caller, row and column are both -1.
SupportError::SupportError(SupportErrorType in_errorType) : m_rowNumber(-1), m_columnNumber(-1)
{
    Init(in_errorType);
}

// The position is stored as given, with no range check, and plays no part in choosing the state or
// key.
SupportError::SupportError(SupportErrorType in_errorType, korva_int32 in_rowNumber,
                           korva_int32 in_columnNumber)
    : m_rowNumber(in_rowNumber), m_columnNumber(in_columnNumber)
{
    Init(in_errorType);
}

// Precondition: in_errorType is below SI_ERR_COUNT. The index is not checked, and SI_ERR_COUNT
// itself already lies one past the last row.
void SupportError::Init(SupportErrorType in_errorType)
{
    // The value itself is the row index.
    const ErrorTableEntry& entry = s_errorTable[in_errorType];
    // The state separates cases that sound alike: SI_ERR_STR_RIGHT_TRUNC yields 01004, in the
    // warning class 01, while SI_ERR_STR_RIGHT_TRUNC_ERR yields 22001, a data error.
    m_diagState = entry.m_diagState;
    // The table keeps its keys as narrow literals, so that it needs no string objects of its own;
    // the wide string is made here, for each error.
    m_msgKey = korva_wstring(entry.m_msgKey);
}

} // namespace Support
} // namespace Korva
