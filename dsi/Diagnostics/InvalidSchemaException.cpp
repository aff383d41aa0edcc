#include "dsi/Diagnostics/InvalidSchemaException.h"

namespace Korva
{
namespace DSI
{
InvalidSchemaException::~InvalidSchemaException() {}
} // namespace DSI
} // namespace Korva
