#include "dsi/Diagnostics/WriteToDefaultParamException.h"

namespace Korva
{
namespace DSI
{
WriteToDefaultParamException::~WriteToDefaultParamException() {}
} // namespace DSI
} // namespace Korva
