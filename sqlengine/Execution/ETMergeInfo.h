// One group of runs to merge.
#ifndef KORVA_SQLENGINE_ETMERGEINFO_H
#define KORVA_SQLENGINE_ETMERGEINFO_H

#include "support/KorvaTypes.h"

#include <atomic>

namespace Korva
{
namespace SQLEngine
{
struct ETMergeInfo
{
    korva_uint32 m_firstRun;
    korva_uint32 m_rowsPerRun;
    korva_uint32 m_runCount;

    // In the first pass each block is sorted in place when it is first loaded.
    bool m_isFirstPass;
    const std::atomic<bool>& m_cancel;
};
} // namespace SQLEngine
} // namespace Korva

#endif
