// Description of a SQL-side type: the type of a result column, a parameter, an
// engine expression or a catalog column. Normally made by SqlTypeMetadataFactory
// and then adjusted through the setters below.
#ifndef KORVA_SUPPORT_SQLTYPEMETADATA_H
#define KORVA_SUPPORT_SQLTYPEMETADATA_H

#include "support/TypedDataWrapper/TDWBufferOwnership.h"
#include "support/TypedDataWrapper/TypeMetadata.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata : public TypeMetadata
{
public:
    // A blank for the factory to fill: no type, null texts, zero sizes.
    SqlTypeMetadata();

    SqlTypeMetadata(const SqlTypeMetadata&) = default;

    // Copies every attribute.
    SqlTypeMetadata& operator=(const SqlTypeMetadata&) = default;

    ~SqlTypeMetadata() override;

    // Exact numerics need a precision and a scale of at least 0.
    void CheckValidity() const override;

    // The column size; in_length (characters, or bytes for binary types) counts
    // only for the character and binary types. Computed for exact numerics,
    // TIME, TIMESTAMP and the intervals.
    virtual korva_uint32 GetColumnSize(korva_uint32 in_length) const;

    // The display size; in_length counts only for the character and binary types.
    virtual korva_uint32 GetDisplaySize(korva_uint32 in_length) const;

    korva_int16 GetSqlType() const { return m_sqlType; }
    void SetSqlType(korva_int16 in_sqlType) { m_sqlType = in_sqlType; }

    korva_int16 GetVerboseType() const { return m_verboseType; }
    void SetVerboseType(korva_int16 in_verboseType) { m_verboseType = in_verboseType; }

    korva_uint16 GetUserDataType() const { return m_userDataType; }
    void SetUserDataType(korva_uint16 in_userDataType) { m_userDataType = in_userDataType; }

    korva_int16 GetIntervalCode() const { return m_intervalCode; }
    void SetIntervalCode(korva_int16 in_intervalCode) { m_intervalCode = in_intervalCode; }

    korva_int16 GetDataSourceType() const { return m_dataSourceType; }
    void SetDataSourceType(korva_int16 in_dataSourceType) { m_dataSourceType = in_dataSourceType; }

    void SetColumnSize(korva_uint32 in_columnSize) { m_columnSize = in_columnSize; }
    void SetDisplaySize(korva_uint32 in_displaySize) { m_displaySize = in_displaySize; }

    // A parameter's SQL_DESC_OCTET_LENGTH as the application sets it.
    void SetOctetLength(korva_uint32 in_octetLength) { m_octetLength = in_octetLength; }

    // Length in characters or bytes of character and binary types; leading
    // precision of the intervals, which is limited to 9.
    korva_uint32 GetLengthOrIntervalPrecision() const { return m_lengthOrIntervalPrecision; }
    void SetLengthOrIntervalPrecision(korva_uint32 in_length);

    korva_int16 GetScale() const { return m_scale; }
    // Stored without a check; CheckValidity judges it.
    void SetScale(korva_int16 in_scale) { m_scale = in_scale; }

    // Digits of numeric types; fractional-seconds precision of TIME, TIMESTAMP
    // and the intervals.
    korva_int16 GetPrecision() const { return m_precision; }
    // Checks intervals, exact numerics, TIME and TIMESTAMP; an exact numeric's
    // octet length follows its precision.
    void SetPrecision(korva_int16 in_precision);

    TDWBufferOwnership GetBufferOwnership() const { return m_bufferOwnership; }
    void SetBufferOwnership(TDWBufferOwnership in_ownership) { m_bufferOwnership = in_ownership; }

    bool IsFixedPrecScale() const { return m_isFixedPrecScale; }
    void SetIsFixedPrecScale(bool in_isFixedPrecScale) { m_isFixedPrecScale = in_isFixedPrecScale; }

    bool IsUnsigned() const { return m_isUnsigned; }
    // Goes through the process-wide factory, which also switches the id of the integer types.
    void SetIsUnsigned(bool in_isUnsigned);

    bool IsWideType() const { return m_isWideType; }
    void SetIsWideType(bool in_isWideType) { m_isWideType = in_isWideType; }

    // True for the types whose precision carries meaning; see OnSqlTypeSet.
    bool HasPrecision() const { return m_hasPrecision; }

    const korva_wstring& GetCreateParams() const { return m_createParams; }
    void SetCreateParams(const korva_wstring& in_text) { m_createParams = in_text; }

    const korva_wstring& GetLiteralPrefix() const { return m_literalPrefix; }
    void SetLiteralPrefix(const korva_wstring& in_text) { m_literalPrefix = in_text; }

    const korva_wstring& GetLiteralSuffix() const { return m_literalSuffix; }
    void SetLiteralSuffix(const korva_wstring& in_text) { m_literalSuffix = in_text; }

    const korva_wstring& GetLocalTypeName() const { return m_localTypeName; }
    void SetLocalTypeName(const korva_wstring& in_text) { m_localTypeName = in_text; }

    const korva_wstring& GetTypeName() const { return m_typeName; }
    void SetTypeName(const korva_wstring& in_text) { m_typeName = in_text; }

    // Recomputes the precision-bearing flag from the type-class flags; the factory calls it last.
    void OnSqlTypeSet();

private:
    friend class SqlTypeMetadataFactory;

    korva_uint32 m_columnSize;
    korva_uint32 m_displaySize;
    korva_int16 m_dataSourceType;
    korva_int16 m_sqlType;
    korva_uint16 m_userDataType;
    korva_int16 m_verboseType;
    korva_int16 m_intervalCode;
    korva_uint32 m_lengthOrIntervalPrecision;
    korva_int16 m_scale;
    korva_int16 m_precision;
    korva_wstring m_createParams;
    korva_wstring m_literalPrefix;
    korva_wstring m_literalSuffix;
    korva_wstring m_localTypeName;
    korva_wstring m_typeName;
    TDWBufferOwnership m_bufferOwnership;
    bool m_isFixedPrecScale;
    bool m_isUnsigned;
    bool m_isWideType;
    bool m_hasPrecision;
};
} // namespace Support
} // namespace Korva

#endif
