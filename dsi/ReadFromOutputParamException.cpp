#include "dsi/ReadFromOutputParamException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

ReadFromOutputParamException::ReadFromOutputParamException(korva_int32 in_componentId,
                                                           const korva_wstring& in_msgKey,
                                                           const std::vector<korva_wstring>& in_msgParams,
                                                           korva_int32 in_rowNumber,
                                                           korva_int32 in_columnNumber)
    : CallbackException(in_componentId, in_msgKey, in_msgParams, in_rowNumber, in_columnNumber)
{
}

ReadFromOutputParamException::ReadFromOutputParamException(korva_int32 in_componentId,
                                                           const korva_wstring& in_msgKey,
                                                           korva_int32 in_rowNumber,
                                                           korva_int32 in_columnNumber)
    : CallbackException(in_componentId, in_msgKey, in_rowNumber, in_columnNumber)
{
}

ReadFromOutputParamException::~ReadFromOutputParamException() {}
} // namespace DSI
} // namespace Korva
