// What the descriptions of SQL-side and application-side types have in common:
// the type id, the numeric radix, the octet length, the text encoding and the
// type-class flags. The factories write these fields directly.
#ifndef KORVA_SUPPORT_TYPEMETADATA_H
#define KORVA_SUPPORT_TYPEMETADATA_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"

namespace Korva
{
namespace Support
{
class SqlCTypeMetadataInitializer;
class SqlTypeMetadataFactory;

class TypeMetadata
{
public:
    // One bit per type-class flag, as the defaults tables give them.
    enum TypeClass : korva_uint32
    {
        TC_NONE = 0,
        TC_APPROXIMATE_NUMERIC = 1u << 0,
        TC_BINARY = 1u << 1,
        TC_CHARACTER = 1u << 2,
        TC_DATETIME = 1u << 3,
        TC_EXACT_NUMERIC = 1u << 4,
        TC_INTEGER = 1u << 5,
        TC_INTERVAL = 1u << 6,
        TC_LOB = 1u << 7,
        TC_TIME = 1u << 8,
        TC_WIDE_CHARACTER = 1u << 9
    };

    virtual ~TypeMetadata();

    // Throws a BadTypeMetadataException when the attributes contradict each other.
    virtual void CheckValidity() const = 0;

    // The id that keys the converter tables.
    TDWType GetTDWType() const { return m_tdwType; }

    // 10 for exact numerics, 2 for approximate numerics, 0 otherwise.
    korva_int32 GetNumPrecRadix() const { return m_numPrecRadix; }

    // The size in bytes of a value; for an application type the bound buffer's length.
    korva_uint32 GetOctetLength() const { return m_octetLength; }

    // The encoding of character data of the type; -1 when unset.
    EncodingType GetEncoding() const { return m_encoding; }
    void SetEncoding(EncodingType in_encoding) { m_encoding = in_encoding; }

    bool IsApproximateNumericType() const { return m_isApproximateNumericType; }
    bool IsBinaryType() const { return m_isBinaryType; }
    // Narrow character data only; see IsWideCharacterType for the wide forms.
    bool IsCharacterType() const { return m_isCharacterType; }
    bool IsDatetimeType() const { return m_isDatetimeType; }
    bool IsExactNumericType() const { return m_isExactNumericType; }
    bool IsIntegerType() const { return m_isIntegerType; }
    bool IsIntervalType() const { return m_isIntervalType; }
    // The long types: LONGVARCHAR, WLONGVARCHAR, LONGVARBINARY.
    bool IsLOBType() const { return m_isLOBType; }
    // The types with a time of day: TIME and TIMESTAMP.
    bool IsTimeType() const { return m_isTimeType; }
    bool IsWideCharacterType() const { return m_isWideCharacterType; }

protected:
    TypeMetadata();
    TypeMetadata(const TypeMetadata&) = default;
    TypeMetadata& operator=(const TypeMetadata&) = default;

    // Clears the ten type-class flags.
    void ClearTypeClassFlags();

    // Sets the flags whose bits are given and leaves the others as they are.
    void SetTypeClassFlags(korva_uint32 in_flags);

    friend class SqlCTypeMetadataInitializer;
    friend class SqlTypeMetadataFactory;

    TDWType m_tdwType;
    korva_int32 m_numPrecRadix;
    korva_uint32 m_octetLength;
    EncodingType m_encoding;
    bool m_isApproximateNumericType;
    bool m_isBinaryType;
    bool m_isCharacterType;
    bool m_isDatetimeType;
    bool m_isExactNumericType;
    bool m_isIntegerType;
    bool m_isIntervalType;
    bool m_isLOBType;
    bool m_isTimeType;
    bool m_isWideCharacterType;
};
} // namespace Support
} // namespace Korva

#endif
