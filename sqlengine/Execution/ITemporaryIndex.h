// An index built while a temporary table is filled: keys with the numbers of the rows that carry them.
#ifndef KORVA_SQLENGINE_ITEMPORARYINDEX_H
#define KORVA_SQLENGINE_ITEMPORARYINDEX_H

#include "SQLEngine/DSIExtSeekType.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtIndexKey;
class ETIndexComparator;

class ITemporaryIndex
{
public:
    virtual ~ITemporaryIndex() {}

    // Adds a row for the key; the index copies what it keeps of the key.
    virtual void Insert(const DSIExtIndexKey& in_key, korva_uint32 in_row) = 0;

    // The next row in key order after a seek; false when none remains.
    virtual bool Next(korva_uint32& out_row) = 0;

    // No more keys come.
    virtual void OnFinishedInsertion() = 0;

    // The first row the seek finds; false when there is none.
    virtual bool Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType, korva_uint32& out_row) = 0;

    // Takes over the comparator; an earlier one is deleted.
    virtual void SetKeyComparator(Support::AutoPtr<ETIndexComparator> in_comparator) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
