/*
 * Maps a key value to an unsigned 64-bit number that sorts the way the value's comparator does.
 * KindOf recognises the comparator and names the matching rule, and Of applies that rule to the
 * value's bytes. The two must stay in step: a kind may be given only to a comparator whose order
 * Of really reproduces, because differing digests are taken as the final answer.
 */
#include "sqlengine/Execution/ETKeyPrefix.h"

#include "sqlengine/DSIExtCollator.h"
#include "sqlengine/Execution/ETCellComparatorT.h"
#include "sqlengine/Execution/ETTrimCharCellComparator.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Widening first gives all signed sizes one scale. As signed char, -1 becomes 0x7FFFFFFFFFFFFFFF,
// 0 becomes 0x8000000000000000 and 1 becomes 0x8000000000000001.
template <typename T> korva_uint64 SignedDigest(const void* in_bytes)
{
    T value;
    std::memcpy(&value, in_bytes, sizeof(T));
    // Flipping the sign bit of the widened value keeps the order as unsigned.
    return static_cast<korva_uint64>(static_cast<korva_int64>(value)) ^ (1ULL << 63);
}

// Zero extension already keeps the order, so no bit needs flipping.
template <typename T> korva_uint64 UnsignedDigest(const void* in_bytes)
{
    T value;
    std::memcpy(&value, in_bytes, sizeof(T));
    return static_cast<korva_uint64>(value);
}

korva_uint64 DoubleDigest(double in_value)
{
    // NaN is handled first because its sign bit may be set, which would otherwise place it below
    // every number.
    if (std::isnan(in_value))
    {
        return ~0ULL;
    }
    // -0 and 0 are one value; negative numbers reversed below the positive ones.
    const double value = (0 == in_value) ? 0.0 : in_value;
    // Traced through: -2.0 gives 0x3FFFFFFFFFFFFFFF, -1.0 gives 0x400FFFFFFFFFFFFF, 0 gives
    // 0x8000000000000000 and 1.0 gives 0xBFF0000000000000.
    korva_uint64 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    // +inf ends below the all-ones digest of NaN.
    return (0 != (bits >> 63)) ? ~bits : (bits | (1ULL << 63));
}
} // namespace

bool ETKeyPrefix::IsTrimmedBytes(const ICellComparator* in_comparator)
{
    // The null test must come first, since typeid of a dereferenced null pointer throws.
    if ((nullptr == in_comparator) || (typeid(*in_comparator) != typeid(ETTrimCharCellComparator)))
    {
        return false;
    }
    const ETTrimCharCellComparator* trim = static_cast<const ETTrimCharCellComparator*>(in_comparator);
    const ICollator* collator = trim->GetCollator();
    // Of strips single ' ' bytes and compares raw bytes, so a wider space or a collator with
    // another order rules the digest out.
    return trim->HasOneByteSpace() && (nullptr != collator) &&
           (typeid(*collator) == typeid(DSIExtCollator)) &&
           static_cast<const DSIExtCollator*>(collator)->IsByteOrder();
}

ETKeyPrefix::Kind ETKeyPrefix::KindOf(const ICellComparator* in_comparator)
{
    if (nullptr == in_comparator)
    {
        return NONE;
    }
    if (IsTrimmedBytes(in_comparator))
    {
        return TRIMMED_BYTES;
    }
    // Exact types are compared, so a class derived from one of these comparators gets NONE. Dates,
    // times, exact numerics and binary values get NONE as well.
    const std::type_info& type = typeid(*in_comparator);
    if (type == typeid(ETCellComparatorT<signed char>))
    {
        return SIGNED_8;
    }
    if (type == typeid(ETCellComparatorT<short>))
    {
        return SIGNED_16;
    }
    if (type == typeid(ETCellComparatorT<int>))
    {
        return SIGNED_32;
    }
    if (type == typeid(ETCellComparatorT<long long>))
    {
        return SIGNED_64;
    }
    if (type == typeid(ETCellComparatorT<unsigned char>))
    {
        return UNSIGNED_8;
    }
    if (type == typeid(ETCellComparatorT<unsigned short>))
    {
        return UNSIGNED_16;
    }
    if (type == typeid(ETCellComparatorT<unsigned int>))
    {
        return UNSIGNED_32;
    }
    if (type == typeid(ETCellComparatorT<unsigned long long>))
    {
        return UNSIGNED_64;
    }
    if (type == typeid(ETCellComparatorT<float>))
    {
        return REAL;
    }
    if (type == typeid(ETCellComparatorT<double>))
    {
        return DOUBLE;
    }
    return NONE;
}

// The length matters only for trimmed text; the other kinds read as many bytes as their type has.
korva_uint64 ETKeyPrefix::Of(Kind in_kind, const void* in_bytes, korva_uint32 in_length)
{
    switch (in_kind)
    {
    case TRIMMED_BYTES:
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
        // Text made only of spaces shrinks to length 0 and gets digest 0, the same as empty text.
        while ((0 != in_length) && (' ' == bytes[in_length - 1]))
        {
            --in_length;
        }
        // The first eight bytes, big-endian, padded with zeros: a shorter text that the longer
        // one begins with gets the smaller or the same digest, as byte order wants.
        unsigned char first[8] = {};
        // "ab  " is cut to "ab" and gives 0x6162000000000000, while "abc" gives 0x6162630000000000
        // and sorts after it. Texts that share their first eight bytes get equal digests.
        std::memcpy(first, bytes, (in_length < 8) ? in_length : 8);
        korva_uint64 digest = 0;
        std::memcpy(&digest, first, sizeof(digest));
        // Big-endian: the first byte is the most significant.
        return (std::endian::little == std::endian::native) ? __builtin_bswap64(digest) : digest;
    }
    case SIGNED_8:
        return SignedDigest<signed char>(in_bytes);
    case SIGNED_16:
        return SignedDigest<short>(in_bytes);
    case SIGNED_32:
        return SignedDigest<int>(in_bytes);
    case SIGNED_64:
        return SignedDigest<long long>(in_bytes);
    case UNSIGNED_8:
        return UnsignedDigest<unsigned char>(in_bytes);
    case UNSIGNED_16:
        return UnsignedDigest<unsigned short>(in_bytes);
    case UNSIGNED_32:
        return UnsignedDigest<unsigned int>(in_bytes);
    case UNSIGNED_64:
        return UnsignedDigest<unsigned long long>(in_bytes);
    case REAL:
    {
        float value;
        std::memcpy(&value, in_bytes, sizeof(value));
        // Every float has an exact double, so widening changes neither order nor equality.
        return DoubleDigest(static_cast<double>(value));
    }
    case DOUBLE:
    {
        double value;
        std::memcpy(&value, in_bytes, sizeof(value));
        return DoubleDigest(value);
    }
    default:
        // With one digest for every value, NONE never decides a comparison.
        return 0;
    }
}
} // namespace SQLEngine
} // namespace Korva
