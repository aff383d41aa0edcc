// Base of the output converters: moves one value from its source adaptor into an application
// buffer. Owns the adaptor.
#ifndef KORVA_ODBC_OUTPUTDATACONVERTER_H
#define KORVA_ODBC_OUTPUTDATACONVERTER_H

#include "odbc/Statement/OutputDataSourceAdaptor.h"
#include "support/AutoPtr.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
class DiagManager;

class OutputDataConverter
{
public:
    virtual ~OutputDataConverter();

    OutputDataConverter(const OutputDataConverter&) = delete;
    OutputDataConverter& operator=(const OutputDataConverter&) = delete;

    // The statement's diagnostics; also the warning listener of every conversion.
    DiagManager* GetDiagManager() const { return m_diagManager; }

    korva_uint16 GetColumn() const { return m_column; }

    // The row the last conversion was for (0 before any).
    korva_int32 GetRow() const { return m_row; }
    void SetRow(korva_int32 in_row) { m_row = in_row; }

    OutputDataSourceAdaptor* GetAdaptor() const { return m_adaptor.Get(); }

    // Points the adaptor at another value.
    void ResetSqlData(Support::SqlData* in_data);

    // SQL_NULL_DATA into the indicator; without one, the 22002 error as a DataWarningOrError.
    void SetTargetNull(SQLLEN* io_indicator);

protected:
    // Takes ownership of in_adaptor; in_column is the column or parameter number.
    OutputDataConverter(OutputDataSourceAdaptor* in_adaptor, DiagManager* in_diagManager,
                        korva_uint16 in_column);

    Support::AutoPtr<OutputDataSourceAdaptor> m_adaptor;
    DiagManager* m_diagManager;
    korva_int32 m_row;
    korva_uint16 m_column;
};
} // namespace ODBC
} // namespace Korva

#endif
