#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include "support/BadPrecisionException.h"
#include "support/BadScaleException.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
// Interval leading and fractional-seconds precisions stop at 9 digits.
const korva_int16 MAX_INTERVAL_PRECISION = 9;

// Fractional-seconds precision of TIME and TIMESTAMP stops at 9 digits.
const korva_int16 MAX_TIME_PRECISION = 9;

// Width of an interval's text after its leading field: the fields that follow
// with their separators (":mm" is 3), and whether a seconds fraction follows,
// which takes P digits and a point even when P is 0. Indexed by code - 101.
struct IntervalShape
{
    korva_uint32 m_trailingWidth;
    bool m_hasFraction;
};

const IntervalShape INTERVAL_SHAPES[] = {
    {0, false}, // YEAR
    {0, false}, // MONTH
    {0, false}, // DAY
    {0, false}, // HOUR
    {0, false}, // MINUTE
    {0, true},  // SECOND
    {3, false}, // YEAR TO MONTH
    {3, false}, // DAY TO HOUR
    {6, false}, // DAY TO MINUTE
    {9, true},  // DAY TO SECOND
    {3, false}, // HOUR TO MINUTE
    {6, true},  // HOUR TO SECOND
    {3, true},  // MINUTE TO SECOND
};

// The shape of an interval code, or null for any other code.
const IntervalShape* FindIntervalShape(korva_int16 in_sqlType)
{
    if ((in_sqlType < SQL_INTERVAL_YEAR) || (SQL_INTERVAL_MINUTE_TO_SECOND < in_sqlType))
    {
        return nullptr;
    }
    return &INTERVAL_SHAPES[in_sqlType - SQL_INTERVAL_YEAR];
}

[[noreturn]] void ThrowMaxPrecisionExceeded(korva_int64 in_value, korva_int16 in_max)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(std::to_wstring(in_value)));
    params.push_back(korva_wstring(std::to_wstring(in_max)));
    throw BadPrecisionException(SupportError(SI_ERR_MAX_PRECISION_EXCEEDED), params);
}

[[noreturn]] void ThrowPrecLessThanZero()
{
    throw BadPrecisionException(SupportError(SI_ERR_PREC_LESS_THAN_ZERO));
}
} // namespace

SqlTypeMetadata::SqlTypeMetadata()
    : m_columnSize(0), m_displaySize(0), m_dataSourceType(0), m_sqlType(0), m_userDataType(0),
      m_verboseType(0), m_intervalCode(0), m_lengthOrIntervalPrecision(0), m_scale(0), m_precision(0),
      m_bufferOwnership(TDW_BUFFER_OWNED), m_isFixedPrecScale(false), m_isUnsigned(false),
      m_isWideType(false), m_hasPrecision(false)
{
}

SqlTypeMetadata::~SqlTypeMetadata() {}

void SqlTypeMetadata::CheckValidity() const
{
    if (!m_isExactNumericType)
    {
        return;
    }
    if (m_precision < 0)
    {
        ThrowPrecLessThanZero();
    }
    if (m_scale < 0)
    {
        throw BadScaleException(SupportError(SI_ERR_SCALE_LESS_THAN_ZERO));
    }
}

korva_uint32 SqlTypeMetadata::GetColumnSize(korva_uint32 in_length) const
{
    if (m_isBinaryType || m_isCharacterType || m_isWideCharacterType)
    {
        return in_length;
    }
    if (m_isExactNumericType)
    {
        return static_cast<korva_uint32>(m_precision);
    }
    // hh:mm:ss, and a point and the fraction digits when there are any.
    if (TDW_SQL_TYPE_TIMESTAMP == m_tdwType)
    {
        return (0 == m_precision) ? 19 : 20 + static_cast<korva_uint32>(m_precision);
    }
    if (TDW_SQL_TYPE_TIME == m_tdwType)
    {
        return (0 == m_precision) ? 8 : 9 + static_cast<korva_uint32>(m_precision);
    }
    const IntervalShape* shape = m_isIntervalType ? FindIntervalShape(m_sqlType) : nullptr;
    if (nullptr == shape)
    {
        return m_columnSize;
    }
    korva_uint32 size = m_lengthOrIntervalPrecision + shape->m_trailingWidth;
    if (shape->m_hasFraction)
    {
        size += static_cast<korva_uint32>(m_precision) + 1;
    }
    return size;
}

korva_uint32 SqlTypeMetadata::GetDisplaySize(korva_uint32 in_length) const
{
    if (m_isCharacterType || m_isWideCharacterType)
    {
        return in_length;
    }
    if (m_isBinaryType)
    {
        // Two hexadecimal digits per byte.
        return 2 * in_length;
    }
    if (m_isExactNumericType)
    {
        // A sign and a decimal point besides the digits, and the zero before the point when every
        // digit is a fraction digit: the widest text, -0.99 for DECIMAL(2,2), is what the value
        // reads as.
        return static_cast<korva_uint32>(m_precision) + 2 +
               (((m_scale == m_precision) && (m_precision > 0)) ? 1 : 0);
    }
    if ((TDW_SQL_TYPE_TIMESTAMP == m_tdwType) || (TDW_SQL_TYPE_TIME == m_tdwType))
    {
        return GetColumnSize(in_length);
    }
    if (m_isIntervalType && (nullptr != FindIntervalShape(m_sqlType)))
    {
        // The column size and a sign.
        return GetColumnSize(in_length) + 1;
    }
    return m_displaySize;
}

void SqlTypeMetadata::SetLengthOrIntervalPrecision(korva_uint32 in_length)
{
    if (m_isIntervalType && (static_cast<korva_uint32>(MAX_INTERVAL_PRECISION) < in_length))
    {
        ThrowMaxPrecisionExceeded(in_length, MAX_INTERVAL_PRECISION);
    }
    m_lengthOrIntervalPrecision = in_length;
}

void SqlTypeMetadata::SetPrecision(korva_int16 in_precision)
{
    // Intervals first, so that an interval is never judged by the TIME rule.
    if (m_isIntervalType)
    {
        if (MAX_INTERVAL_PRECISION < in_precision)
        {
            ThrowMaxPrecisionExceeded(in_precision, MAX_INTERVAL_PRECISION);
        }
        if (in_precision < 0)
        {
            ThrowPrecLessThanZero();
        }
    }
    else if (m_isExactNumericType)
    {
        if (in_precision < 0)
        {
            ThrowPrecLessThanZero();
        }
        // The digits, a sign and a decimal point.
        m_octetLength = static_cast<korva_uint32>(in_precision) + 2;
    }
    else if ((TDW_SQL_TYPE_TIMESTAMP == m_tdwType) || (TDW_SQL_TYPE_TIME == m_tdwType))
    {
        if (in_precision < 0)
        {
            ThrowPrecLessThanZero();
        }
        if (MAX_TIME_PRECISION < in_precision)
        {
            ThrowMaxPrecisionExceeded(in_precision, MAX_TIME_PRECISION);
        }
    }
    m_precision = in_precision;
}

void SqlTypeMetadata::SetIsUnsigned(bool in_isUnsigned)
{
    SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->SetTypeSign(*this, in_isUnsigned);
}

void SqlTypeMetadata::OnSqlTypeSet()
{
    m_hasPrecision = m_isApproximateNumericType || m_isExactNumericType || m_isTimeType || m_isIntervalType;
}
} // namespace Support
} // namespace Korva
