#include "odbc/Exceptions/ODBCInternalException.h"

#include "odbc/ODBCMessageKeys.h"

namespace Korva
{
namespace ODBC
{
ODBCInternalException::ODBCInternalException(const Support::korva_wstring& in_msgKey)
    : ErrorException(Support::DIAG_HY000, ODBC_COMPONENT_ID, in_msgKey, -1, -1)
{
}

ODBCInternalException::ODBCInternalException(const Support::korva_wstring& in_msgKey,
                                             const std::vector<Support::korva_wstring>& in_msgParams)
    : ErrorException(Support::DIAG_HY000, ODBC_COMPONENT_ID, in_msgKey, in_msgParams, -1, -1)
{
}

ODBCInternalException::~ODBCInternalException() {}
} // namespace ODBC
} // namespace Korva
