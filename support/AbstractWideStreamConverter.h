// Common state and driving loop of the stream converters.
#ifndef KORVA_SUPPORT_ABSTRACTWIDESTREAMCONVERTER_H
#define KORVA_SUPPORT_ABSTRACTWIDESTREAMCONVERTER_H

#include "support/EncodingType.h"
#include "support/IWStreamConverter.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
// Belongs to one caller at a time; no lock.
class AbstractWideStreamConverter : public IWStreamConverter
{
public:
    AbstractWideStreamConverter(EncodingType in_sourceEncoding, EncodingType in_targetEncoding,
                                bool in_isTerminated);
    ~AbstractWideStreamConverter() override;

    AbstractWideStreamConverter(const AbstractWideStreamConverter&) = delete;
    AbstractWideStreamConverter& operator=(const AbstractWideStreamConverter&) = delete;

    void SetSource(const void* in_bytes, korva_int32 in_length) override;

    void SetTarget(void* in_buffer, korva_int32 in_length) override;

    bool CanConvert(EncodingType in_sourceEncoding, EncodingType in_targetEncoding) override;

    korva_int32 Convert(bool in_finish) override;

    bool HasTargetDataLeft() override;

    void ReInitialize() override;

protected:
    // One conversion step into plain (unterminated) targets.
    virtual void DoConvert() = 0;

    // One conversion step into zero-terminated targets.
    virtual void DoConvertWithNul() = 0;

    EncodingType m_sourceEncoding;
    EncodingType m_targetEncoding;
    bool m_isTerminated;
    bool m_isSourceConsumed;
    bool m_isTargetFull;
    bool m_isDataPending;
    const unsigned char* m_sourceStart;
    const unsigned char* m_sourcePosition;
    korva_int32 m_sourceLength;
    unsigned char* m_targetStart;
    unsigned char* m_targetPosition;
    korva_int32 m_targetLength;
    korva_int32 m_bytesWritten;
    korva_uint8 m_targetCodeUnitSize;
    korva_uint8 m_targetBytesPerCodePoint;
};
} // namespace Support
} // namespace Korva

#endif
