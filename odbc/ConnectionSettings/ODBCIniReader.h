// Reads one section of the driver manager's odbc.ini (a data source) or odbcinst.ini (a driver)
// through the driver manager's own SQLGetPrivateProfileString, so its file rules apply.
#ifndef KORVA_ODBC_ODBCINIREADER_H
#define KORVA_ODBC_ODBCINIREADER_H

#include "dsi/Data/DSITypes.h"
#include "support/korva_wstring.h"

#include <string>
#include <vector>

namespace Korva
{
namespace ODBC
{
class ODBCIniReader
{
public:
    // The installer function's standard signature.
    typedef int (*GetPrivateProfileStringFn)(const char* in_section, const char* in_entry,
                                             const char* in_default, char* out_buffer, int in_bufferSize,
                                             const char* in_fileName);

    // Adds or replaces one entry per key of the section (odbc.ini when in_isDataSource, else
    // odbcinst.ini). Throws "NoSQLGetPrivateProfileString" when the installer function is found
    // neither in the process nor in the ODBCInstLib library (without ODBCInstLib: in the
    // libraries of DefaultInstallerLibraries).
    static void GetKeyValuePairs(bool in_isDataSource, const Support::korva_wstring& in_section,
                                 DSI::DSIConnSettingRequestMap& io_settings);

    // The installer libraries to try when ODBCInstLib is not set: the one of the driver manager
    // loaded in the process (unixODBC's, then iODBC's), or both when neither is loaded.
    static std::vector<std::string> DefaultInstallerLibraries();

    // Reads the section with the given installer function.
    static void ReadSection(GetPrivateProfileStringFn in_function, bool in_isDataSource,
                            const Support::korva_wstring& in_section,
                            DSI::DSIConnSettingRequestMap& io_settings);
};
} // namespace ODBC
} // namespace Korva

#endif
