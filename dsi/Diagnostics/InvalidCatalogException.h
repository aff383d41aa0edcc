// A current catalog the connection refuses (3D000).
#ifndef KORVA_DSI_INVALIDCATALOGEXCEPTION_H
#define KORVA_DSI_INVALIDCATALOGEXCEPTION_H

#include "dsi/Diagnostics/FixedStateException.h"

namespace Korva
{
namespace DSI
{
class InvalidCatalogException : public FixedStateException<Support::DIAG_3D000>
{
public:
    using FixedStateException::FixedStateException;

    ~InvalidCatalogException() override;
};
} // namespace DSI
} // namespace Korva

#endif
