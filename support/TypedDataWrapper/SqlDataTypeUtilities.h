// Facts about concise ODBC SQL type codes: type classes, default column sizes,
// printable names, verbose types and interval subcodes, TDWType ids, and the
// code a type name stands for. A data store may derive from it; the combined
// predicates ask the single ones virtually so that a subclass's answers count.
#ifndef KORVA_SUPPORT_SQLDATATYPEUTILITIES_H
#define KORVA_SUPPORT_SQLDATATYPEUTILITIES_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/korva_wstring.h"

#include <map>

namespace Korva
{
namespace Support
{
class SqlDataTypeUtilities
{
public:
    SqlDataTypeUtilities();

    virtual ~SqlDataTypeUtilities();

    // CHAR, VARCHAR, LONGVARCHAR or one of the wide forms.
    virtual bool IsAnyCharacterType(korva_int16 in_sqlType) const;

    // FLOAT, REAL, DOUBLE.
    virtual bool IsApproximateNumericType(korva_int16 in_sqlType) const;

    // BINARY, VARBINARY, LONGVARBINARY.
    virtual bool IsBinaryType(korva_int16 in_sqlType) const;

    // CHAR, VARCHAR, LONGVARCHAR.
    virtual bool IsCharacterType(korva_int16 in_sqlType) const;

    // A binary, narrow or wide character type.
    virtual bool IsCharacterOrBinaryType(korva_int16 in_sqlType) const;

    // DATE, TIME, TIMESTAMP in their ODBC 2 and 3 codes.
    virtual bool IsDatetimeType(korva_int16 in_sqlType) const;

    // NUMERIC, DECIMAL.
    virtual bool IsExactNumericType(korva_int16 in_sqlType) const;

    // TINYINT, SMALLINT, INTEGER, BIGINT.
    virtual bool IsIntegerType(korva_int16 in_sqlType) const;

    // The thirteen interval codes 101..113.
    virtual bool IsIntervalType(korva_int16 in_sqlType) const;

    // LONGVARCHAR, WLONGVARCHAR, LONGVARBINARY.
    virtual bool IsLOBType(korva_int16 in_sqlType) const;

    // Approximate, exact or integer; BIT is not numeric.
    virtual bool IsNumericType(korva_int16 in_sqlType) const;

    // TIME and TIMESTAMP: the types with a time of day.
    virtual bool IsTimeType(korva_int16 in_sqlType) const;

    // WCHAR, WVARCHAR, WLONGVARCHAR.
    virtual bool IsWideCharacterType(korva_int16 in_sqlType) const;

    // The default column size of a code; 0 for codes without a fixed one.
    virtual korva_uint32 GetColumnSizeForSqlType(korva_int16 in_sqlType, bool in_isUnsigned) const;

    // The printable name of a code; "UNKNOWN" for codes outside the name table.
    virtual korva_wstring GetStringForSqlType(korva_int16 in_sqlType) const;

    // The TDWType of a concise code: the signed or unsigned id of the integer
    // types as in_isSigned says; TDW_SQL_NOTYPE for unknown codes.
    TDWType GetTDWTypeForSQLType(korva_int16 in_sqlType, bool in_isSigned) const;

    // SQL_DATETIME for the datetime codes, SQL_INTERVAL for the intervals, else the code.
    korva_int16 GetVerboseTypeFromConciseType(korva_int16 in_sqlType) const;

    // The datetime or interval subcode (1..13) of a concise code; 0 for other codes.
    korva_int16 GetIntervalCodeFromConciseType(korva_int16 in_sqlType) const;

    // The code a type name stands for after trimming, compared case-sensitively; 0 when unknown.
    korva_int16 GetTypeForSqlTypeString(korva_wstring in_typeName) const;

protected:
    // Fills the name map; called once by the constructor.
    void InitializeSqlTypeMap();

private:
    SqlDataTypeUtilities(const SqlDataTypeUtilities&) = delete;
    SqlDataTypeUtilities& operator=(const SqlDataTypeUtilities&) = delete;

    std::map<korva_wstring, korva_int16> m_sqlTypeMap;
};
} // namespace Support
} // namespace Korva

#endif
