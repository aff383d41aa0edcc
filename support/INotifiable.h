// Callback told when something it listens to has happened (a thread body has ended,
// the configuration file name has changed).
#ifndef KORVA_SUPPORT_INOTIFIABLE_H
#define KORVA_SUPPORT_INOTIFIABLE_H

namespace Korva
{
namespace Support
{
class INotifiable
{
public:
    virtual ~INotifiable() {}

    // Called once per event; must not throw.
    virtual void Notify() = 0;
};
} // namespace Support
} // namespace Korva

#endif
