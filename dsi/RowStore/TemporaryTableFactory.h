// Makes data-store temporary tables.
#ifndef KORVA_DSI_TEMPORARYTABLEFACTORY_H
#define KORVA_DSI_TEMPORARYTABLEFACTORY_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class ISwapAssistant;
class TemporaryTable;
class TemporaryTableInfo;

class TemporaryTableFactory
{
public:
    // A new table; without an assistant, a round-robin one limited to ChooseRowBlockCount(16).
    static TemporaryTable* MakeNewTemporaryTable(Support::AutoPtr<TemporaryTableInfo> in_info,
                                                 korva_uint32 in_inlineLongDataSize,
                                                 korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                                                 ISwapAssistant* in_assistant);
};
} // namespace DSI
} // namespace Korva

#endif
