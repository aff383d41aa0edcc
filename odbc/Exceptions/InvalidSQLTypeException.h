// An SQL type that the operation does not accept.
#ifndef KORVA_ODBC_INVALIDSQLTYPEEXCEPTION_H
#define KORVA_ODBC_INVALIDSQLTYPEEXCEPTION_H

#include "odbc/Exceptions/InvalidTypeException.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class InvalidSQLTypeException : public InvalidTypeException
{
public:
    // DiagState 63 (HY000), the ODBC component, row and column -1.
    explicit InvalidSQLTypeException(const Support::korva_wstring& in_msgKey);

    InvalidSQLTypeException(const Support::korva_wstring& in_msgKey,
                            const std::vector<Support::korva_wstring>& in_msgParams);

    ~InvalidSQLTypeException() override;
};
} // namespace ODBC
} // namespace Korva

#endif
