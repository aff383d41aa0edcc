/*
 * Passes the shared base the two directions this set covers, input and input/output; the base does
 * the rest.
 */
#include "odbc/Statement/InputParameterSet.h"

namespace Korva
{
namespace ODBC
{
InputParameterSet::InputParameterSet(ImplParamDescriptor* in_ipd, korva_uint16 in_count)
    : ParameterSet(in_ipd, in_count, true, SQL_PARAM_INPUT, SQL_PARAM_INPUT_OUTPUT)
{
}

InputParameterSet::~InputParameterSet() {}
} // namespace ODBC
} // namespace Korva
