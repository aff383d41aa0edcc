#include "odbc/Exceptions/InvalidSQLTypeException.h"

namespace Korva
{
namespace ODBC
{
InvalidSQLTypeException::InvalidSQLTypeException(const Support::korva_wstring& in_msgKey)
    : InvalidTypeException(in_msgKey)
{
}

InvalidSQLTypeException::InvalidSQLTypeException(const Support::korva_wstring& in_msgKey,
                                                 const std::vector<Support::korva_wstring>& in_msgParams)
    : InvalidTypeException(in_msgKey, in_msgParams)
{
}

InvalidSQLTypeException::~InvalidSQLTypeException() {}
} // namespace ODBC
} // namespace Korva
