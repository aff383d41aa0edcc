#include "dsi/Diagnostics/BadColumnException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

BadColumnException::BadColumnException(const korva_wstring& in_msgKey,
                                       const std::vector<korva_wstring>& in_msgParams,
                                       korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : DSIException(in_msgKey, in_msgParams, in_rowNumber, in_columnNumber)
{
}

BadColumnException::BadColumnException(const korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                                       korva_int32 in_columnNumber)
    : DSIException(in_msgKey, in_rowNumber, in_columnNumber)
{
}

BadColumnException::~BadColumnException() {}
} // namespace DSI
} // namespace Korva
