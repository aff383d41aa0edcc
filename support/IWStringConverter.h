// Whole-string conversion between bytes in any encoding and korva_wstring.
#ifndef KORVA_SUPPORT_IWSTRINGCONVERTER_H
#define KORVA_SUPPORT_IWSTRINGCONVERTER_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class korva_wstring;

class IWStringConverter
{
public:
    virtual ~IWStringConverter() {}

    // Replaces out_text with the decoded bytes; null bytes give the null string, -3 measures
    // zero-terminated text, 0 gives the empty string.
    virtual void ConvertToWString(const void* in_bytes, korva_int32 in_length, EncodingType in_encoding,
                                  korva_wstring& out_text) = 0;

    // Bytes the text takes in the encoding, terminator not counted; 0 for the null string.
    virtual korva_int32 GetLengthAsEncoding(const korva_wstring& in_text, EncodingType in_encoding) = 0;

    // Encodes the text into at most in_capacity bytes; no terminator is added.
    virtual void ConvertFromWString(const korva_wstring& in_text, void* out_buffer, korva_int32 in_capacity,
                                    EncodingType in_encoding, bool& out_isTruncated) = 0;

    // Bytes before the zero code unit that ends the text.
    virtual korva_int32 GetNulTerminatedStringLength(const void* in_bytes, EncodingType in_encoding) = 0;

    // Widens plain ASCII into zero-terminated code units; false when the buffer is too small.
    virtual bool ConvertFromASCIIString(const char* in_text, korva_int32 in_length, void* out_buffer,
                                        korva_int32 in_capacity, EncodingType in_encoding) = 0;

    // Narrows code units to their low-order bytes, zero-terminated; false when the buffer is too
    // small or a unit was not plain ASCII.
    virtual bool ConvertToASCIIString(const void* in_source, korva_int32 in_sourceLength,
                                      EncodingType in_encoding, char* out_buffer,
                                      korva_int32 in_capacity) = 0;
};
} // namespace Support
} // namespace Korva

#endif
