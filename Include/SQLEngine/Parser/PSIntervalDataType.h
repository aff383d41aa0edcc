// The type of an interval data-type parse node.
#ifndef KORVA_SQLENGINE_PSINTERVALDATATYPE_H
#define KORVA_SQLENGINE_PSINTERVALDATATYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum PSIntervalDataType : korva_int32
{
    PS_INTERVAL_YEAR = 0,
    PS_INTERVAL_YEAR_TO_MONTH = 1,
    PS_INTERVAL_MONTH = 2,
    PS_INTERVAL_DAY = 3,
    PS_INTERVAL_DAY_TO_HOUR = 4,
    PS_INTERVAL_DAY_TO_MINUTE = 5,
    PS_INTERVAL_DAY_TO_SECOND = 6,
    PS_INTERVAL_HOUR = 7,
    PS_INTERVAL_HOUR_TO_MINUTE = 8,
    PS_INTERVAL_HOUR_TO_SECOND = 9,
    PS_INTERVAL_MINUTE = 10,
    PS_INTERVAL_MINUTE_TO_SECOND = 11,
    PS_INTERVAL_SECOND = 12,
};

} // namespace SQLEngine
} // namespace Korva

#endif
