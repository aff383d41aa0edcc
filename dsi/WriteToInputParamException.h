// A write to an input-only parameter.
#ifndef KORVA_DSI_WRITETOINPUTPARAMEXCEPTION_H
#define KORVA_DSI_WRITETOINPUTPARAMEXCEPTION_H

#include "dsi/CallbackException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
// Catch clauses are tried in order, so a handler for this type must stand before one for
// CallbackException, which would otherwise take it first.
class WriteToInputParamException : public CallbackException
{
public:
    // Takes the parameters that go with the message key; the second constructor leaves them out.
    WriteToInputParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                               const std::vector<Support::korva_wstring>& in_msgParams,
                               korva_int32 in_rowNumber, korva_int32 in_columnNumber);
    WriteToInputParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                               korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    ~WriteToInputParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
