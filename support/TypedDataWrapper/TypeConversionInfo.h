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

    // Whether the converter factory can turn the SQL type into the C type; SQL_C_DEFAULT always
    // can. A code without an id throws SupportException (40 for the C type, 45 for the SQL type).
    bool CanConvertSqlToC(korva_int16 in_sqlType, korva_int16 in_cType) const;

    // Whether an application value of the C type can become the SQL type: a builder in any of
    // the factory's three tables at (C id, SQL id) counts. SQL_C_DEFAULT always can; SQL code 99
    // throws 56 (HY004), codes without an id as above.
    bool CanConvertCToSql(korva_int16 in_cType, korva_int16 in_sqlType) const;

    // Read directly by the ODBC layer's conversion checks: TDW_SQL_NOTYPE marks a
    // code without an id.
    TDWType m_sqlTypeToTDW[TYPE_CODE_COUNT];
    TDWType m_cTypeToTDW[TYPE_CODE_COUNT];
    std::map<TDWType, TDWType> m_defaultCTypes;
};
} // namespace Support
} // namespace Korva

#endif
