// The ODBC layer's own failures and internal misuse: a general error (HY000) whose key names
// what went wrong.
#ifndef KORVA_ODBC_ODBCINTERNALEXCEPTION_H
#define KORVA_ODBC_ODBCINTERNALEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class ODBCInternalException : public Support::ErrorException
{
public:
    // DiagState 63 (HY000), the ODBC component, row and column -1.
    explicit ODBCInternalException(const Support::korva_wstring& in_msgKey);

    ODBCInternalException(const Support::korva_wstring& in_msgKey,
                          const std::vector<Support::korva_wstring>& in_msgParams);

    ~ODBCInternalException() override;
};
} // namespace ODBC
} // namespace Korva

#endif
