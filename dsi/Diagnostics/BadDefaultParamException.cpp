#include "dsi/Diagnostics/BadDefaultParamException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

BadDefaultParamException::BadDefaultParamException(const korva_wstring& in_msgKey,
                                                   const std::vector<korva_wstring>& in_msgParams,
                                                   korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : DSIException(in_msgKey, in_msgParams, in_rowNumber, in_columnNumber)
{
}

BadDefaultParamException::BadDefaultParamException(const korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                                                   korva_int32 in_columnNumber)
    : DSIException(in_msgKey, in_rowNumber, in_columnNumber)
{
}

BadDefaultParamException::BadDefaultParamException(bool in_isPreformatted, const korva_wstring& in_msgText,
                                                   korva_int32 in_nativeErrorCode, korva_int32 in_rowNumber,
                                                   korva_int32 in_columnNumber)
    : DSIException(in_isPreformatted, in_msgText, in_nativeErrorCode, in_rowNumber, in_columnNumber)
{
}

BadDefaultParamException::~BadDefaultParamException() {}
} // namespace DSI
} // namespace Korva
