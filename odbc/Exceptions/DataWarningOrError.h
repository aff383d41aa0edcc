// A problem with one data value of a statement's output, which may be only a warning: the
// catcher stamps the row and column on it and hands it to the diagnostics manager.
#ifndef KORVA_ODBC_DATAWARNINGORERROR_H
#define KORVA_ODBC_DATAWARNINGORERROR_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class DataWarningOrError : public Support::ErrorException
{
public:
    // The ODBC component; in_isError false makes it a warning.
    DataWarningOrError(bool in_isError, Support::DiagState in_stateKey,
                       const Support::korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                       korva_int32 in_columnNumber);

    ~DataWarningOrError() override;

    bool IsError() const { return m_isError; }

private:
    bool m_isError;
};
} // namespace ODBC
} // namespace Korva

#endif
