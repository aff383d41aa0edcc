#include "SQLEngine/SEAggrFunctionID.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
Support::korva_wstring SEGetStringForAggrFn(SEAggrFunctionID in_id)
{
    switch (in_id)
    {
    case SE_FUNCT_AVG:
        return Support::korva_wstring(SE_AVG_STR);
    case SE_FUNCT_COUNT:
        return Support::korva_wstring(SE_COUNT_STR);
    case SE_FUNCT_MAX:
        return Support::korva_wstring(SE_MAX_STR);
    case SE_FUNCT_MIN:
        return Support::korva_wstring(SE_MIN_STR);
    case SE_FUNCT_SUM:
        return Support::korva_wstring(SE_SUM_STR);
    default:
        break;
    }
    PSThrow::InvalidArgument("SEAggrFunctionID", __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
