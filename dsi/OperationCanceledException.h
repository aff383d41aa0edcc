// A statement stopped by a pending cancel (HY008).
#ifndef KORVA_DSI_OPERATIONCANCELEDEXCEPTION_H
#define KORVA_DSI_OPERATIONCANCELEDEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class OperationCanceledException : public Support::ErrorException
{
public:
    // A ready text instead of a key; the bool only selects this form.
    OperationCanceledException(bool in_isPreformatted, korva_int32 in_nativeErrorCode,
                               const Support::korva_wstring& in_msgText);
    OperationCanceledException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                               const std::vector<Support::korva_wstring>& in_msgParams);
    OperationCanceledException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey);

    ~OperationCanceledException() override;
};
} // namespace DSI
} // namespace Korva

#endif
