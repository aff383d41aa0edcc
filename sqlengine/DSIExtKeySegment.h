// One key column's value as bytes; a null pointer means no value (length 0).
#ifndef KORVA_SQLENGINE_DSIEXTKEYSEGMENT_H
#define KORVA_SQLENGINE_DSIEXTKEYSEGMENT_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
struct DSIExtKeySegment
{
    // Not owned.
    const void* m_value = nullptr;
    korva_uint32 m_length = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
