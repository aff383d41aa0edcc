// Delivers one column of the current row of a result set; owns the value holder that every row
// of the column reuses.
#ifndef KORVA_ODBC_RESULTSETADAPTOR_H
#define KORVA_ODBC_RESULTSETADAPTOR_H

#include "odbc/Statement/OutputDataSourceAdaptor.h"

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace ODBC
{
class ResultSetAdaptor : public OutputDataSourceAdaptor
{
public:
    ~ResultSetAdaptor() override;

    // A column's holder is fixed: throws "InvalidSrcData".
    void ResetSqlData(Support::SqlData* in_data) override;

protected:
    // in_column counts from 1; the holder is made for the column's type.
    ResultSetAdaptor(DSI::IResult* in_result, korva_uint16 in_column);

    // Reads the part into the holder and notes whether more remains.
    Support::SqlData* Retrieve(korva_int32 in_offset, korva_int32 in_maxSize);

    DSI::IResult* m_result;
    korva_uint16 m_columnIndex;
};
} // namespace ODBC
} // namespace Korva

#endif
