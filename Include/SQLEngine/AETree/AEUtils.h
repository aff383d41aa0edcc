// Helpers on SQL types for the type rules, the predicates and the scalar-function catalogue: a
// type precedence, the legality of a conversion, numeric-ness, the sign of a coerced type, and
// copies of type and column metadata.
#ifndef KORVA_SQLENGINE_AEUTILS_H
#define KORVA_SQLENGINE_AEUTILS_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace DSI
{
class DSIColumnMetadata;
class IColumn;
} // namespace DSI

namespace SQLEngine
{
class AEQColumnName;
class AEQTableName;

class AEUtils
{
public:
    AEUtils() = delete;

    // The operand type that comes first in the precedence list; the first operand when neither is
    // in it. The two types are not checked for compatibility.
    static korva_int16 ComputeTypeUsingPrecedence(korva_int16 in_firstType, korva_int16 in_secondType);

    // True when a value of the source type may be converted to the target type; "InvalidSqlDataType"
    // for an unknown type on either side.
    static bool IsConversionLegal(korva_int16 in_sourceType, korva_int16 in_targetType);

    // The conversion group bit of a type; "InvalidSqlDataType" for an unknown type.
    static korva_uint32 SqlTypeToBitMask(korva_int16 in_sqlType);

    // The integer, approximate and exact numeric types and BIT.
    static bool IsTypeNumeric(korva_int16 in_sqlType);

    // An integer result is unsigned only when both operands are; any other type answers true.
    static bool IsCoercedTypeUnsigned(korva_int16 in_coercedType, bool in_isLeftUnsigned,
                                      bool in_isRightUnsigned);

    // A new metadata of the source's type and sign with its length, scale, precision, encoding and
    // octet length.
    static Support::AutoPtr<Support::SqlTypeMetadata>
    CloneMetadata(const Support::SqlTypeMetadata& in_source);

    // The text without one enclosing pair of the character; the character alone gives the empty
    // text, anything else is returned unchanged.
    static Support::korva_wstring StripCharFromEnds(const Support::korva_wstring& in_text,
                                                    const Support::korva_wstring& in_char);

    // Copies the column length, nullability, collating coercibility and collating sequence.
    static void CopyColMetadata(const DSI::DSIColumnMetadata& in_source, DSI::DSIColumnMetadata& io_target);

    // The same, read from a column.
    static void CopyColMetadata(DSI::IColumn& in_source, DSI::DSIColumnMetadata& io_target);

    // The qualifier text of a table name for messages: c.s.t, c..t, s.t, t, or c.s. without a table.
    static Support::korva_wstring GetQualifier(const AEQTableName& in_name);

    // The qualified column text for messages (t.col, s.t.col or col); no column part raises
    // "InvalidArgument".
    static Support::korva_wstring GetQColString(const AEQColumnName& in_name);

    // The same from a column's own catalog, schema, table and column names; null raises
    // "InvalidArgument".
    static Support::korva_wstring GetQColString(DSI::IColumn* in_column);
};
} // namespace SQLEngine
} // namespace Korva

#endif
