// The parameter values of one row of a parameter array, in one direction.
#ifndef KORVA_DSI_IPARAMETERSET_H
#define KORVA_DSI_IPARAMETERSET_H

#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class IParameterSource;

class IParameterSet
{
public:
    virtual ~IParameterSet() {}

    // Empties the list and appends the set's sources in parameter order; the set keeps them.
    virtual void GetParamSources(std::vector<IParameterSource*>& out_sources) = 0;

    // The statement's number of parameters, of every direction.
    virtual korva_uint16 GetTotalNumParams() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
