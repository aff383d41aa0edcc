#include "odbc/Statement/OutputParamAdaptor.h"

#include "odbc/Exceptions/ODBCInternalException.h"

namespace Korva
{
namespace ODBC
{
OutputParamAdaptor::OutputParamAdaptor(Support::SqlData* in_data, korva_uint16 in_parameter)
    : OutputDataSourceAdaptor(in_data, in_parameter)
{
}

OutputParamAdaptor::~OutputParamAdaptor() {}

Support::SqlData* OutputParamAdaptor::GetData(korva_int32, korva_int32)
{
    if (!m_isDataAvailable)
    {
        throw ODBCInternalException(Support::korva_wstring(L"NoMoreDataToGet"));
    }
    m_isDataAvailable = false;
    return m_data;
}

void OutputParamAdaptor::ResetSqlData(Support::SqlData* in_data)
{
    m_data = in_data;
}
} // namespace ODBC
} // namespace Korva
