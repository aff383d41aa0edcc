// A type code that an operation does not accept; the calls that catch it re-raise it with the SQLSTATE that
// suits them (HY003, HY021).
#ifndef KORVA_ODBC_INVALIDTYPEEXCEPTION_H
#define KORVA_ODBC_INVALIDTYPEEXCEPTION_H

#include "odbc/Exceptions/ODBCInternalException.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class InvalidTypeException : public ODBCInternalException
{
public:
    // DiagState 63 (HY000), the ODBC component, row and column -1.
    explicit InvalidTypeException(const Support::korva_wstring& in_msgKey);

    InvalidTypeException(const Support::korva_wstring& in_msgKey,
                         const std::vector<Support::korva_wstring>& in_msgParams);

    ~InvalidTypeException() override;
};
} // namespace ODBC
} // namespace Korva

#endif
