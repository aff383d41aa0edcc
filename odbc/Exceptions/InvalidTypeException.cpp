#include "odbc/Exceptions/InvalidTypeException.h"

namespace Korva
{
namespace ODBC
{
InvalidTypeException::InvalidTypeException(const Support::korva_wstring& in_msgKey)
    : ODBCInternalException(in_msgKey)
{
}

InvalidTypeException::InvalidTypeException(const Support::korva_wstring& in_msgKey,
                                           const std::vector<Support::korva_wstring>& in_msgParams)
    : ODBCInternalException(in_msgKey, in_msgParams)
{
}

InvalidTypeException::~InvalidTypeException() {}
} // namespace ODBC
} // namespace Korva
