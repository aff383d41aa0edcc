// Copies text that is already in the target's encoding, part by part, without transcoding.
#ifndef KORVA_ODBC_OUTPUTDATACOPYSTRATEGY_H
#define KORVA_ODBC_OUTPUTDATACOPYSTRATEGY_H

#include "odbc/Statement/OutputDataMultipartStrategy.h"

namespace Korva
{
namespace ODBC
{
class OutputDataCopyStrategy : public OutputDataMultipartStrategy
{
public:
    OutputDataCopyStrategy(OutputDataMultipartConverter* in_converter, korva_int16 in_cType,
                           bool in_computeTotals);

    ~OutputDataCopyStrategy() override;

    // Whether the source's text needs no transcoding for the C type: SQL_C_CHAR in the
    // application's encoding or SQL_C_WCHAR in the driver manager's.
    static bool CanCopy(OutputDataSourceAdaptor* in_adaptor, korva_int16 in_cType);

    bool Convert(SQLLEN* out_length, SQLLEN* out_indicator) override;

private:
    korva_uint8 m_terminatorSize;
};
} // namespace ODBC
} // namespace Korva

#endif
