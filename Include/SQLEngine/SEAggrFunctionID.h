// The set functions and set quantifiers, shared by the algebraic tree and the execution side, and
// the names the nodes keep for them.
#ifndef KORVA_SQLENGINE_SEAGGRFUNCTIONID_H
#define KORVA_SQLENGINE_SEAGGRFUNCTIONID_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
enum SEAggrFunctionID : int
{
    SE_FUNCT_AVG = 0,
    SE_FUNCT_COUNT = 1,
    SE_FUNCT_COUNT_STAR = 2,
    SE_FUNCT_MAX = 3,
    SE_FUNCT_MIN = 4,
    SE_FUNCT_STDDEV = 5,
    SE_FUNCT_STDDEV_POP = 6,
    SE_FUNCT_SUM = 7,
    SE_FUNCT_VAR = 8,
    SE_FUNCT_VAR_POP = 9
};

enum SESetQuantifier : int
{
    SE_SET_QUANTIFIER_ALL = 0,
    SE_SET_QUANTIFIER_DISTINCT = 1
};

inline constexpr const char* SE_AVG_STR = "AVG";
inline constexpr const char* SE_COUNT_STR = "COUNT";
inline constexpr const char* SE_MAX_STR = "MAX";
inline constexpr const char* SE_MIN_STR = "MIN";
inline constexpr const char* SE_STDDEV_STR = "STDDEV";
inline constexpr const char* SE_STDDEV_POP_STR = "STDDEV_POP";
inline constexpr const char* SE_SUM_STR = "SUM";
inline constexpr const char* SE_VARIANCE_STR = "VAR";
inline constexpr const char* SE_VARIANCE_POP_STR = "VAR_POP";
inline constexpr const char* SE_ALL_STR = "ALL";
inline constexpr const char* SE_DISTINCT_STR = "DISTINCT";

// "AVG", "COUNT", "MAX", "MIN" or "SUM"; COUNT(*), the deviations, the variances and any other
// value raise "InvalidArgument".
Support::korva_wstring SEGetStringForAggrFn(SEAggrFunctionID in_id);

} // namespace SQLEngine
} // namespace Korva

#endif
