// A hash of a stored row's key cells that agrees with the key set's equality: rows whose keys the
// comparators call equal hash alike, NULLs included. It is only made for comparators whose
// equality it knows; a store's own comparator or collation, a locale collation, long values and
// types with several stored forms of one value have none, and their rows are sorted instead.
#ifndef KORVA_SQLENGINE_ETKEYHASHER_H
#define KORVA_SQLENGINE_ETKEYHASHER_H

#include "support/KorvaTypes.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETKeySet;
class ETTrimCharCellComparator;

class ETKeyHasher
{
public:
    // The hasher of the key set's keys, whose types in_types gives in key order; null when a key
    // has no hash that agrees with its comparator.
    static std::unique_ptr<ETKeyHasher> Make(const ETKeySet& in_keySet,
                                             const std::vector<Support::SqlTypeMetadata*>& in_types);

    // The hash of the key cells of a row laid out as the key set's offsets say.
    korva_uint64 Hash(const char* in_row) const;

private:
    enum Kind
    {
        // The value's bytes are its only form: as many as m_size.
        ET_HASH_FIXED,
        // A float or double: -0 and 0 are equal, every NaN hashes alike.
        ET_HASH_REAL,
        ET_HASH_DOUBLE,
        // Bytes after a length, equal only when the same.
        ET_HASH_VARIABLE,
        // Text after a length, equal when the same without trailing spaces.
        ET_HASH_TRIMMED
    };

    struct Key
    {
        korva_uint32 m_offset;
        Kind m_kind;
        korva_uint32 m_size;
        // The comparator that trims, for trimmed text.
        const ETTrimCharCellComparator* m_trim;
    };

    explicit ETKeyHasher(std::vector<Key> in_keys) : m_keys(std::move(in_keys)) {}

    std::vector<Key> m_keys;
};
} // namespace SQLEngine
} // namespace Korva

#endif
