// The process-wide whole-string converter, with a pool of idle ICU converters per encoding.
#ifndef KORVA_SUPPORT_WIDESTRINGCONVERTER_H
#define KORVA_SUPPORT_WIDESTRINGCONVERTER_H

#include "support/CriticalSection.h"
#include "support/EncodingType.h"
#include "support/IWStringConverter.h"

#include <unicode/ucnv.h>

#include <vector>

namespace Korva
{
namespace Support
{
// Safe from any thread: a pool's lock is held only to take or return a converter, so threads
// convert in parallel with different converters.
class WideStringConverter : public IWStringConverter
{
public:
    WideStringConverter();
    ~WideStringConverter() override;

    WideStringConverter(const WideStringConverter&) = delete;
    WideStringConverter& operator=(const WideStringConverter&) = delete;

    void ConvertToWString(const void* in_bytes, korva_int32 in_length, EncodingType in_encoding,
                          korva_wstring& out_text) override;

    korva_int32 GetLengthAsEncoding(const korva_wstring& in_text, EncodingType in_encoding) override;

    void ConvertFromWString(const korva_wstring& in_text, void* out_buffer, korva_int32 in_capacity,
                            EncodingType in_encoding, bool& out_isTruncated) override;

    korva_int32 GetNulTerminatedStringLength(const void* in_bytes, EncodingType in_encoding) override;

    bool ConvertFromASCIIString(const char* in_text, korva_int32 in_length, void* out_buffer,
                                korva_int32 in_capacity, EncodingType in_encoding) override;

    bool ConvertToASCIIString(const void* in_source, korva_int32 in_sourceLength, EncodingType in_encoding,
                              char* out_buffer, korva_int32 in_capacity) override;

private:
    struct ConverterPool
    {
        std::vector<UConverter*> m_idle;
        CriticalSection m_lock;
    };

    // Takes an idle converter of the encoding, opening a new one when the pool is empty.
    UConverter* AcquireConverter(EncodingType in_encoding);

    // Returns a converter to its pool, reset first when its last conversion did not end cleanly.
    void ReleaseConverter(EncodingType in_encoding, UConverter* in_converter, bool in_needsReset);

    ConverterPool m_pools[ENC_COUNT];
};
} // namespace Support
} // namespace Korva

#endif
