// A callback made in a state that does not allow it.
#ifndef KORVA_DSI_BADSTATEEXCEPTION_H
#define KORVA_DSI_BADSTATEEXCEPTION_H

#include "dsi/CallbackException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class BadStateException : public CallbackException
{
public:
    BadStateException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                      const std::vector<Support::korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                      korva_int32 in_columnNumber);
    BadStateException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                      korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    ~BadStateException() override;
};
} // namespace DSI
} // namespace Korva

#endif
