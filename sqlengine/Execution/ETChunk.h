// A cursor over one run of a merge: its first row, its current row and the block holding it, and
// the digest of the current row's first key when the merge orders by digests first.
#ifndef KORVA_SQLENGINE_ETCHUNK_H
#define KORVA_SQLENGINE_ETCHUNK_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class RowBlock;
}
namespace SQLEngine
{
struct ETChunk
{
    korva_uint32 m_firstRow;
    korva_uint32 m_currentRow;
    DSI::RowBlock* m_block;
    korva_uint64 m_prefix = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
