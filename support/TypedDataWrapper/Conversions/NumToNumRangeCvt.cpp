// The 21 signed-narrowing range converters, instantiated once for every table that builds them.
#include "support/TypedDataWrapper/NumToNumCvt.h"

namespace Korva
{
namespace Support
{
// An explicit instantiation definition may appear only once in a program, so none of these lines
// may be repeated in another source file. Plain char, signed char and unsigned char are three
// distinct types, and each needs its own line even where two share a range.
template class NumberCvt<short, char, BothEndsRangeTest, true>;
template class NumberCvt<short, signed char, BothEndsRangeTest, true>;
template class NumberCvt<short, unsigned char, BothEndsRangeTest, true>;
template class NumberCvt<int, char, BothEndsRangeTest, true>;
template class NumberCvt<int, signed char, BothEndsRangeTest, true>;
template class NumberCvt<int, unsigned char, BothEndsRangeTest, true>;
template class NumberCvt<int, short, BothEndsRangeTest, true>;
template class NumberCvt<int, unsigned short, BothEndsRangeTest, true>;
// The long group has no signed char target, unlike the other three groups.
template class NumberCvt<long, char, BothEndsRangeTest, true>;
template class NumberCvt<long, unsigned char, BothEndsRangeTest, true>;
template class NumberCvt<long, short, BothEndsRangeTest, true>;
template class NumberCvt<long, unsigned short, BothEndsRangeTest, true>;
template class NumberCvt<long long, char, BothEndsRangeTest, true>;
template class NumberCvt<long long, signed char, BothEndsRangeTest, true>;
template class NumberCvt<long long, unsigned char, BothEndsRangeTest, true>;
template class NumberCvt<long long, short, BothEndsRangeTest, true>;
template class NumberCvt<long long, unsigned short, BothEndsRangeTest, true>;
template class NumberCvt<long long, int, BothEndsRangeTest, true>;
template class NumberCvt<long long, unsigned int, BothEndsRangeTest, true>;
// long and long long stay distinct types even on platforms where both have 64 bits, so this pair
// needs its own instantiation there too.
template class NumberCvt<long long, long, BothEndsRangeTest, true>;
template class NumberCvt<long long, unsigned long, BothEndsRangeTest, true>;
} // namespace Support
} // namespace Korva
