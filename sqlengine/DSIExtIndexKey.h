// An index key: one (bytes, length) segment per key column; a segment without bytes is NULL.
#ifndef KORVA_SQLENGINE_DSIEXTINDEXKEY_H
#define KORVA_SQLENGINE_DSIEXTINDEXKEY_H

#include "support/KorvaTypes.h"

#include <utility>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtIndexKey
{
public:
    typedef std::pair<unsigned char*, korva_uint32> Segment;

    // Takes over the vector and every byte array in it.
    explicit DSIExtIndexKey(std::vector<Segment>* in_segments);

    ~DSIExtIndexKey();

    korva_uint32 GetSegmentCount() const { return static_cast<korva_uint32>(m_segments->size()); }

    const Segment& GetSegment(korva_uint32 in_position) const { return (*m_segments)[in_position]; }

    // For a key refilled in place: the segment, whose byte array (from new[]) the key still owns.
    Segment& GetSegmentToWrite(korva_uint32 in_position) { return (*m_segments)[in_position]; }

private:
    DSIExtIndexKey(const DSIExtIndexKey&) = delete;
    DSIExtIndexKey& operator=(const DSIExtIndexKey&) = delete;

    std::vector<Segment>* m_segments;
};
} // namespace SQLEngine
} // namespace Korva

#endif
