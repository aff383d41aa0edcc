// Fixed-width integer names used throughout the driver.
#ifndef KORVA_SUPPORT_KORVATYPES_H
#define KORVA_SUPPORT_KORVATYPES_H

#include <cstddef>
#include <cstdint>
#include <string>

typedef std::int8_t korva_int8;
typedef std::uint8_t korva_uint8;
typedef std::int16_t korva_int16;
typedef std::uint16_t korva_uint16;
typedef std::int32_t korva_int32;
typedef std::uint32_t korva_uint32;
typedef std::int64_t korva_int64;
typedef std::uint64_t korva_uint64;
// Pointer-width words stay pointer width.
typedef std::intptr_t korva_signed_native;
typedef std::uintptr_t korva_unsigned_native;
typedef korva_uint8 korva_byte;

// Narrow text in the application ANSI encoding.
typedef std::string korva_string;

#endif
