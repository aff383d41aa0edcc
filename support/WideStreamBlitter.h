// Stream "conversion" between equal encodings: a plain byte copy.
#ifndef KORVA_SUPPORT_WIDESTREAMBLITTER_H
#define KORVA_SUPPORT_WIDESTREAMBLITTER_H

#include "support/AbstractWideStreamConverter.h"

namespace Korva
{
namespace Support
{
class WideStreamBlitter : public AbstractWideStreamConverter
{
public:
    WideStreamBlitter(EncodingType in_encoding, bool in_isTerminated);
    ~WideStreamBlitter() override;

protected:
    void DoConvert() override;

    // Copies into the room less one code unit and terminates; does not look at code-point
    // boundaries.
    void DoConvertWithNul() override;

private:
    // Copies up to in_room bytes of the source and updates the flags.
    void CopyInto(korva_int32 in_room);
};
} // namespace Support
} // namespace Korva

#endif
