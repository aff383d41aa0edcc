// Which SQL type a binary operation on two operand types gives, and whether the pair is allowed:
// addition (and concatenation), subtraction, multiplication, division, the common type of two
// compared values and the common type of two UNION columns or CASE branches. Asked while a tree
// is built, never while it runs.
#ifndef KORVA_SQLENGINE_AESQLTYPESLOOKUPTABLE_H
#define KORVA_SQLENGINE_AESQLTYPESLOOKUPTABLE_H

#include "SQLEngine/AETree/AELookupTableCode.h"
#include "SQLEngine/SEOperatorID.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <array>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace SQLEngine
{
class AESqlTypesLookupTable
{
public:
    // Number of type indexes; every table has this many rows and columns.
    static const korva_int16 TYPE_COUNT = 36;

    // An entry that marks a pair the operation does not allow.
    static const korva_int16 NOT_ALLOWED = -999;

    // Row = left operand's type index, column = right operand's: entry at row * TYPE_COUNT + column.
    typedef std::array<korva_int16, TYPE_COUNT * TYPE_COUNT> Table;

    static const Table s_binaryPlusTableHybrid;
    static const Table s_binaryMinusTableHybrid;
    static const Table s_divisionTable;
    static const Table s_multiplicationTableHybrid;
    static const Table s_booleanExprCoercionTableSEN;
    static const Table s_unionTable;

    AESqlTypesLookupTable() {}
    ~AESqlTypesLookupTable() {}

    // The row or column of a type code; the ODBC 2 datetime codes share the ODBC 3 codes' index.
    // Raises "InvalidSqlDataType" for a type outside the tables.
    static korva_int16 GetIndexForType(korva_int16 in_sqlType);

    // The operation's word for messages ("binary plus", ...); "InvalidArgument" past code 5.
    static Support::korva_wstring GetStringForLUTCode(AELookupTableCode in_code);

    // The operator of the metadata rules for a table; "InvalidArgument" for the coercion table and
    // past code 5.
    static SEOperatorID LUTCodeToOperatorID(AELookupTableCode in_code);

    // The result type of the pair; an operand flagged unsigned alone is widened first. Raises
    // "InvalidSqlDataType" for an unknown type, "InvalidArgument" for an unknown code and
    // "IncompatibleBinaryOperandTypes" for a pair the table does not allow.
    static korva_int16 GetEntry(AELookupTableCode in_code, korva_int16 in_leftType, bool in_isLeftUnsigned,
                                korva_int16 in_rightType, bool in_isRightUnsigned);

    // The same on the SQL type and unsigned flag of each metadata.
    static korva_int16 GetEntry(AELookupTableCode in_code, const Support::SqlTypeMetadata* in_left,
                                const Support::SqlTypeMetadata* in_right);
};
} // namespace SQLEngine
} // namespace Korva

#endif
