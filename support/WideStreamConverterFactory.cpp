/*
 * Picks the stream converter by comparing the two encodings: equal ones need no decoding, so their
 * bytes can be copied without opening ICU converters.
 */
#include "support/WideStreamConverterFactory.h"

#include "support/WideStreamBlitter.h"
#include "support/WideStreamConverter.h"

namespace Korva
{
namespace Support
{
WideStreamConverterFactory::WideStreamConverterFactory() {}

WideStreamConverterFactory::~WideStreamConverterFactory() {}

IWStreamConverter* WideStreamConverterFactory::MakeNewWStreamConverter(EncodingType in_sourceEncoding,
                                                                       EncodingType in_targetEncoding,
                                                                       bool in_isTerminated)
{
    if (in_sourceEncoding == in_targetEncoding)
    {
        return new WideStreamBlitter(in_sourceEncoding, in_isTerminated);
    }
    // Unlike the blitter, this constructor opens two ICU converters and throws if either cannot be
    // opened.
    return new WideStreamConverter(in_sourceEncoding, in_targetEncoding, in_isTerminated);
}
} // namespace Support
} // namespace Korva
