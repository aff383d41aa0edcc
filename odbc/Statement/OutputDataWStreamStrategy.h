// Transcodes text into the target's encoding through a stream converter, reading the source in
// chunks and keeping what did not fit for the next part.
#ifndef KORVA_ODBC_OUTPUTDATAWSTREAMSTRATEGY_H
#define KORVA_ODBC_OUTPUTDATAWSTREAMSTRATEGY_H

#include "odbc/Statement/OutputDataMultipartStrategy.h"
#include "support/IWStreamConverter.h"

#include <memory>

namespace Korva
{
namespace ODBC
{
class OutputDataWStreamStrategy : public OutputDataMultipartStrategy
{
public:
    OutputDataWStreamStrategy(OutputDataMultipartConverter* in_converter, korva_int16 in_cType,
                              bool in_computeTotals);

    ~OutputDataWStreamStrategy() override;

    bool Convert(SQLLEN* out_length, SQLLEN* out_indicator) override;

protected:
    void ChildReInitialize() override;

private:
    // Records this part's length in the target; the indicator says not NULL.
    void SetDone(SQLLEN* out_indicator, korva_int32 in_written);

    // The length of the whole value in the target encoding, given in_written bytes of this part;
    // SQL_NO_TOTAL when the value goes on past the counting limit.
    SQLLEN CalculateLengthToEnd(korva_int32 in_written);

    // The length of the rest of the value in the target encoding, before this part; SQL_NO_TOTAL
    // for a value that did not come in one chunk.
    SQLLEN RestLength();

    std::unique_ptr<Support::IWStreamConverter> m_streamConverter;
    korva_int32 m_chunkSize;

    // The source of a value that came whole in its first chunk (not owned), the length of the
    // whole value converted (-1 until counted) and the bytes of the parts before this one.
    const void* m_wholeSource = nullptr;
    korva_int32 m_wholeSourceLength = 0;
    SQLLEN m_total = -1;
    SQLLEN m_delivered = 0;
};
} // namespace ODBC
} // namespace Korva

#endif
