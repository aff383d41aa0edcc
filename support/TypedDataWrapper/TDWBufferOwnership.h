// How a variable-length SQL value holds its bytes.
#ifndef KORVA_SUPPORT_TDWBUFFEROWNERSHIP_H
#define KORVA_SUPPORT_TDWBUFFEROWNERSHIP_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
// Any value other than TDW_BUFFER_OWNED is treated as attached.
enum TDWBufferOwnership : korva_int32
{
    // The value allocates and grows its own buffer.
    TDW_BUFFER_OWNED = 0,
    // The value points into a buffer that its user attaches.
    TDW_BUFFER_ATTACHED = 1
};
} // namespace Support
} // namespace Korva

#endif
