// The sources of the input and input/output parameters, whose values come from the application's buffers.
#ifndef KORVA_ODBC_INPUTPARAMETERSET_H
#define KORVA_ODBC_INPUTPARAMETERSET_H

#include "odbc/Statement/ParameterSet.h"

namespace Korva
{
namespace ODBC
{
class InputParameterSet : public ParameterSet
{
public:
    // in_count is the statement's number of parameters.
    InputParameterSet(ImplParamDescriptor* in_ipd, korva_uint16 in_count);

    ~InputParameterSet() override;
};
} // namespace ODBC
} // namespace Korva

#endif
