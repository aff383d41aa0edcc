// Ends an ODBC call with SQL_NO_DATA and no diagnostic record; its key is never shown.
#ifndef KORVA_ODBC_NODATAEXCEPTION_H
#define KORVA_ODBC_NODATAEXCEPTION_H

#include "odbc/Exceptions/ODBCInternalException.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class NoDataException : public ODBCInternalException
{
public:
    // DiagState 63 (HY000), the ODBC component, row and column -1.
    explicit NoDataException(const Support::korva_wstring& in_msgKey);

    NoDataException(const Support::korva_wstring& in_msgKey,
                    const std::vector<Support::korva_wstring>& in_msgParams);

    ~NoDataException() override;
};
} // namespace ODBC
} // namespace Korva

#endif
