// A statement stopped by a pending cancel (HY008).
#ifndef KORVA_DSI_OPERATIONCANCELEDEXCEPTION_H
#define KORVA_DSI_OPERATIONCANCELEDEXCEPTION_H

#include "dsi/Diagnostics/FixedStateException.h"

namespace Korva
{
namespace DSI
{
class OperationCanceledException : public FixedStateException<Support::DIAG_HY008>
{
public:
    using FixedStateException::FixedStateException;

    ~OperationCanceledException() override;
};
} // namespace DSI
} // namespace Korva

#endif
