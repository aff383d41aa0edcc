// Where a column reference resolved to: the query scope, the named relation that holds the column
// and the column's zero-based number there. None of them is owned.
#ifndef KORVA_SQLENGINE_AECOLUMNINFO_H
#define KORVA_SQLENGINE_AECOLUMNINFO_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AENamedRelationalExpr;
class AEQueryScope;

class AEColumnInfo
{
public:
    AEColumnInfo() : m_queryScope(nullptr), m_namedRelationalExpr(nullptr), m_colNum(0) {}

    AEQueryScope* m_queryScope;
    AENamedRelationalExpr* m_namedRelationalExpr;
    korva_uint16 m_colNum;
};

} // namespace SQLEngine
} // namespace Korva

#endif
