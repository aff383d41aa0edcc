// Delivers a result column's value in parts of at most the size asked for.
#ifndef KORVA_ODBC_RESULTSETVARIABLEWIDTHADAPTOR_H
#define KORVA_ODBC_RESULTSETVARIABLEWIDTHADAPTOR_H

#include "odbc/Statement/ResultSetAdaptor.h"

namespace Korva
{
namespace ODBC
{
class ResultSetVariableWidthAdaptor : public ResultSetAdaptor
{
public:
    // in_column counts from 1.
    ResultSetVariableWidthAdaptor(DSI::IResult* in_result, korva_uint16 in_column);

    ~ResultSetVariableWidthAdaptor() override;

    Support::SqlData* GetData(korva_int32 in_offset, korva_int32 in_maxSize) override;
};
} // namespace ODBC
} // namespace Korva

#endif
