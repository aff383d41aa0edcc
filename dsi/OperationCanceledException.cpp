#include "dsi/OperationCanceledException.h"

namespace Korva
{
namespace DSI
{
OperationCanceledException::~OperationCanceledException() {}
} // namespace DSI
} // namespace Korva
