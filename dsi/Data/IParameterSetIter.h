// Steps through the used rows of a parameter array.
#ifndef KORVA_DSI_IPARAMETERSETITER_H
#define KORVA_DSI_IPARAMETERSETITER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IParameterSet;

class IParameterSetIter
{
public:
    virtual ~IParameterSetIter() {}

    // Moves to the next used set; false when none is left.
    virtual bool Next() = 0;

    // The current set, owned by the iterator.
    virtual IParameterSet* GetParameterSet() = 0;

    // The 1-based row of the current set; 0 before the first.
    virtual korva_uint32 GetParameterSetIndex() = 0;

    // The number of sets the iterator will visit.
    virtual korva_uint32 GetParameterSetCount() = 0;

    // The sets hold no parameters of this direction.
    virtual bool IsEmpty() = 0;

    // How many parameters the application has bound (its highest bound number), whether or not
    // the statement has that many; 0 when the layer above does not say.
    virtual korva_uint16 GetBoundParameterCount() { return 0; }
};
} // namespace DSI
} // namespace Korva

#endif
