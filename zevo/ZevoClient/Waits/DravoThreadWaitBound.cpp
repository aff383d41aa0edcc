/*
 * Keeps one bound pointer per thread and treats the scopes as a stack: each saves the pointer it
 * found and puts it back at its end, so scopes must end in reverse order on the thread that made
 * them.
 */
#include "zevo/ZevoClient/Waits/DravoThreadWaitBound.h"

namespace Korva
{
namespace Dravo
{
namespace
{
thread_local DravoWaitBound* t_threadWaitBound = nullptr;
} // namespace

DravoThreadWaitBound::DravoThreadWaitBound(DravoWaitBound* in_bound) : m_outer(t_threadWaitBound)
{
    t_threadWaitBound = in_bound;
}

DravoThreadWaitBound::DravoThreadWaitBound(DravoWaitBound& in_bound, korva_uint32 in_seconds,
                                           DravoWaitBound::Kind in_kind)
    : m_outer(t_threadWaitBound)
{
    // When Arm refuses, m_armed stays null and the destructor leaves the outer call's bound armed.
    if (in_bound.Arm(in_seconds, in_kind))
    {
        m_armed = &in_bound;
    }
    t_threadWaitBound = &in_bound;
}

DravoThreadWaitBound::~DravoThreadWaitBound()
{
    t_threadWaitBound = m_outer;
    if (nullptr != m_armed)
    {
        m_armed->Disarm();
    }
}

DravoWaitBound* DravoThreadWaitBound::Current()
{
    return t_threadWaitBound;
}
} // namespace Dravo
} // namespace Korva
