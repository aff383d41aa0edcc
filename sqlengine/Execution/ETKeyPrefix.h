// An order-keeping 64-bit digest of a key's leading value. When two digests differ, the values
// order as the digests do; equal digests tell nothing and the values are compared whole. Sorts and
// index searches compare digests kept beside the rows instead of reading every row's cells through
// the cell comparator, most of whose calls the digests then decide.
#ifndef KORVA_SQLENGINE_ETKEYPREFIX_H
#define KORVA_SQLENGINE_ETKEYPREFIX_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ICellComparator;

class ETKeyPrefix
{
public:
    // Which values a comparator orders in a way a digest can follow.
    enum Kind : korva_uint8
    {
        NONE,
        // Narrow text in byte order without its trailing spaces.
        TRIMMED_BYTES,
        SIGNED_8,
        SIGNED_16,
        SIGNED_32,
        SIGNED_64,
        UNSIGNED_8,
        UNSIGNED_16,
        UNSIGNED_32,
        UNSIGNED_64,
        // The engine's total order of floating point: -0 equal to 0, NaN after +inf.
        REAL,
        DOUBLE
    };

    // NONE for a comparator of the data store's, a collation, or a type without a digest.
    static Kind KindOf(const ICellComparator* in_comparator);

    // Narrow text in the engine's byte order whose trailing spaces do not count.
    static bool IsTrimmedBytes(const ICellComparator* in_comparator);

    // The digest of a present value of that kind (not NONE): smaller digests order first.
    static korva_uint64 Of(Kind in_kind, const void* in_bytes, korva_uint32 in_length);
};
} // namespace SQLEngine
} // namespace Korva

#endif
