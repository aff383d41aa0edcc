/*
 * Reads one result column through a single value holder, which is created from the column's
 * metadata, refilled by each Retrieve and deleted with the adaptor.
 */
#include "odbc/Statement/ResultSetAdaptor.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"

namespace Korva
{
namespace ODBC
{
namespace
{
Support::SqlData* MakeHolder(DSI::IResult* in_result, korva_uint16 in_column)
{
    // Callers count columns from 1 and GetColumn from 0, so column 3 is read at index 2.
    Support::SqlTypeMetadata* metadata =
        in_result->GetSelectColumns()->GetColumn(static_cast<korva_uint16>(in_column - 1))->GetMetadata();
    // Detach releases the holder from its smart pointer; the adaptor's destructor deletes it.
    return Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(metadata)
        .Detach();
}
} // namespace

ResultSetAdaptor::ResultSetAdaptor(DSI::IResult* in_result, korva_uint16 in_column)
    : OutputDataSourceAdaptor(MakeHolder(in_result, in_column), in_column), m_result(in_result),
      m_columnIndex(static_cast<korva_uint16>(in_column - 1))
{
}

ResultSetAdaptor::~ResultSetAdaptor()
{
    delete m_data;
}

void ResultSetAdaptor::ResetSqlData(Support::SqlData*)
{
    throw ODBCInternalException(Support::korva_wstring(L"InvalidSrcData"));
}

Support::SqlData* ResultSetAdaptor::Retrieve(korva_int32 in_offset, korva_int32 in_maxSize)
{
    // The holder is reused, so a null mark left by an earlier row has to be cleared before the
    // read.
    m_data->SetNull(false);
    m_isDataAvailable = m_result->RetrieveData(m_columnIndex, m_data, in_offset, in_maxSize);
    return m_data;
}
} // namespace ODBC
} // namespace Korva
