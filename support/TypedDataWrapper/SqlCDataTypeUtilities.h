// Facts about ODBC C type codes: type classes, printable names and whether a
// C type carries a precision. A data store may derive from it; every operation
// is virtual.
#ifndef KORVA_SUPPORT_SQLCDATATYPEUTILITIES_H
#define KORVA_SUPPORT_SQLCDATATYPEUTILITIES_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class SqlCDataTypeUtilities
{
public:
    virtual ~SqlCDataTypeUtilities();

    // SQL_C_CHAR, SQL_C_WCHAR, SQL_C_BINARY.
    virtual bool IsCharacterOrBinaryType(korva_int16 in_cType) const;

    // SQL_C_FLOAT, SQL_C_DOUBLE.
    virtual bool IsApproximateNumericType(korva_int16 in_cType) const;

    // SQL_C_NUMERIC.
    virtual bool IsExactNumericType(korva_int16 in_cType) const;

    // The dates, and every code IsTimeType accepts.
    virtual bool IsDatetimeType(korva_int16 in_cType) const;

    // The tinyint, short, long and bigint codes; not SQL_C_BIT.
    virtual bool IsIntegerType(korva_int16 in_cType) const;

    // The interval codes 101..113.
    virtual bool IsIntervalType(korva_int16 in_cType) const;

    // TIME and TIMESTAMP in their ODBC 2 and 3 codes.
    virtual bool IsTimeType(korva_int16 in_cType) const;

    // The ODBC name of a C type code, or the code as decimal text.
    virtual korva_wstring GetStringForCType(korva_int16 in_cType) const;

    // Whether the C type carries a precision; true for codes unknown to ODBC.
    virtual bool RequiresPrecision(korva_int16 in_cType) const;
};
} // namespace Support
} // namespace Korva

#endif
