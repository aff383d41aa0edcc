/*
 * Copies a GUID's bytes unchanged between a SQL value and an application buffer, passing null
 * through. The SQL side holds a TDWGuid, whose size is its converted length, while the application
 * side counts C_GUID_SIZE.
 */
#include "support/TypedDataWrapper/GuidToGuidCvt.h"

#include "support/TypedDataWrapper/CharToGuidCvt.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWGuid.h"

#include <cstring>

namespace Korva
{
namespace Support
{
GuidToGuidCvt::~GuidToGuidCvt() {}

ConversionResult* GuidToGuidCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    std::memcpy(ValueAddress(io_target), in_source.GetBuffer(), C_GUID_SIZE);
    io_target.SetConvertedLength(C_GUID_SIZE);
    return nullptr;
}

ConversionResult* GuidToGuidCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    TDWGuid* guid = static_cast<TDWGuid*>(io_target.GetBuffer());
    std::memcpy(static_cast<void*>(guid), ValueAddress(in_source), C_GUID_SIZE);
    // The copied bytes come from a plain application GUID, so the flag that marks the SQL value as
    // filled is set separately.
    guid->HasValue = true;
    io_target.SetConvertedLength(sizeof(TDWGuid));
    return nullptr;
}
} // namespace Support
} // namespace Korva
