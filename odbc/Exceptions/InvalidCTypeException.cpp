#include "odbc/Exceptions/InvalidCTypeException.h"

namespace Korva
{
namespace ODBC
{
InvalidCTypeException::InvalidCTypeException(const Support::korva_wstring& in_msgKey)
    : InvalidTypeException(in_msgKey)
{
}

InvalidCTypeException::InvalidCTypeException(const Support::korva_wstring& in_msgKey,
                                             const std::vector<Support::korva_wstring>& in_msgParams)
    : InvalidTypeException(in_msgKey, in_msgParams)
{
}

InvalidCTypeException::~InvalidCTypeException() {}
} // namespace ODBC
} // namespace Korva
