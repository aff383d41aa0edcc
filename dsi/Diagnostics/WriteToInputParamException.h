// A write to an input-only parameter.
#ifndef KORVA_DSI_WRITETOINPUTPARAMEXCEPTION_H
#define KORVA_DSI_WRITETOINPUTPARAMEXCEPTION_H

#include "dsi/Diagnostics/CallbackException.h"

namespace Korva
{
namespace DSI
{
class WriteToInputParamException : public CallbackException
{
public:
    using CallbackException::CallbackException;

    ~WriteToInputParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
