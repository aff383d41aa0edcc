/*
 * Converts one exact numeric value into another of a different precision and scale. Convert
 * handles null and sets the target's length, then passes both buffers to ConvertNumeric, which
 * copies the value, rescales the copy in place and checks it against the target's precision. A
 * null result means nothing was lost.
 */
#include "support/TypedDataWrapper/Conversions/SENExactNumToSENExactNumCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <memory>

namespace Korva
{
namespace Support
{
SENExactNumToSENExactNumCvt::~SENExactNumToSENExactNumCvt() {}

ConversionResult* SENExactNumToSENExactNumCvt::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    // Set before the value is checked, so it also stands when the result is out of range.
    io_target.SetConvertedLength(sizeof(TDWExactNumericType));
    return ConvertNumeric(static_cast<const TDWExactNumericType*>(in_source.GetBuffer()),
                          in_source.GetMetadata()->GetPrecision(),
                          static_cast<TDWExactNumericType*>(io_target.GetBuffer()), io_target.GetMetadata());
}

ConversionResult* SENExactNumToSENExactNumCvt::ConvertNumeric(const TDWExactNumericType* in_source,
                                                              korva_int16, TDWExactNumericType* out_target,
                                                              const SqlTypeMetadata* in_targetMetadata)
{
    // Read from the source because rescaling can leave zero: -0.004 at scale 2 has no digits left.
    const bool negative = ExactNumScaling::IsNegative(*in_source);
    const korva_int16 scale = in_targetMetadata->GetScale();
    *out_target = *in_source;
    bool lost = false;
    if (!ExactNumScaling::Rescale(*out_target, scale, lost))
    {
        return ExactNumScaling::OutOfRange(negative);
    }
    // The declared precision holds whatever the source's: a NUMERIC(10,2) value needs no more
    // than five integer digits to become a NUMERIC(10,5) value.
    if (!ExactNumScaling::FitsPrecision(*out_target, in_targetMetadata->GetPrecision(), scale))
    {
        // 123456.78 into NUMERIC(10,5) ends here: six integer digits, room for 10 - 5 = 5.
        return ExactNumScaling::OutOfRange(negative);
    }
    return lost ? ExactNumScaling::FractionLost(negative) : nullptr;
}
} // namespace Support
} // namespace Korva
