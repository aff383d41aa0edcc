// The parser's record of the first error of a parse; copied whole into every PSParserException.
#ifndef KORVA_SQLENGINE_PSERRORINFO_H
#define KORVA_SQLENGINE_PSERRORINFO_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{

struct PSErrorInfo
{
    // Back to no error: both flags false, texts and parameters empty, position 0.
    void Clear();

    bool m_hasError = false;
    // Empty unless a grammar action names a key.
    Support::korva_wstring m_msgKey;
    std::vector<Support::korva_wstring> m_msgParams;
    bool m_hasMsgAndPos = false;
    // What the generated parser reported: "syntax error" or "memory exhausted".
    Support::korva_wstring m_parserMsg;
    // Last column (bytes, from 1) of the token at which the parser stopped.
    korva_int32 m_position = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
