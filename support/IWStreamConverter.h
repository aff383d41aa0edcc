// Conversion of one text in chunks, from a source buffer into a sequence of target buffers.
#ifndef KORVA_SUPPORT_IWSTREAMCONVERTER_H
#define KORVA_SUPPORT_IWSTREAMCONVERTER_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
// Use: SetSource, then per target buffer SetTarget and Convert while HasTargetDataLeft;
// ReInitialize before starting another text.
class IWStreamConverter
{
public:
    virtual ~IWStreamConverter() {}

    // Sets the bytes to convert; -3 measures zero-terminated source text.
    virtual void SetSource(const void* in_bytes, korva_int32 in_length) = 0;

    // Sets the next buffer to fill; a negative length is refused.
    virtual void SetTarget(void* in_buffer, korva_int32 in_length) = 0;

    // True when the converter was made for these two encodings.
    virtual bool CanConvert(EncodingType in_sourceEncoding, EncodingType in_targetEncoding) = 0;

    // Fills the target; returns the bytes written (terminator not counted), or -1 when all
    // input is converted, room is left and in_finish is false.
    virtual korva_int32 Convert(bool in_finish) = 0;

    // True while converted or unconverted data waits for another target.
    virtual bool HasTargetDataLeft() = 0;

    // Drops pending data so that a new text can start.
    virtual void ReInitialize() = 0;
};
} // namespace Support
} // namespace Korva

#endif
