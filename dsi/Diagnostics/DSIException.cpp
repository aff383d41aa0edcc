#include "dsi/Diagnostics/DSIException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

DSIException::DSIException(DiagState in_stateKey, const korva_wstring& in_msgKey,
                           const std::vector<korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                           korva_int32 in_columnNumber)
    : ErrorException(in_stateKey, DSI_COMPONENT_ID, in_msgKey, in_msgParams, in_rowNumber, in_columnNumber)
{
}

DSIException::DSIException(const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams,
                           korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : ErrorException(Support::DIAG_HY000, DSI_COMPONENT_ID, in_msgKey, in_msgParams, in_rowNumber,
                     in_columnNumber)
{
}

DSIException::DSIException(DiagState in_stateKey, const korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                           korva_int32 in_columnNumber)
    : ErrorException(in_stateKey, DSI_COMPONENT_ID, in_msgKey, in_rowNumber, in_columnNumber)
{
}

DSIException::DSIException(const korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                           korva_int32 in_columnNumber)
    : ErrorException(Support::DIAG_HY000, DSI_COMPONENT_ID, in_msgKey, in_rowNumber, in_columnNumber)
{
}

DSIException::DSIException(bool in_isPreformatted, const korva_wstring& in_msgText,
                           korva_int32 in_nativeErrorCode, korva_int32 in_rowNumber,
                           korva_int32 in_columnNumber)
    : ErrorException(in_isPreformatted, Support::DIAG_HY000, in_nativeErrorCode, in_msgText, in_rowNumber,
                     in_columnNumber)
{
}

DSIException::~DSIException() {}
} // namespace DSI
} // namespace Korva
