#include "dsi/Diagnostics/InvalidCatalogException.h"

namespace Korva
{
namespace DSI
{
InvalidCatalogException::~InvalidCatalogException() {}
} // namespace DSI
} // namespace Korva
