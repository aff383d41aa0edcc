// An error of the data-store side. Its text is in the ODBC message package under component 2.
#ifndef KORVA_DSI_DSIEXCEPTION_H
#define KORVA_DSI_DSIEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
// Component id of the data-store side's message keys.
constexpr korva_int32 DSI_COMPONENT_ID = 2;

class DSIException : public Support::ErrorException
{
public:
    DSIException(Support::DiagState in_stateKey, const Support::korva_wstring& in_msgKey,
                 const std::vector<Support::korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                 korva_int32 in_columnNumber);

    // HY000.
    DSIException(const Support::korva_wstring& in_msgKey,
                 const std::vector<Support::korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                 korva_int32 in_columnNumber);

    DSIException(Support::DiagState in_stateKey, const Support::korva_wstring& in_msgKey,
                 korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    // HY000.
    DSIException(const Support::korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                 korva_int32 in_columnNumber);

    // A ready text (HY000, no component); the bool only selects this form.
    DSIException(bool in_isPreformatted, const Support::korva_wstring& in_msgText,
                 korva_int32 in_nativeErrorCode, korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    ~DSIException() override;
};
} // namespace DSI
} // namespace Korva

#endif
