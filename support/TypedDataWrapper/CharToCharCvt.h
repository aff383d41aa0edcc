// The transcoder the converter tables give narrow-text sources whose encoding differs from the
// target's; it behaves as TranscodingCvt.
#ifndef KORVA_SUPPORT_CHARTOCHARCVT_H
#define KORVA_SUPPORT_CHARTOCHARCVT_H

#include "support/TypedDataWrapper/TranscodingCvt.h"

namespace Korva
{
namespace Support
{
template <typename Tag> class CharToCharCvt : public TranscodingCvt
{
public:
    CharToCharCvt() {}
    ~CharToCharCvt() override {}
};
} // namespace Support
} // namespace Korva

#endif
