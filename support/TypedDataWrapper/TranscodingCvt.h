// Character data from the source's encoding into the target's, both read from the holders' type
// metadata at every call. The text is cut only between characters: what does not fit is dropped
// whole, with "StrRightTrunc", and both lengths count the bytes written. No terminator is added.
// A SQL value is sized for the longest form the text can take in its encoding and grows when even
// that is short; only a holder that grants less than asked cuts the text.
#ifndef KORVA_SUPPORT_TRANSCODINGCVT_H
#define KORVA_SUPPORT_TRANSCODINGCVT_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class TranscodingCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~TranscodingCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;

    // Converts in_length bytes into at most in_room bytes at out_target, whole characters only.
    // Returns the bytes written; out_isCut is set when converted text was left out.
    static korva_uint32 Transcode(EncodingType in_sourceEncoding, EncodingType in_targetEncoding,
                                  const void* in_source, korva_uint32 in_length, void* out_target,
                                  korva_uint32 in_room, bool& out_isCut);

protected:
    TranscodingCvt() {}

private:
    static ConversionResult* IntoSqlValue(EncodingType in_sourceEncoding, const void* in_source,
                                          korva_uint32 in_length, SqlData& io_target);
};
} // namespace Support
} // namespace Korva

#endif
