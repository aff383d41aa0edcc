// A write to a parameter that takes its default value.
#ifndef KORVA_DSI_WRITETODEFAULTPARAMEXCEPTION_H
#define KORVA_DSI_WRITETODEFAULTPARAMEXCEPTION_H

#include "dsi/CallbackException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
// A type of its own lets a handler catch this case apart from other CallbackExceptions, while a
// handler for the base class still catches it.
class WriteToDefaultParamException : public CallbackException
{
public:
    WriteToDefaultParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                                 const std::vector<Support::korva_wstring>& in_msgParams,
                                 korva_int32 in_rowNumber, korva_int32 in_columnNumber);
    // Same as the constructor above, for a message key that comes without parameters.
    WriteToDefaultParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                                 korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    // The base destructor is virtual, so deleting through a base pointer runs this one too.
    ~WriteToDefaultParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
