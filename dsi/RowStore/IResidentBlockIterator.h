// A walk over the resident blocks of a swap assistant.
#ifndef KORVA_DSI_IRESIDENTBLOCKITERATOR_H
#define KORVA_DSI_IRESIDENTBLOCKITERATOR_H

namespace Korva
{
namespace DSI
{
class RowBlock;

class IResidentBlockIterator
{
public:
    virtual ~IResidentBlockIterator() {}

    // True while blocks remain.
    virtual bool HasMore() = 0;

    // The next block; past the end raises "InvalidOperation".
    virtual RowBlock* Next() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
