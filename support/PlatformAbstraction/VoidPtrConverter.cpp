#include "support/PlatformAbstraction/VoidPtrConverter.h"

#include <cstdint>

namespace Korva
{
namespace Support
{
namespace
{
std::uintptr_t Bits(void* in_value)
{
    return reinterpret_cast<std::uintptr_t>(in_value);
}
} // namespace

korva_int32 VoidPtrConverter::GetInt32FromVoidPtr(void* in_value)
{
    return static_cast<korva_int32>(static_cast<korva_uint32>(Bits(in_value)));
}

korva_uint32 VoidPtrConverter::GetUInt32FromVoidPtr(void* in_value)
{
    return static_cast<korva_uint32>(Bits(in_value));
}

korva_int16 VoidPtrConverter::GetInt16FromVoidPtr(void* in_value)
{
    return static_cast<korva_int16>(static_cast<korva_uint16>(Bits(in_value)));
}

korva_uint16 VoidPtrConverter::GetUInt16FromVoidPtr(void* in_value)
{
    return static_cast<korva_uint16>(Bits(in_value));
}

SQLHANDLE VoidPtrConverter::GetHandleFromVoidPtr(void* in_value)
{
    return in_value;
}
} // namespace Support
} // namespace Korva
