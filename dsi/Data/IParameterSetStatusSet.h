// Where the data store records the outcome of each parameter set.
#ifndef KORVA_DSI_IPARAMETERSETSTATUSSET_H
#define KORVA_DSI_IPARAMETERSETSTATUSSET_H

#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IParameterSetStatusSet
{
public:
    virtual ~IParameterSetStatusSet() {}

    // The outcome recorded for a 1-based set.
    virtual DSIParamSetStatus GetStatus(korva_uint32 in_set) = 0;

    virtual void SetStatus(korva_uint32 in_set, DSIParamSetStatus in_status) = 0;

    virtual korva_uint32 GetStatusSetCount() = 0;

    virtual bool IsEmpty() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
