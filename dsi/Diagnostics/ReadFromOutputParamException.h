// A read of an output-only parameter.
#ifndef KORVA_DSI_READFROMOUTPUTPARAMEXCEPTION_H
#define KORVA_DSI_READFROMOUTPUTPARAMEXCEPTION_H

#include "dsi/Diagnostics/CallbackException.h"

namespace Korva
{
namespace DSI
{
class ReadFromOutputParamException : public CallbackException
{
public:
    using CallbackException::CallbackException;

    ~ReadFromOutputParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
