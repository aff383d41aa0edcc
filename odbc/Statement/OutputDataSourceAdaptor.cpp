#include "odbc/Statement/OutputDataSourceAdaptor.h"

#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace ODBC
{
OutputDataSourceAdaptor::OutputDataSourceAdaptor(Support::SqlData* in_data, korva_uint16 in_number)
    : m_data(in_data), m_metadata((nullptr == in_data) ? nullptr : in_data->GetMetadata()),
      m_number(in_number), m_isDataAvailable(true)
{
}

OutputDataSourceAdaptor::~OutputDataSourceAdaptor() {}
} // namespace ODBC
} // namespace Korva
