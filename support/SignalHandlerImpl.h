// Signal dispositions over sigaction.
#ifndef KORVA_SUPPORT_SIGNALHANDLERIMPL_H
#define KORVA_SUPPORT_SIGNALHANDLERIMPL_H

namespace Korva
{
namespace Support
{
typedef void (*SignalHandlerFunction)(int);

class SignalHandlerImpl
{
public:
    // True when the signal's disposition is anything but the default.
    static bool IsHandlerSet(int in_signal);

    // Installs in_handler with an empty mask and no flags; returns the previous handler.
    static SignalHandlerFunction SetSignalHandler(int in_signal, SignalHandlerFunction in_handler);

    // Restores the default disposition.
    static void UnSetSignalHandler(int in_signal);
};
} // namespace Support
} // namespace Korva

#endif
