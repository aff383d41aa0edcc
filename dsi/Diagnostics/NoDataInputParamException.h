// A read of an input parameter whose value is pushed or defaulted, so it has none here.
#ifndef KORVA_DSI_NODATAINPUTPARAMEXCEPTION_H
#define KORVA_DSI_NODATAINPUTPARAMEXCEPTION_H

#include "dsi/Diagnostics/CallbackException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class NoDataInputParamException : public CallbackException
{
public:
    // Row and column -1.
    NoDataInputParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                              const std::vector<Support::korva_wstring>& in_msgParams);
    NoDataInputParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey);

    ~NoDataInputParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
