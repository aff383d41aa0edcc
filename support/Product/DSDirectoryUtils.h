// Finds the folder from which the driver's shared library was loaded; default file paths
// (such as the trusted-certificates file) are built from it.
#ifndef KORVA_DRIVERSUPPORT_DSDIRECTORYUTILS_H
#define KORVA_DRIVERSUPPORT_DSDIRECTORYUTILS_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace DriverSupport
{
// The separator of the folders in a path.
constexpr char DS_PATH_SEPARATOR[] = "/";

class DSDirectoryUtils
{
public:
    // The folder of the library holding this code, ending with "/", as the loader recorded
    // it (a relative load gives a relative folder). Asked again on every call; when the loader
    // cannot tell, the last folder found is returned (empty at first). A copy, so that a later
    // call cannot change it under the caller.
    static Support::korva_wstring GetDirectoryPath();

private:
    DSDirectoryUtils() = delete;
};
} // namespace DriverSupport
} // namespace Korva

#endif
