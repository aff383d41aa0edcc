// The wait bound that WebHDFS requests made on this thread run under, for one scope: the
// statement's, so that its SQLCancel ends a request under way (HY008) and its query time-out bounds
// it (HYT00). Requests made outside any scope are bounded by their stall time-out alone. Scopes
// nest; the innermost holds.
#ifndef KORVA_DRAVO_DRAVOTHREADWAITBOUND_H
#define KORVA_DRAVO_DRAVOTHREADWAITBOUND_H

#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

namespace Korva
{
namespace Dravo
{
class DravoThreadWaitBound
{
public:
    // in_bound is not owned and outlives the scope; null leaves requests unbounded by a statement.
    explicit DravoThreadWaitBound(DravoWaitBound* in_bound);

    // The same, and arms the bound with in_seconds unless it is armed already (an outer call's
    // bound holds); disarms it at the end when it armed it.
    DravoThreadWaitBound(DravoWaitBound& in_bound, korva_uint32 in_seconds, DravoWaitBound::Kind in_kind);

    ~DravoThreadWaitBound();

    DravoThreadWaitBound(const DravoThreadWaitBound&) = delete;
    DravoThreadWaitBound& operator=(const DravoThreadWaitBound&) = delete;

    // The bound of the innermost scope on this thread; null outside every scope.
    static DravoWaitBound* Current();

private:
    DravoWaitBound* m_outer;
    DravoWaitBound* m_armed = nullptr;
};
} // namespace Dravo
} // namespace Korva

#endif
