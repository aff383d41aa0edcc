// The sources of the input/output and output parameters, whose values the data store writes.
#ifndef KORVA_ODBC_OUTPUTPARAMETERSET_H
#define KORVA_ODBC_OUTPUTPARAMETERSET_H

#include "odbc/Statement/ParameterSet.h"

namespace Korva
{
namespace ODBC
{
class OutputParameterSet : public ParameterSet
{
public:
    // in_count is the statement's number of parameters.
    OutputParameterSet(ImplParamDescriptor* in_ipd, korva_uint16 in_count);

    ~OutputParameterSet() override;
};
} // namespace ODBC
} // namespace Korva

#endif
