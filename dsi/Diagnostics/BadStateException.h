// A callback made in a state that does not allow it.
#ifndef KORVA_DSI_BADSTATEEXCEPTION_H
#define KORVA_DSI_BADSTATEEXCEPTION_H

#include "dsi/Diagnostics/CallbackException.h"

namespace Korva
{
namespace DSI
{
class BadStateException : public CallbackException
{
public:
    using CallbackException::CallbackException;

    ~BadStateException() override;
};
} // namespace DSI
} // namespace Korva

#endif
