// An application (C) type that the operation does not accept.
#ifndef KORVA_ODBC_INVALIDCTYPEEXCEPTION_H
#define KORVA_ODBC_INVALIDCTYPEEXCEPTION_H

#include "odbc/Exceptions/InvalidTypeException.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class InvalidCTypeException : public InvalidTypeException
{
public:
    // DiagState 63 (HY000), the ODBC component, row and column -1.
    explicit InvalidCTypeException(const Support::korva_wstring& in_msgKey);

    InvalidCTypeException(const Support::korva_wstring& in_msgKey,
                          const std::vector<Support::korva_wstring>& in_msgParams);

    ~InvalidCTypeException() override;
};
} // namespace ODBC
} // namespace Korva

#endif
