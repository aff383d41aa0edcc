// The transcoder the converter tables give wide-text sources whose encoding differs from the
// target's; it behaves as TranscodingCvt.
#ifndef KORVA_SUPPORT_WCHARTOWCHARCVT_H
#define KORVA_SUPPORT_WCHARTOWCHARCVT_H

#include "support/TypedDataWrapper/TranscodingCvt.h"

namespace Korva
{
namespace Support
{
template <typename Tag> class WCharToWCharCvt : public TranscodingCvt
{
public:
    WCharToWCharCvt() {}
    ~WCharToWCharCvt() override {}
};
} // namespace Support
} // namespace Korva

#endif
