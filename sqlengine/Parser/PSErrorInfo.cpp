/*
 * Returns the parser's error record to the values its member initialisers give, ready for another
 * parse.
 */
#include "sqlengine/Parser/PSErrorInfo.h"

namespace Korva
{
namespace SQLEngine
{

void PSErrorInfo::Clear()
{
    m_hasError = false;
    m_msgKey = Support::korva_wstring(L"");
    m_msgParams.clear();
    m_hasMsgAndPos = false;
    m_parserMsg = Support::korva_wstring(L"");
    m_position = 0;
}

} // namespace SQLEngine
} // namespace Korva
