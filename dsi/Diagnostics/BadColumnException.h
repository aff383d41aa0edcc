// A column looked up by a number or name the column list does not have.
#ifndef KORVA_DSI_BADCOLUMNEXCEPTION_H
#define KORVA_DSI_BADCOLUMNEXCEPTION_H

#include "dsi/Diagnostics/DSIException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class BadColumnException : public DSIException
{
public:
    BadColumnException(const Support::korva_wstring& in_msgKey,
                       const std::vector<Support::korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                       korva_int32 in_columnNumber);
    BadColumnException(const Support::korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                       korva_int32 in_columnNumber);

    ~BadColumnException() override;
};
} // namespace DSI
} // namespace Korva

#endif
