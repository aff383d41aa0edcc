// A schema the data store refuses (3F000).
#ifndef KORVA_DSI_INVALIDSCHEMAEXCEPTION_H
#define KORVA_DSI_INVALIDSCHEMAEXCEPTION_H

#include "dsi/Diagnostics/FixedStateException.h"

namespace Korva
{
namespace DSI
{
class InvalidSchemaException : public FixedStateException<Support::DIAG_3F000>
{
public:
    using FixedStateException::FixedStateException;

    ~InvalidSchemaException() override;
};
} // namespace DSI
} // namespace Korva

#endif
