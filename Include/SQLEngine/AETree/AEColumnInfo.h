// Where a column reference resolved to: the query scope, the named relation that holds the column,
// the execution node that delivers it when the relation is already materialized, the column's
// zero-based number there (0xFFFF while nothing is found) and whether the name was found in an
// enclosing query scope. None of the pointers is owned.
#ifndef KORVA_SQLENGINE_AECOLUMNINFO_H
#define KORVA_SQLENGINE_AECOLUMNINFO_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AENamedRelationalExpr;
class AEQueryScope;
class ETRelationalExpr;

class AEColumnInfo
{
public:
    static constexpr korva_uint16 NO_COLUMN = 0xFFFF;

    AEColumnInfo()
        : m_queryScope(nullptr), m_namedRelationalExpr(nullptr), m_materializedRelationalExpr(nullptr),
          m_colNum(NO_COLUMN), m_isOuterRef(false)
    {
    }

    AEQueryScope* m_queryScope;
    AENamedRelationalExpr* m_namedRelationalExpr;
    ETRelationalExpr* m_materializedRelationalExpr;
    korva_uint16 m_colNum;
    bool m_isOuterRef;
};

} // namespace SQLEngine
} // namespace Korva

#endif
