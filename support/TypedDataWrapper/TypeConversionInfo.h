// Translation between the ODBC type codes of applications and descriptors and
// the driver's TDWType ids, with the printable name of each id and the C type
// that SQL_C_DEFAULT stands for on each SQL id.
#ifndef KORVA_SUPPORT_TYPECONVERSIONINFO_H
#define KORVA_SUPPORT_TYPECONVERSIONINFO_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/korva_wstring.h"

#include <map>

namespace Korva
{
namespace Support
{
class TypeConversionInfo
{
public:
    // Codes -28..113 fit both arrays; an entry is indexed by code + TYPE_CODE_OFFSET.
    static const korva_int32 TYPE_CODE_OFFSET = 28;
    static const korva_int32 TYPE_CODE_COUNT = 142;

    // The one instance, complete before the first ODBC call and never written afterwards.
    static TypeConversionInfo s_instance;

    TypeConversionInfo();

    // True for a SQL type code from -11 to 113 that has an id.
    bool IsSupportedSQLType(korva_int16 in_sqlType) const;

    // True for a C type code from -28 to 113 that has an id.
    bool IsSupportedCType(korva_int16 in_cType) const;

    // True for the SQL ids (and no type).
    bool IsSqlType(TDWType in_type) const { return in_type > TDW_UNASSIGNED; }

    // The ODBC code of an id; 0 for ids without one and for values outside the table.
    korva_int16 GetSqlTypeForTDWType(TDWType in_type) const;

    // The printable name of an id; "UNKNOWN" for 37 and values outside the table.
    korva_wstring GetStringForTDWType(TDWType in_type) const;

    // The C id that SQL_C_DEFAULT stands for on a SQL id; throws for any other id.
    TDWType GetCDefaultType(TDWType in_srcTDWType) const;

    // Read directly by the ODBC layer's conversion checks: TDW_SQL_NOTYPE marks a
    // code without an id.
    TDWType m_sqlTypeToTDW[TYPE_CODE_COUNT];
    TDWType m_cTypeToTDW[TYPE_CODE_COUNT];
    std::map<TDWType, TDWType> m_defaultCTypes;
};
} // namespace Support
} // namespace Korva

#endif
