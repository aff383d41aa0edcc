// An error raised while the data store calls back into the ODBC layer's parameter and descriptor
// objects; always HY000, under the component of the layer that failed.
#ifndef KORVA_DSI_CALLBACKEXCEPTION_H
#define KORVA_DSI_CALLBACKEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class CallbackException : public Support::ErrorException
{
public:
    CallbackException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                      const std::vector<Support::korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                      korva_int32 in_columnNumber);
    CallbackException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                      korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    ~CallbackException() override;
};
} // namespace DSI
} // namespace Korva

#endif
