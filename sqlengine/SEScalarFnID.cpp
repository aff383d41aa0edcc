#include "SQLEngine/SEScalarFnID.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEBuilder/Value/AEConversionFnRules.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnBuilder.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "SEScalarFnID";
} // namespace

Support::korva_wstring SEGetStringForScalarFn(SEScalarFnID in_id)
{
    if ((in_id < 0) || (in_id >= SE_FN_UNKNOWN))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    return Support::korva_wstring(SE_SCALAR_FN_NAMES[in_id]);
}

SEScalarFnID SEResolveScalarFnCall(const Support::korva_wstring& in_name, korva_uint32 in_argCount)
{
    const SEScalarFnID id = AEScalarFnBuilder::GetScalarFnID(in_name, in_argCount);
    if (SE_FN_UNKNOWN == id)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_NAME), {in_name});
    }
    if ((SE_FN_CONVERT == id) || (SE_FN_CAST == id))
    {
        if (2 != in_argCount)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                                      {Support::korva_wstring(SE_SCALAR_FN_NAMES[id])});
        }
        return id;
    }
    const AEScalarFnRule& rule = AEGetScalarFnRule(id);
    if (rule.m_argCount != in_argCount)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                                  {rule.m_namedAsWritten ? in_name : Support::korva_wstring(rule.m_name)});
    }
    return id;
}

korva_uint32 SEGetScalarFnInfoMask(korva_uint16 in_infoType)
{
    korva_uint32 mask = 0;
    const AEScalarFnRule* rules = AEGetScalarFnRules();
    for (korva_uint32 i = 0; i < AE_SCALAR_FN_RULE_COUNT; ++i)
    {
        if ((0 != in_infoType) && (rules[i].m_info.m_infoType == in_infoType))
        {
            mask |= rules[i].m_info.m_bit;
        }
    }
    return mask;
}

korva_int16 SEGetSqlTypeForConvertName(const Support::korva_wstring& in_name)
{
    return AEConversionFnRules::ValidateConvertDataType(in_name);
}

} // namespace SQLEngine
} // namespace Korva
