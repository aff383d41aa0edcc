#include "sqlengine/SESqlEngineException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::DiagState;
using Support::korva_wstring;

SESqlEngineException::SESqlEngineException(DiagState in_stateKey, const korva_wstring& in_msgKey,
                                           const std::vector<korva_wstring>& in_msgParams,
                                           korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : ErrorException(in_stateKey, SQLENGINE_COMPONENT_ID, in_msgKey, in_msgParams, in_rowNumber,
                     in_columnNumber)
{
}

SESqlEngineException::SESqlEngineException(DiagState in_stateKey, const korva_wstring& in_msgKey,
                                           korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : ErrorException(in_stateKey, SQLENGINE_COMPONENT_ID, in_msgKey, in_rowNumber, in_columnNumber)
{
}

SESqlEngineException::SESqlEngineException(bool in_isPreformatted, DiagState in_stateKey,
                                           korva_int32 in_nativeErrorCode, const korva_wstring& in_msgText,
                                           korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : ErrorException(in_isPreformatted, in_stateKey, in_nativeErrorCode, in_msgText, in_rowNumber,
                     in_columnNumber)
{
}

SESqlEngineException::~SESqlEngineException() {}

} // namespace SQLEngine
} // namespace Korva
