// The product information that the data store hands over once at start-up (driver name and
// version), the fixed vendor name, and the version numbers read from the version text.
#ifndef KORVA_DRIVERSUPPORT_DSPRODUCTHELPER_H
#define KORVA_DRIVERSUPPORT_DSPRODUCTHELPER_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DriverSupport
{
class DSProductHelper
{
public:
    // Stores the driver name and its dot-separated version text, replacing earlier values.
    static void SetProductInfo(const Support::korva_wstring& in_driverName,
                               const Support::korva_wstring& in_versionNumber);

    // Always "Korva".
    static Support::korva_wstring GetVendorName();

    // The stored driver name; empty until set.
    static Support::korva_wstring GetDriverName();

    // The stored version text; empty until set.
    static Support::korva_wstring GetVersionNumber();

    // The first field of the stored version text. Throws the number converter's exception when
    // the field is not a decimal number.
    static korva_uint32 GetKorvaMajorVersion();

    // The second field of the stored version text.
    static korva_uint32 GetKorvaMinorVersion();

    // The number before the first "." of in_version.
    static korva_uint32 GetMajorVersion(const Support::korva_wstring& in_version);

    // The number between the first and the second "." of in_version.
    static korva_uint32 GetMinorVersion(const Support::korva_wstring& in_version);

    // The folder of the driver's shared library, ending with "/".
    static Support::korva_wstring GetDirectoryPath();

private:
    DSProductHelper() = delete;
};
} // namespace DriverSupport
} // namespace Korva

#endif
