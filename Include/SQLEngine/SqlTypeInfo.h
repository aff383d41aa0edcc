// One row of SQLGetTypeInfo as the type-information source keeps it; the radix, the verbose type
// and the subcode are derived from the SQL type when read.
#ifndef KORVA_SQLENGINE_SQLTYPEINFO_H
#define KORVA_SQLENGINE_SQLTYPEINFO_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
struct SqlTypeInfo
{
    korva_int16 m_sqlType;
    korva_uint16 m_userDataType;
    Support::korva_wstring m_typeName;
    Support::korva_wstring m_localTypeName;
    korva_int32 m_columnSize;
    Support::korva_wstring m_literalPrefix;
    Support::korva_wstring m_literalSuffix;
    Support::korva_wstring m_createParams;
    korva_int32 m_nullable;
    bool m_caseSensitive;
    korva_int32 m_searchable;
    bool m_unsigned;
    bool m_fixedPrecScale;
    // -1 for none.
    korva_int16 m_autoUnique;
    korva_int16 m_minScale;
    korva_int16 m_maxScale;
    // -1 for none.
    korva_int16 m_intervalPrecision;
};
} // namespace SQLEngine
} // namespace Korva

#endif
