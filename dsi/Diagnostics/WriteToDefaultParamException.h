// A write to a parameter that takes its default value.
#ifndef KORVA_DSI_WRITETODEFAULTPARAMEXCEPTION_H
#define KORVA_DSI_WRITETODEFAULTPARAMEXCEPTION_H

#include "dsi/Diagnostics/CallbackException.h"

namespace Korva
{
namespace DSI
{
class WriteToDefaultParamException : public CallbackException
{
public:
    using CallbackException::CallbackException;

    ~WriteToDefaultParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
