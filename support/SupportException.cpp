/*
 * Both constructors unpack the SupportError into ErrorException's arguments under
 * SUPPORT_COMPONENT_ID, and the second also passes the message parameters; no state is added here,
 * so what a handler reads comes from the base class.
 */
#include "support/SupportException.h"

namespace Korva
{
namespace Support
{
SupportException::SupportException(const SupportError& in_error)
    : ErrorException(in_error.GetDiagState(), SUPPORT_COMPONENT_ID, in_error.GetMsgKey(),
                     in_error.GetRowNumber(), in_error.GetColNumber())
{
}

SupportException::SupportException(const SupportError& in_error,
                                   const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_error.GetDiagState(), SUPPORT_COMPONENT_ID, in_error.GetMsgKey(), in_msgParams,
                     in_error.GetRowNumber(), in_error.GetColNumber())
{
}

SupportException::~SupportException() {}

} // namespace Support
} // namespace Korva
