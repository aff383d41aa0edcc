#include "dsi/Diagnostics/OperationCanceledException.h"

namespace Korva
{
namespace DSI
{
OperationCanceledException::~OperationCanceledException() {}
} // namespace DSI
} // namespace Korva
