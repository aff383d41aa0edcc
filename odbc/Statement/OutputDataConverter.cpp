/*
 * Keeps what the output converters share: the adaptor, the diagnostics and the position used in
 * errors. A NULL is reported through the indicator alone, so SetTargetNull throws when there is
 * none.
 */
#include "odbc/Statement/OutputDataConverter.h"

#include "odbc/Descriptors/AppLength.h"
#include "odbc/Exceptions/DataWarningOrError.h"

namespace Korva
{
namespace ODBC
{
OutputDataConverter::OutputDataConverter(OutputDataSourceAdaptor* in_adaptor, DiagManager* in_diagManager,
                                         korva_uint16 in_column)
    : m_adaptor(in_adaptor), m_diagManager(in_diagManager), m_row(0), m_column(in_column)
{
}

OutputDataConverter::~OutputDataConverter() {}

void OutputDataConverter::ResetSqlData(Support::SqlData* in_data)
{
    m_adaptor->ResetSqlData(in_data);
}

void OutputDataConverter::SetTargetNull(SQLLEN* io_indicator)
{
    if (nullptr == io_indicator)
    {
        // The error carries m_row, so the row must be set before a NULL is reported.
        throw DataWarningOrError(true, Support::DIAG_22002, Support::korva_wstring(L"NullIndPtrNotSupplied"),
                                 m_row, m_column);
    }
    WriteAppLength(io_indicator, SQL_NULL_DATA);
}
} // namespace ODBC
} // namespace Korva
