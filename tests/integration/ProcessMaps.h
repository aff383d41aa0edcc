// Whether this process maps a shared library, read from /proc/self/maps: the driver loads some of
// its libraries only for the features that use them.
#ifndef ZEVO_TESTS_INTEGRATION_PROCESSMAPS_H
#define ZEVO_TESTS_INTEGRATION_PROCESSMAPS_H

#include <fstream>
#include <string>

// in_name is the file name's start, "libcurl.so" for instance.
inline bool ProcessMapsLibrary(const std::string& in_name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        if (line.find("/" + in_name) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

#endif
