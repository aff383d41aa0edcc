#include "dsi/Diagnostics/NoDataInputParamException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

NoDataInputParamException::NoDataInputParamException(korva_int32 in_componentId,
                                                     const korva_wstring& in_msgKey,
                                                     const std::vector<korva_wstring>& in_msgParams)
    : CallbackException(in_componentId, in_msgKey, in_msgParams, -1, -1)
{
}

NoDataInputParamException::NoDataInputParamException(korva_int32 in_componentId,
                                                     const korva_wstring& in_msgKey)
    : CallbackException(in_componentId, in_msgKey, -1, -1)
{
}

NoDataInputParamException::~NoDataInputParamException() {}
} // namespace DSI
} // namespace Korva
