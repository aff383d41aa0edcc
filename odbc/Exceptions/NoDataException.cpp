#include "odbc/Exceptions/NoDataException.h"

namespace Korva
{
namespace ODBC
{
NoDataException::NoDataException(const Support::korva_wstring& in_msgKey) : ODBCInternalException(in_msgKey)
{
}

NoDataException::NoDataException(const Support::korva_wstring& in_msgKey,
                                 const std::vector<Support::korva_wstring>& in_msgParams)
    : ODBCInternalException(in_msgKey, in_msgParams)
{
}

NoDataException::~NoDataException() {}
} // namespace ODBC
} // namespace Korva
