// Makes a blitter for equal encodings and an ICU stream converter otherwise.
#ifndef KORVA_SUPPORT_WIDESTREAMCONVERTERFACTORY_H
#define KORVA_SUPPORT_WIDESTREAMCONVERTERFACTORY_H

#include "support/IWStreamConverterFactory.h"

namespace Korva
{
namespace Support
{
class WideStreamConverterFactory : public IWStreamConverterFactory
{
public:
    WideStreamConverterFactory();
    ~WideStreamConverterFactory() override;

    IWStreamConverter* MakeNewWStreamConverter(EncodingType in_sourceEncoding, EncodingType in_targetEncoding,
                                               bool in_isTerminated) override;
};
} // namespace Support
} // namespace Korva

#endif
