#include "dsi/Diagnostics/BadStateException.h"

namespace Korva
{
namespace DSI
{
BadStateException::~BadStateException() {}
} // namespace DSI
} // namespace Korva
