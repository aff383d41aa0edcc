// How a column's character values collate: locale parts, collation type and sensitivity.
#ifndef KORVA_DSI_DSICOLLATINGSEQUENCE_H
#define KORVA_DSI_DSICOLLATINGSEQUENCE_H

#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"

#include <string>

namespace Korva
{
namespace DSI
{
// A plain record, copied by value.
class DSICollatingSequence
{
public:
    DSICollatingSequence()
        : m_language("en"), m_selector(0), m_collationType(DSI_COLLATION_NONE), m_isCaseSensitive(true),
          m_isAccentSensitive(true), m_isKanaSensitive(false)
    {
    }

    std::string m_language;
    std::string m_country;
    std::string m_variant;
    // 0 asks for byte-wise comparison, anything else for locale-aware comparison.
    korva_int32 m_selector;
    DSICollationType m_collationType;
    bool m_isCaseSensitive;
    bool m_isAccentSensitive;
    bool m_isKanaSensitive;
};
} // namespace DSI
} // namespace Korva

#endif
