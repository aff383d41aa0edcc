#include "odbc/Statement/OutputParameterSet.h"

namespace Korva
{
namespace ODBC
{
OutputParameterSet::OutputParameterSet(ImplParamDescriptor* in_ipd, korva_uint16 in_count)
    : ParameterSet(in_ipd, in_count, false, SQL_PARAM_INPUT_OUTPUT, SQL_PARAM_OUTPUT)
{
}

OutputParameterSet::~OutputParameterSet() {}
} // namespace ODBC
} // namespace Korva
