#include "dsi/Diagnostics/ReadFromOutputParamException.h"

namespace Korva
{
namespace DSI
{
ReadFromOutputParamException::~ReadFromOutputParamException() {}
} // namespace DSI
} // namespace Korva
