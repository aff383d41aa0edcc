/*
 * Fixes the SQLSTATE to 3D000 for each way of building the exception and leaves the rest to
 * ErrorException. The closing pair of -1 arguments is fixed too, so code that raises it cannot
 * supply its own values there.
 */
#include "dsi/InvalidCatalogException.h"

namespace Korva
{
namespace DSI
{
using Support::DiagState;
using Support::korva_wstring;

InvalidCatalogException::InvalidCatalogException(bool in_isPreformatted, korva_int32 in_nativeErrorCode,
                                                 const korva_wstring& in_msgText)
    : Support::ErrorException(in_isPreformatted, Support::DIAG_3D000, in_nativeErrorCode, in_msgText, -1, -1)
{
}

// The parameters travel beside the key, unformatted; this class builds no text itself.
InvalidCatalogException::InvalidCatalogException(korva_int32 in_componentId, const korva_wstring& in_msgKey,
                                                 const std::vector<korva_wstring>& in_msgParams)
    : Support::ErrorException(Support::DIAG_3D000, in_componentId, in_msgKey, in_msgParams, -1, -1)
{
}

InvalidCatalogException::InvalidCatalogException(korva_int32 in_componentId, const korva_wstring& in_msgKey)
    : Support::ErrorException(Support::DIAG_3D000, in_componentId, in_msgKey, -1, -1)
{
}

InvalidCatalogException::~InvalidCatalogException() {}
} // namespace DSI
} // namespace Korva
