// Orders run cursors for a max-heap so that the chunk whose row comes first is on top.
#ifndef KORVA_SQLENGINE_ETCHUNKCOMPARATOR_H
#define KORVA_SQLENGINE_ETCHUNKCOMPARATOR_H

#include "sqlengine/Execution/ETChunk.h"

namespace Korva
{
namespace SQLEngine
{
class ETRowComparator;

class ETChunkComparator
{
public:
    explicit ETChunkComparator(ETRowComparator& in_rowComparator)
        : m_rowComparator(in_rowComparator), m_usesPrefix(false)
    {
    }

    // Chunks carry their current rows' digests (ETRowComparator::HasPrefix), which decide where
    // they differ.
    void SetUsesPrefix(bool in_usesPrefix) { m_usesPrefix = in_usesPrefix; }

    // True when y's current row orders strictly before x's, or their keys are equal and y's run
    // comes first (the runs hold the rows in the order they came: the merge is stable).
    bool operator()(const ETChunk* in_x, const ETChunk* in_y) const;

private:
    ETRowComparator& m_rowComparator;
    bool m_usesPrefix;
};
} // namespace SQLEngine
} // namespace Korva

#endif
