#include "dsi/ReadFromOutputParamException.h"

namespace Korva
{
namespace DSI
{
ReadFromOutputParamException::~ReadFromOutputParamException() {}
} // namespace DSI
} // namespace Korva
