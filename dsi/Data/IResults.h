// The ordered results of one execution.
#ifndef KORVA_DSI_IRESULTS_H
#define KORVA_DSI_IRESULTS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IResult;

class IResults
{
public:
    virtual ~IResults() {}

    // The result at the current position, or null past the end; the list keeps ownership.
    virtual IResult* GetCurrentResult() = 0;

    virtual korva_uint32 GetResultsCount() = 0;

    // Moves one result on; true when the position now designates a result.
    virtual bool Next() = 0;

    // Back to the first result.
    virtual void Reset() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
