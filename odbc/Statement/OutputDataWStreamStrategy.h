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

    std::unique_ptr<Support::IWStreamConverter> m_streamConverter;
    korva_int32 m_chunkSize;
};
} // namespace ODBC
} // namespace Korva

#endif
