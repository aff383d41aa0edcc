/*
 * Turns a message key, or an SESqlError built from the engine's error table, into a throwable
 * exception by handing state, key, parameters, row and column to SESqlEngineException.
 */
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

// A bare key has no table row to take a state from, so the general state is used.
SESqlErrorException::SESqlErrorException(const korva_wstring& in_msgKey,
                                         const std::vector<korva_wstring>& in_msgParams)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, in_msgParams, -1, -1)
{
}

SESqlErrorException::SESqlErrorException(const korva_wstring& in_msgKey)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, -1, -1)
{
}

// An SESqlError built from its kind alone passes on -1 for row and column.
SESqlErrorException::SESqlErrorException(const SESqlError& in_error,
                                         const std::vector<korva_wstring>& in_msgParams)
    : SESqlEngineException(in_error.GetDiagState(), in_error.GetMsgKey(), in_msgParams,
                           in_error.GetRowNumber(), in_error.GetColNumber())
{
}

SESqlErrorException::SESqlErrorException(const SESqlError& in_error)
    : SESqlEngineException(in_error.GetDiagState(), in_error.GetMsgKey(), in_error.GetRowNumber(),
                           in_error.GetColNumber())
{
}

SESqlErrorException::~SESqlErrorException() {}

} // namespace SQLEngine
} // namespace Korva
