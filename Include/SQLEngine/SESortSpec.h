// One sort key: a column and its direction.
#ifndef KORVA_SQLENGINE_SESORTSPEC_H
#define KORVA_SQLENGINE_SESORTSPEC_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
// The column number of a key the builder has still to place among the select items.
const korva_uint16 SE_SORT_SPEC_UNPLACED = 0xFFFF;

struct SESortSpec
{
    korva_uint16 m_column;
    bool m_isAscending;
};
} // namespace SQLEngine
} // namespace Korva

#endif
