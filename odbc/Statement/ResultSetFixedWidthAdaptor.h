// Delivers a result column's value whole: a fixed-width conversion takes the value at once.
#ifndef KORVA_ODBC_RESULTSETFIXEDWIDTHADAPTOR_H
#define KORVA_ODBC_RESULTSETFIXEDWIDTHADAPTOR_H

#include "odbc/Statement/ResultSetAdaptor.h"

namespace Korva
{
namespace ODBC
{
class ResultSetFixedWidthAdaptor : public ResultSetAdaptor
{
public:
    // in_column counts from 1.
    ResultSetFixedWidthAdaptor(DSI::IResult* in_result, korva_uint16 in_column);

    ~ResultSetFixedWidthAdaptor() override;

    Support::SqlData* GetData(korva_int32 in_offset, korva_int32 in_maxSize) override;
};
} // namespace ODBC
} // namespace Korva

#endif
