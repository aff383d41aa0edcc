// A current catalog the connection refuses (3D000).
#ifndef KORVA_DSI_INVALIDCATALOGEXCEPTION_H
#define KORVA_DSI_INVALIDCATALOGEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class InvalidCatalogException : public Support::ErrorException
{
public:
    // A ready text instead of a key; the bool only selects this form.
    InvalidCatalogException(bool in_isPreformatted, korva_int32 in_nativeErrorCode,
                            const Support::korva_wstring& in_msgText);
    InvalidCatalogException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                            const std::vector<Support::korva_wstring>& in_msgParams);
    InvalidCatalogException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey);

    ~InvalidCatalogException() override;
};
} // namespace DSI
} // namespace Korva

#endif
