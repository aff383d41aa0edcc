// One sort key: a column and its direction.
#ifndef KORVA_SQLENGINE_SESORTSPEC_H
#define KORVA_SQLENGINE_SESORTSPEC_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
struct SESortSpec
{
    korva_uint16 m_column;
    bool m_isAscending;
};
} // namespace SQLEngine
} // namespace Korva

#endif
