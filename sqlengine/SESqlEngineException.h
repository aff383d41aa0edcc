// The SQL engine's exception: an error whose message text lives in the engine's message package.
#ifndef KORVA_SQLENGINE_SESQLENGINEEXCEPTION_H
#define KORVA_SQLENGINE_SESQLENGINEEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
// Component id of the engine's message package ("SQLEngineMessages").
constexpr korva_int32 SQLENGINE_COMPONENT_ID = 4;

class SESqlEngineException : public Support::ErrorException
{
public:
    // A message key with parameters.
    SESqlEngineException(Support::DiagState in_stateKey, const Support::korva_wstring& in_msgKey,
                         const std::vector<Support::korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                         korva_int32 in_columnNumber);

    // A message key without parameters.
    SESqlEngineException(Support::DiagState in_stateKey, const Support::korva_wstring& in_msgKey,
                         korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    // A finished text; the bool only selects this form.
    SESqlEngineException(bool in_isPreformatted, Support::DiagState in_stateKey,
                         korva_int32 in_nativeErrorCode, const Support::korva_wstring& in_msgText,
                         korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    ~SESqlEngineException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
