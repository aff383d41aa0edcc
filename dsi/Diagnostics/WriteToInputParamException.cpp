#include "dsi/Diagnostics/WriteToInputParamException.h"

namespace Korva
{
namespace DSI
{
WriteToInputParamException::~WriteToInputParamException() {}
} // namespace DSI
} // namespace Korva
