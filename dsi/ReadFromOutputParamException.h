// A read of an output-only parameter.
#ifndef KORVA_DSI_READFROMOUTPUTPARAMEXCEPTION_H
#define KORVA_DSI_READFROMOUTPUTPARAMEXCEPTION_H

#include "dsi/CallbackException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
// Derives from CallbackException and requires a row and a column number in both constructors, so
// the code that raises it must know which cell was being read. The two forms differ only in
// whether message parameters accompany the key.
class ReadFromOutputParamException : public CallbackException
{
public:
    ReadFromOutputParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                                 const std::vector<Support::korva_wstring>& in_msgParams,
                                 korva_int32 in_rowNumber, korva_int32 in_columnNumber);
    ReadFromOutputParamException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                                 korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    ~ReadFromOutputParamException() override;
};
} // namespace DSI
} // namespace Korva

#endif
