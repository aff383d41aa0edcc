// Binary sources and binary targets: the bytes, or their hexadecimal text, part by part through
// a converter of the converter factory.
#ifndef KORVA_ODBC_OUTPUTDATAANSIBINARYSTRATEGY_H
#define KORVA_ODBC_OUTPUTDATAANSIBINARYSTRATEGY_H

#include "odbc/Statement/OutputDataMultipartStrategy.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

namespace Korva
{
namespace ODBC
{
class OutputDataAnsiBinaryStrategy : public OutputDataMultipartStrategy
{
public:
    OutputDataAnsiBinaryStrategy(OutputDataMultipartConverter* in_converter, korva_int16 in_cType,
                                 bool in_computeTotals);

    ~OutputDataAnsiBinaryStrategy() override;

    bool Convert(SQLLEN* out_length, SQLLEN* out_indicator) override;

protected:
    void ChildReInitialize() override;

private:
    // The source bytes one part takes: two hexadecimal digits per byte for text targets.
    korva_int32 GetSourceBytesPerPart() const;

    // The bytes of one hexadecimal digit in the C type: 0 for SQL_C_BINARY.
    korva_int32 DigitSize() const;

    // Writes one hexadecimal digit of the byte at the offset, the high one first.
    bool ConvertOneDigit(SQLLEN* out_length, SQLLEN* out_indicator);

    // The target bytes of the value from source byte in_start to its end.
    SQLLEN LengthToEnd(korva_int32 in_start);

    Support::AutoPtr<Support::ISqlToCConverter> m_sqlToCConverter;
    korva_uint32 m_totalLength;

    // The value's whole length in source bytes once a cut part asked for it; -1 before.
    korva_int64 m_sourceLength;

    // A byte's high digit went alone into the last part; its low digit comes next.
    bool m_isLowDigitPending = false;
};
} // namespace ODBC
} // namespace Korva

#endif
