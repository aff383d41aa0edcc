#include "dsi/InvalidSchemaException.h"

namespace Korva
{
namespace DSI
{
InvalidSchemaException::~InvalidSchemaException() {}
} // namespace DSI
} // namespace Korva
