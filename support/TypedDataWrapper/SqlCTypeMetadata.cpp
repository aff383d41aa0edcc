/*
 * Builds a blank C-type description and enforces one rule on it, a non-negative precision for
 * SQL_C_NUMERIC, which the signed field would otherwise let pass.
 */
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"

#include "support/BadPrecisionException.h"
#include "support/SupportError.h"

#include <sqlext.h>

namespace Korva
{
namespace Support
{
SqlCTypeMetadata::SqlCTypeMetadata()
    : m_fixedOctetLength(0), m_lengthOrIntervalPrecision(0), m_cType(0), m_precision(0), m_scale(0),
      m_isFixedLength(false), m_requiresPrecision(false), m_isLengthOrIntervalPrecisionDefault(true),
      m_isPrecisionDefault(true)
{
}

SqlCTypeMetadata::~SqlCTypeMetadata() {}

void SqlCTypeMetadata::CheckValidity() const
{
    // Zero passes, and other C types are not checked at all.
    if ((SQL_C_NUMERIC == m_cType) && (m_precision < 0))
    {
        throw BadPrecisionException(SupportError(SI_ERR_PREC_LESS_THAN_ZERO));
    }
}
} // namespace Support
} // namespace Korva
