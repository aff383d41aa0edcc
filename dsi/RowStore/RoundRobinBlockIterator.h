// A walk over the resident list of a round-robin swap assistant.
#ifndef KORVA_DSI_ROUNDROBINBLOCKITERATOR_H
#define KORVA_DSI_ROUNDROBINBLOCKITERATOR_H

#include "dsi/RowStore/IResidentBlockIterator.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class RoundRobinBlockIterator : public IResidentBlockIterator
{
public:
    RoundRobinBlockIterator(std::vector<RowBlock*>::iterator in_begin,
                            std::vector<RowBlock*>::iterator in_end);

    bool HasMore() override;

    // Past the end raises "InvalidOperation".
    RowBlock* Next() override;

private:
    std::vector<RowBlock*>::iterator m_current;
    std::vector<RowBlock*>::iterator m_end;
};
} // namespace DSI
} // namespace Korva

#endif
