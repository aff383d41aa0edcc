// Description of an application-side (ODBC C) type: the type of a buffer bound
// to a column or parameter. Filled by SqlCTypeMetadataInitializer.
#ifndef KORVA_SUPPORT_SQLCTYPEMETADATA_H
#define KORVA_SUPPORT_SQLCTYPEMETADATA_H

#include "support/TypedDataWrapper/TypeMetadata.h"

namespace Korva
{
namespace Support
{
class SqlCTypeMetadata : public TypeMetadata
{
public:
    // A blank for the C type defaults to fill; length and precision count as defaults.
    SqlCTypeMetadata();

    SqlCTypeMetadata(const SqlCTypeMetadata&) = default;
    SqlCTypeMetadata& operator=(const SqlCTypeMetadata&) = default;

    ~SqlCTypeMetadata() override;

    // A SQL_C_NUMERIC needs a precision of at least 0.
    void CheckValidity() const override;

    // The ODBC C type code the metadata was set up for.
    korva_int16 GetSqlCType() const { return m_cType; }

    // True when the C type has a fixed buffer size (numbers, bit, datetimes,
    // the numeric and interval structures).
    bool IsFixedLength() const { return m_isFixedLength; }

    // The byte size of a fixed-size C type's buffer.
    korva_uint32 GetOctetLength() const { return m_fixedOctetLength; }

    // The length of the application's buffer as the ODBC layer recorded it.
    korva_uint32 GetBufferLength() const { return m_octetLength; }
    void SetBufferLength(korva_uint32 in_length) { m_octetLength = in_length; }

    // Whether the C type carries a precision.
    bool RequiresPrecision() const { return m_requiresPrecision; }

    // Plain stores; the is-default flags do not change.
    korva_uint32 GetLengthOrIntervalPrecision() const { return m_lengthOrIntervalPrecision; }
    void SetLengthOrIntervalPrecision(korva_uint32 in_length) { m_lengthOrIntervalPrecision = in_length; }

    korva_int16 GetPrecision() const { return m_precision; }
    void SetPrecision(korva_int16 in_precision) { m_precision = in_precision; }

    korva_int16 GetScale() const { return m_scale; }
    void SetScale(korva_int16 in_scale) { m_scale = in_scale; }

    // The application set the length or the precision itself: they no longer
    // hold the type's defaults.
    void SetLengthOrIntervalPrecisionOverridden() { m_isLengthOrIntervalPrecisionDefault = false; }
    void SetPrecisionOverridden() { m_isPrecisionDefault = false; }
    bool IsLengthOrIntervalPrecisionDefault() const { return m_isLengthOrIntervalPrecisionDefault; }
    bool IsPrecisionDefault() const { return m_isPrecisionDefault; }

private:
    friend class SqlCTypeMetadataInitializer;

    korva_uint32 m_fixedOctetLength;
    korva_uint32 m_lengthOrIntervalPrecision;
    korva_int16 m_cType;
    korva_int16 m_precision;
    korva_int16 m_scale;
    bool m_isFixedLength;
    bool m_requiresPrecision;
    bool m_isLengthOrIntervalPrecisionDefault;
    bool m_isPrecisionDefault;
};
} // namespace Support
} // namespace Korva

#endif
