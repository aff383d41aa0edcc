// What every Zevo-layer test process shares: a settings reader, a log folder, message files and
// a driver-wide configuration file of the Zevo layer with a few known keys.
#ifndef KORVA_TESTS_ZEVO_ZEVOTESTENVIRONMENT_H
#define KORVA_TESTS_ZEVO_ZEVOTESTENVIRONMENT_H

#include <string>

namespace ZevoTest
{
// The folder of the layer's configuration file (KORVAINI) and of the logs.
const std::string& TestFolder();

// Puts the process's settings reader back as the environment made it. Fixtures that bring a
// fresh reader of their own (the engine's test chain does) finalise it when they end; tests
// that run after them in the same process still need the layer's settings.
void InstallSettings();

// Every text written to a log file in the test folder so far.
std::string AllLogText();
} // namespace ZevoTest

#endif
