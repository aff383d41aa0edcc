// A schema the data store refuses (3F000).
#ifndef KORVA_DSI_INVALIDSCHEMAEXCEPTION_H
#define KORVA_DSI_INVALIDSCHEMAEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class InvalidSchemaException : public Support::ErrorException
{
public:
    // A ready text instead of a key; the bool only selects this form.
    InvalidSchemaException(bool in_isPreformatted, korva_int32 in_nativeErrorCode,
                           const Support::korva_wstring& in_msgText);
    InvalidSchemaException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                           const std::vector<Support::korva_wstring>& in_msgParams);
    InvalidSchemaException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey);

    ~InvalidSchemaException() override;
};
} // namespace DSI
} // namespace Korva

#endif
