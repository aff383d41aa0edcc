// A walk over the resident blocks of a merge-sort swap assistant in block-index order.
#ifndef KORVA_SQLENGINE_ETMSBLOCKITERATOR_H
#define KORVA_SQLENGINE_ETMSBLOCKITERATOR_H

#include "dsi/RowStore/IResidentBlockIterator.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"

namespace Korva
{
namespace SQLEngine
{
class ETMSBlockIterator : public DSI::IResidentBlockIterator
{
public:
    typedef std::map<korva_uint64, RowBlockStatus>::iterator Position;

    ETMSBlockIterator(Position in_begin, Position in_end);

    bool HasMore() override;

    // Past the end raises "InvalidOperation".
    DSI::RowBlock* Next() override;

private:
    Position m_current;
    Position m_end;
};
} // namespace SQLEngine
} // namespace Korva

#endif
