/*
 * Hands the caller's offset and size limit unchanged to the inherited Retrieve and returns its
 * result as is, keeping no read position of its own.
 */
#include "odbc/Statement/ResultSetVariableWidthAdaptor.h"

namespace Korva
{
namespace ODBC
{
ResultSetVariableWidthAdaptor::ResultSetVariableWidthAdaptor(DSI::IResult* in_result, korva_uint16 in_column)
    : ResultSetAdaptor(in_result, in_column)
{
}

ResultSetVariableWidthAdaptor::~ResultSetVariableWidthAdaptor() {}

Support::SqlData* ResultSetVariableWidthAdaptor::GetData(korva_int32 in_offset, korva_int32 in_maxSize)
{

    return Retrieve(in_offset, in_maxSize);
}
} // namespace ODBC
} // namespace Korva
