// A parameter default the data store cannot use.
#ifndef KORVA_DSI_BADDEFAULTPARAMEXCEPTION_H
#define KORVA_DSI_BADDEFAULTPARAMEXCEPTION_H

#include "dsi/Diagnostics/DSIException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class BadDefaultParamException : public DSIException
{
public:
    BadDefaultParamException(const Support::korva_wstring& in_msgKey,
                             const std::vector<Support::korva_wstring>& in_msgParams,
                             korva_int32 in_rowNumber, korva_int32 in_columnNumber);
    BadDefaultParamException(const Support::korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                             korva_int32 in_columnNumber);
    BadDefaultParamException(bool in_isPreformatted, const Support::korva_wstring& in_msgText,
                             korva_int32 in_nativeErrorCode, korva_int32 in_rowNumber,
                             korva_int32 in_columnNumber);

    ~BadDefaultParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
