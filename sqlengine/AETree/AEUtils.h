// Helpers on SQL types for the type rules, the predicates and the scalar-function catalogue: a
// type precedence, the legality of a conversion, numeric-ness, the sign of a coerced type, and
// copies of type and column metadata.
#ifndef KORVA_SQLENGINE_AEUTILS_H
#define KORVA_SQLENGINE_AEUTILS_H

#include "SQLEngine/AETree/AENodeType.h"
#include "SQLEngine/Parser/PSDataType.h"
#include "SQLEngine/Parser/PSFlagValue.h"
#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "SQLEngine/SEComparisonType.h"
#include "SQLEngine/SEQuantifierType.h"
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
class AENode;
class AEQColumnName;
class AEQTableName;
class DSIExtDataEngineContext;
class PSParseNode;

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

    // A dynamic parameter, or the negation of one.
    static bool IsDynamicParameter(const AENode* in_node);

    // The first node of the kind in a pre-order walk from in_start (itself included), or null.
    static AENode* FindNextAENodeOfType(AENode* in_start, AENodeType in_type);

    // The first non-terminal of the kind in a pre-order walk from in_start, or null.
    static PSParseNode* FindNextNTParseNodeOfType(PSParseNode* in_start, PSNonTerminalType in_type);

    // The first node of the class in a pre-order walk from in_start, or null; an identifier must
    // also have the text.
    static PSParseNode* FindNextParseNodeOfType(PSParseNode* in_start, PSDataType in_type,
                                                const Support::korva_wstring& in_text);

    // The comparison of a comparison operator's parse node; another kind raises "InvalidArgument".
    static SEComparisonType TranslatePTComparisonType(PSNonTerminalType in_type);

    // ALL or ANY from the quantifier flag; another flag raises "InvalidArgument".
    static SEQuantifierType TranslatePTQuantifierFlag(PSFlagValue in_flag);

    // The catalog, schema, table and column of a column-reference parse node (four children, else
    // "InvalidParseTree"); the star of t.* gives "*" only under a table part.
    static void GetColumnNames(PSParseNode* in_columnRef, AEQColumnName& out_name);

    // The text with every occurrence of in_char removed.
    static Support::korva_wstring StripAllChar(const Support::korva_wstring& in_text,
                                               const Support::korva_wstring& in_char);

    // Fits a catalog and schema to what the connection supports: a schema becomes the catalog
    // when only catalogs are supported, and the current catalog fills an absent one when asked.
    // Unsupported parts raise "CatalogNotSupported" or "SchemaNotSupported" before anything is
    // written.
    static void AdjustCatalogAndSchema(DSIExtDataEngineContext* in_context,
                                       Support::korva_wstring& io_catalog, Support::korva_wstring& io_schema,
                                       bool in_useCurrentCatalog);

    // A read-only connection refuses changes to the object: "InvalidOpDriverReadOnly".
    static void CheckReadOnly(DSIExtDataEngineContext* in_context,
                              const Support::korva_wstring& in_objectName);
};
} // namespace SQLEngine
} // namespace Korva

#endif
