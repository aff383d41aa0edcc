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

    Support::AutoPtr<Support::ISqlToCConverter> m_sqlToCConverter;
    korva_uint32 m_totalLength;
};
} // namespace ODBC
} // namespace Korva

#endif
