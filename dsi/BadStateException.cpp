#include "dsi/BadStateException.h"

namespace Korva
{
namespace DSI
{
BadStateException::~BadStateException() {}
} // namespace DSI
} // namespace Korva
