/*
 * Builds the exception for a single data value: the base class takes the state, message key and
 * position under the ODBC component, and only the error-or-warning flag is kept here.
 */
#include "odbc/Exceptions/DataWarningOrError.h"

#include "odbc/ODBCMessageKeys.h"

namespace Korva
{
namespace ODBC
{
DataWarningOrError::DataWarningOrError(bool in_isError, Support::DiagState in_stateKey,
                                       const Support::korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                                       korva_int32 in_columnNumber)
    : ErrorException(in_stateKey, ODBC_COMPONENT_ID, in_msgKey, in_rowNumber, in_columnNumber),
      m_isError(in_isError)
{
}

DataWarningOrError::~DataWarningOrError() {}
} // namespace ODBC
} // namespace Korva
