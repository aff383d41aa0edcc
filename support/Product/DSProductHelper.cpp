/*
 * Keeps one driver name and one version text for the whole process. SetProductInfo writes the pair
 * and the getters read it, all through Info() and its single lock. The numeric getters hand the
 * stored text to GetMajorVersion or GetMinorVersion, which pick a field through GetVersionField
 * and also accept a caller's own text, without taking the lock.
 */
#include "support/Product/DSProductHelper.h"

#include "support/CriticalSection.h"
#include "support/NumberConverter.h"
#include "support/Product/DSDirectoryUtils.h"

using namespace Korva::Support;

namespace Korva
{
namespace DriverSupport
{
namespace
{
const wchar_t* const VENDOR_NAME = L"Korva";
const wchar_t* const VERSION_DELIMITER = L".";

// The stored values live together under one lock; made on first use so that no order of
// static initialisation matters.
struct ProductInfo
{
    CriticalSection m_lock;
    korva_wstring m_driverName;
    korva_wstring m_versionNumber;
};

ProductInfo& Info()
{
    // A function-local static is constructed once, even when several threads make the first call
    // together.
    static ProductInfo s_info;
    return s_info;
}

// The field at in_index (0-based) of the dot-separated version text, as a strict number.
korva_uint32 GetVersionField(const korva_wstring& in_version, int in_index)
{
    const korva_wstring delimiter(VERSION_DELIMITER);
    korva_int32 position = 0;
    // position carries the place reached from one call to the next. For "2.7.1" and index 1, this
    // call gives "2", the single pass of the loop gives "7", and the result is 7.
    korva_wstring field = in_version.Tokenize(position, delimiter);
    for (int i = 0; i < in_index; ++i)
    {
        field = in_version.Tokenize(position, delimiter);
    }
    return NumberConverter::ConvertWStringToUInt32(field, true);
}
} // namespace

void DSProductHelper::SetProductInfo(const korva_wstring& in_driverName,
                                     const korva_wstring& in_versionNumber)
{
    ProductInfo& info = Info();
    CriticalSectionGuard guard(info.m_lock);
    info.m_driverName = in_driverName;
    info.m_versionNumber = in_versionNumber;
}

korva_wstring DSProductHelper::GetVendorName()
{
    return korva_wstring(VENDOR_NAME);
}

korva_wstring DSProductHelper::GetDriverName()
{
    ProductInfo& info = Info();
    CriticalSectionGuard guard(info.m_lock);
    // The returned string is constructed before guard is destroyed, so the stored one is read
    // under the lock.
    return info.m_driverName;
}

korva_wstring DSProductHelper::GetVersionNumber()
{
    ProductInfo& info = Info();
    CriticalSectionGuard guard(info.m_lock);
    return info.m_versionNumber;
}

korva_uint32 DSProductHelper::GetKorvaMajorVersion()
{
    ProductInfo& info = Info();
    CriticalSectionGuard guard(info.m_lock);
    // GetMajorVersion takes no lock itself, so it can work directly on the stored text while this
    // one is held.
    return GetMajorVersion(info.m_versionNumber);
}

korva_uint32 DSProductHelper::GetKorvaMinorVersion()
{
    ProductInfo& info = Info();
    CriticalSectionGuard guard(info.m_lock);
    return GetMinorVersion(info.m_versionNumber);
}

korva_uint32 DSProductHelper::GetMajorVersion(const korva_wstring& in_version)
{
    return GetVersionField(in_version, 0);
}

korva_uint32 DSProductHelper::GetMinorVersion(const korva_wstring& in_version)
{
    return GetVersionField(in_version, 1);
}

korva_wstring DSProductHelper::GetDirectoryPath()
{
    return DSDirectoryUtils::GetDirectoryPath();
}
} // namespace DriverSupport
} // namespace Korva
