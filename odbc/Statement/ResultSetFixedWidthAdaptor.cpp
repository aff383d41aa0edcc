/*
 * Reads a column's value through Retrieve without passing on the caller's size limit.
 */
#include "odbc/Statement/ResultSetFixedWidthAdaptor.h"

namespace Korva
{
namespace ODBC
{
ResultSetFixedWidthAdaptor::ResultSetFixedWidthAdaptor(DSI::IResult* in_result, korva_uint16 in_column)
    : ResultSetAdaptor(in_result, in_column)
{
}

ResultSetFixedWidthAdaptor::~ResultSetFixedWidthAdaptor() {}

Support::SqlData* ResultSetFixedWidthAdaptor::GetData(korva_int32 in_offset, korva_int32 in_maxSize)
{
    static_cast<void>(in_maxSize);
    // The -1 replaces in_maxSize, so a small target buffer does not split the value.
    return Retrieve(in_offset, -1);
}
} // namespace ODBC
} // namespace Korva
