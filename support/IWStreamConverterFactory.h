// Makes stream converters for a pair of encodings.
#ifndef KORVA_SUPPORT_IWSTREAMCONVERTERFACTORY_H
#define KORVA_SUPPORT_IWSTREAMCONVERTERFACTORY_H

#include "support/EncodingType.h"

namespace Korva
{
namespace Support
{
class IWStreamConverter;

class IWStreamConverterFactory
{
public:
    virtual ~IWStreamConverterFactory() {}

    // A new converter owned by the caller; in_isTerminated asks for zero-terminated targets.
    virtual IWStreamConverter* MakeNewWStreamConverter(EncodingType in_sourceEncoding,
                                                       EncodingType in_targetEncoding,
                                                       bool in_isTerminated) = 0;
};
} // namespace Support
} // namespace Korva

#endif
