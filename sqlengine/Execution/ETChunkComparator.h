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
    explicit ETChunkComparator(ETRowComparator& in_rowComparator) : m_rowComparator(in_rowComparator) {}

    // True when y's current row orders strictly before x's.
    bool operator()(const ETChunk* in_x, const ETChunk* in_y) const;

private:
    ETRowComparator& m_rowComparator;
};
} // namespace SQLEngine
} // namespace Korva

#endif
