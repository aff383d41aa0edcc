// Integers carried inside ODBC pointer arguments.
#include "support/PlatformAbstraction/VoidPtrConverter.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Korva::Support;

namespace
{
// The pointer only carries bits and is not dereferenced by these tests.
void* AsPointer(std::uintptr_t in_bits)
{
    return reinterpret_cast<void*>(in_bits);
}

TEST(VoidPtrConverter, ReadsTheLowBits)
{
    // Each getter cuts the bits to its own width and then applies its sign. With 0x0001FFFF the
    // 32-bit getters keep 131071, while the 16-bit ones see FFFF: -1 signed, 65535 unsigned.
    struct
    {
        std::uintptr_t bits;
        korva_int32 int32;
        korva_uint32 uint32;
        korva_int16 int16;
        korva_uint16 uint16;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {0x0001FFFF, 0x0001FFFF, 0x0001FFFFu, -1, 65535},
        {0xFFFFFFFF, -1, 0xFFFFFFFFu, -1, 65535},
        {0x80000000, INT32_MIN, 0x80000000u, 0, 0},
        {0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF},
        {0x8000, 0x8000, 0x8000, INT16_MIN, 0x8000},
    };
    for (const auto& c : cases)
    {
        // All rows share the same four assertions, so the trace tells which bits failed.
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(c.int32, VoidPtrConverter::GetInt32FromVoidPtr(AsPointer(c.bits)));
        EXPECT_EQ(c.uint32, VoidPtrConverter::GetUInt32FromVoidPtr(AsPointer(c.bits)));
        EXPECT_EQ(c.int16, VoidPtrConverter::GetInt16FromVoidPtr(AsPointer(c.bits)));
        EXPECT_EQ(c.uint16, VoidPtrConverter::GetUInt16FromVoidPtr(AsPointer(c.bits)));
    }
}

TEST(VoidPtrConverter, HandleIsThePointer)
{
    // A real address must come back whole, with no narrowing to 32 bits.
    int object = 0;
    EXPECT_EQ(static_cast<void*>(&object), VoidPtrConverter::GetHandleFromVoidPtr(&object));
}
} // namespace
