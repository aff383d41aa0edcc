// The binary form of a fixed-size SQL value, as SQL_C_BINARY buffers and SQL binary values carry it:
// the value type's image field by field in the host's little-endian order, except TIME, whose fraction
// follows the second at byte 6 (10 bytes in all). Written forms have their padding zeroed; read forms
// are checked, because a raw image can hold what no value of the type may hold.
#ifndef KORVA_SUPPORT_FIXEDBINARYFORM_H
#define KORVA_SUPPORT_FIXEDBINARYFORM_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename T>
constexpr bool IS_INTERVAL_VALUE =
    std::is_same_v<T, TDWSingleFieldInterval> || std::is_same_v<T, TDWYearMonthInterval> ||
    std::is_same_v<T, TDWSecondInterval> || std::is_same_v<T, TDWDayHourInterval> ||
    std::is_same_v<T, TDWHourMinuteInterval> || std::is_same_v<T, TDWDayMinuteInterval> ||
    std::is_same_v<T, TDWMinuteSecondInterval> || std::is_same_v<T, TDWHourSecondInterval> ||
    std::is_same_v<T, TDWDaySecondInterval>;

template <typename T> class FixedBinaryForm
{
public:
    // Bytes of the form.
    static constexpr korva_uint32 SIZE =
        std::is_same_v<T, TDWTime> ? 10 : static_cast<korva_uint32>(sizeof(T));

    // Writes the SIZE bytes of the form.
    static void Write(const T& in_value, unsigned char* out_bytes)
    {
        if constexpr (std::is_same_v<T, TDWTime>)
        {
            std::memcpy(out_bytes, &in_value.Hour, 2);
            std::memcpy(out_bytes + 2, &in_value.Minute, 2);
            std::memcpy(out_bytes + 4, &in_value.Second, 2);
            std::memcpy(out_bytes + 6, &in_value.Fraction, 4);
        }
        else
        {
            std::memcpy(out_bytes, static_cast<const void*>(&in_value), SIZE);
            if constexpr (std::is_same_v<T, TDWExactNumericType>)
            {
                // Words above the count are whatever the register held before; the form gives them
                // the sign, so that one value always has the same bytes.
                const korva_uint16 count = (in_value.wordCount > 16) ? 16 : in_value.wordCount;
                const korva_uint16 sign =
                    ((0 < count) && (0 != (in_value.words[count - 1] & 0x8000))) ? 0xFFFF : 0;
                for (korva_uint16 i = count; i < 16; ++i)
                {
                    std::memcpy(out_bytes + offsetof(TDWExactNumericType, words) + 2 * i, &sign, 2);
                }
            }
            if constexpr (HAS_FLAG_BYTE)
            {
                // Three bytes of alignment after the flag carry no meaning; never leak them.
                std::memset(out_bytes + SIZE - 3, 0, 3);
            }
        }
    }

    // Reads the SIZE bytes of a form into out_value. False, with out_value of no use, when the form
    // holds no valid value of the type: a flag byte other than 0 or 1, an exact decimal that is
    // marked invalid, has a word count outside 2..16, a sign word other than 0 or all ones or a scale
    // beyond the largest, a date, time or timestamp field out of range, an interval field out of
    // range, or a BIT (in_target) other than 0 or 1.
    static bool Read(const unsigned char* in_bytes, TDWType in_target, T& out_value)
    {
        if constexpr (std::is_same_v<T, TDWTime>)
        {
            std::memcpy(&out_value.Hour, in_bytes, 2);
            std::memcpy(&out_value.Minute, in_bytes + 2, 2);
            std::memcpy(&out_value.Second, in_bytes + 4, 2);
            std::memcpy(&out_value.Fraction, in_bytes + 6, 4);
            return out_value.IsValid();
        }
        else
        {
            if constexpr (HAS_FLAG_BYTE)
            {
                if (in_bytes[SIZE - 4] > 1)
                {
                    return false;
                }
            }
            std::memcpy(static_cast<void*>(&out_value), in_bytes, SIZE);
            return IsValid(out_value, in_target);
        }
    }

private:
    // GUIDs end with their set flag, intervals with their sign, each followed by 3 bytes of padding.
    static constexpr bool HAS_FLAG_BYTE = std::is_same_v<T, TDWGuid> || IS_INTERVAL_VALUE<T>;

    static bool IsValid(T& io_value, TDWType in_target)
    {
        if constexpr (std::is_same_v<T, TDWExactNumericType>)
        {
            if ((0 != io_value.invalid) || (io_value.wordCount < 2) || (io_value.wordCount > 16) ||
                (io_value.exponent < -32767))
            {
                return false;
            }
            const korva_uint16 sign = io_value.words[io_value.wordCount - 1];
            if ((0 != sign) && (0xFFFF != sign))
            {
                return false;
            }
            // Words above the count take the sign, so no reader can see stray bits there.
            for (korva_uint16 i = io_value.wordCount; i < 16; ++i)
            {
                io_value.words[i] = sign;
            }
            return true;
        }
        else if constexpr (std::is_same_v<T, TDWDate> || std::is_same_v<T, TDWTimestamp>)
        {
            return io_value.IsValid();
        }
        else if constexpr (std::is_same_v<T, TDWGuid>)
        {
            return true;
        }
        else if constexpr (IS_INTERVAL_VALUE<T>)
        {
            if constexpr (requires { io_value.Fraction; })
            {
                if (io_value.Fraction >= 1000000000u)
                {
                    return false;
                }
            }
            return io_value.IsValid();
        }
        else if constexpr (std::is_same_v<T, unsigned char>)
        {
            return (TDW_SQL_BIT != in_target) || (io_value <= 1);
        }
        else
        {
            static_assert(std::is_arithmetic_v<T>, "a number or a value class");
            return true;
        }
    }
};
} // namespace Support
} // namespace Korva

#endif
