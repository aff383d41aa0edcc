#include "dsi/Diagnostics/CallbackException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

CallbackException::CallbackException(korva_int32 in_componentId, const korva_wstring& in_msgKey,
                                     const std::vector<korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                                     korva_int32 in_columnNumber)
    : Support::ErrorException(Support::DIAG_HY000, in_componentId, in_msgKey, in_msgParams, in_rowNumber,
                              in_columnNumber)
{
}

CallbackException::CallbackException(korva_int32 in_componentId, const korva_wstring& in_msgKey,
                                     korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : Support::ErrorException(Support::DIAG_HY000, in_componentId, in_msgKey, in_rowNumber, in_columnNumber)
{
}

CallbackException::~CallbackException() {}
} // namespace DSI
} // namespace Korva
