// Stream conversion between two different encodings through ICU, via UTF-16.
#ifndef KORVA_SUPPORT_WIDESTREAMCONVERTER_H
#define KORVA_SUPPORT_WIDESTREAMCONVERTER_H

#include "support/AbstractWideStreamConverter.h"

#include <unicode/ucnv.h>

#include <memory>

namespace Korva
{
namespace Support
{
// Decodes the source into an intermediate UTF-16 buffer and encodes from there into the
// targets. Neither ICU converter is flushed, so a character split between two sources is
// completed from the next one.
class WideStreamConverter : public AbstractWideStreamConverter
{
public:
    // Opens both ICU converters; throws "ICUCreateUConverterErr" when one cannot be opened.
    WideStreamConverter(EncodingType in_sourceEncoding, EncodingType in_targetEncoding, bool in_isTerminated);
    ~WideStreamConverter() override;

    // Also decodes the first part of the source at once.
    void SetSource(const void* in_bytes, korva_int32 in_length) override;

    void ReInitialize() override;

protected:
    // May split a code point between targets: the bytes that did not fit come first in the next.
    void DoConvert() override;

    // Never splits a code point; each target ends with one zero code unit.
    void DoConvertWithNul() override;

private:
    static constexpr korva_int32 INTERMEDIATE_UNITS = 65536;
    static constexpr korva_int32 PARTIAL_CAPACITY = 4;

    // Decodes more source into the intermediate buffer.
    void Refill();

    // Encodes intermediate text, refilling as needed, into the target up to in_limit; true when
    // all source is converted, false when more data waits.
    bool BulkEncode(unsigned char* in_limit);

    // Moves the bytes written from in_from to the position back into the partial buffer.
    void CarryToPartial(unsigned char* in_from);

    // Where the bytes of a code point that did not fit whole, written from in_codePointStart, are
    // cut for the next target: after its whole code units.
    unsigned char* WholeUnitsEnd(unsigned char* in_codePointStart) const;

    UConverter* m_sourceConverter;
    UConverter* m_targetConverter;
    std::unique_ptr<UChar[]> m_intermediate;
    const UChar* m_intermediatePosition;
    const UChar* m_intermediateEnd;
    unsigned char m_partial[PARTIAL_CAPACITY];
    korva_uint8 m_partialCount;
};
} // namespace Support
} // namespace Korva

#endif
