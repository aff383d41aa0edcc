/*
 * Raises the arithmetic errors as exceptions: division by zero and an exceeded leading precision
 * go out as SESqlErrorException built from an error code, while a numeric overflow goes out as
 * SESqlEngineException with its diagnostic state and message key.
 */
#include "sqlengine/ETree/Value/ETArithmeticErrors.h"

#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
void ETArithmeticErrors::DivisionByZero()
{
    throw SESqlErrorException(SESqlError(SE_ERR_DIVISION_BY_ZERO));
}

void ETArithmeticErrors::NumericOutOfRange()
{
    throw SESqlEngineException(Support::DIAG_22003, Support::korva_wstring("NumericValOutOfRange"), -1, -1);
}

void ETArithmeticErrors::LeadingPrecisionExceeded(korva_uint32 in_leadingField)
{
    throw SESqlErrorException(SESqlError(SE_ERR_LEADING_PRECISION_EXCEEDED),
                              {Support::NumberConverter::ConvertUInt32ToWString(in_leadingField)});
}

} // namespace SQLEngine
} // namespace Korva
