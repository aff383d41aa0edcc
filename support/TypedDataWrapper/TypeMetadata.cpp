/*
 * Starts a type description with no type id and no class flags, then turns masks of TypeClass bits
 * into separate bools that accumulate until cleared.
 */
#include "support/TypedDataWrapper/TypeMetadata.h"

namespace Korva
{
namespace Support
{
TypeMetadata::TypeMetadata()
    : m_tdwType(TDW_SQL_NOTYPE), m_numPrecRadix(0), m_octetLength(0), m_encoding(ENC_DEFAULT)
{
    // The initializer list leaves the flags out; without this call they would be indeterminate,
    // and SetTypeClassFlags would read them through |=.
    ClearTypeClassFlags();
}

TypeMetadata::~TypeMetadata() {}

void TypeMetadata::ClearTypeClassFlags()
{
    m_isApproximateNumericType = false;
    m_isBinaryType = false;
    m_isCharacterType = false;
    m_isDatetimeType = false;
    m_isExactNumericType = false;
    m_isIntegerType = false;
    m_isIntervalType = false;
    m_isLOBType = false;
    m_isTimeType = false;
    m_isWideCharacterType = false;
}
void TypeMetadata::SetTypeClassFlags(korva_uint32 in_flags)
{
    // Because |= never resets a flag, reusing an object for another type needs ClearTypeClassFlags
    // first. For example, mask 132 (4 + 128) turns on m_isCharacterType and m_isLOBType only.
    m_isApproximateNumericType |= (0 != (in_flags & TC_APPROXIMATE_NUMERIC));
    m_isBinaryType |= (0 != (in_flags & TC_BINARY));
    m_isCharacterType |= (0 != (in_flags & TC_CHARACTER));
    m_isDatetimeType |= (0 != (in_flags & TC_DATETIME));
    m_isExactNumericType |= (0 != (in_flags & TC_EXACT_NUMERIC));
    m_isIntegerType |= (0 != (in_flags & TC_INTEGER));
    m_isIntervalType |= (0 != (in_flags & TC_INTERVAL));
    m_isLOBType |= (0 != (in_flags & TC_LOB));
    m_isTimeType |= (0 != (in_flags & TC_TIME));
    m_isWideCharacterType |= (0 != (in_flags & TC_WIDE_CHARACTER));
}
} // namespace Support
} // namespace Korva
