/*
 * Hands driver text to an ODBC application: the platform's string converter writes it into the
 * caller's buffer, and a second call to the converter measures the whole text. The two extract
 * overloads run DoExtract first and store the length afterwards, so an exception from the write
 * leaves the length untouched. The class holds no state; what it depends on is the global platform
 * object, which has to be set before a call that writes or measures.
 */
#include "odbc/KorvaWStringHelper.h"

#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/IODBCStringConverter.h"
#include "support/IWarningListener.h"
#include "support/InvalidArgumentException.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/SupportError.h"

#include <cassert>
#include <climits>
#include <vector>

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

namespace
{
Support::IODBCStringConverter& Converter()
{
    assert(Support::Platform::s_platform && "wide output needs the platform of the loaded driver");
    return *Support::Platform::s_platform->GetODBCStringConverter();
}

// Measures the whole text, however much of it fitted the buffer. The converter's flag asks for
// bytes, the opposite of ours, hence the negation.
SQLINTEGER FullLength(const korva_wstring& in_text, bool in_isLengthInChars)
{
    return Converter().GetLengthAsSQLWCHARString(in_text, !in_isLengthInChars);
}
} // namespace

void KorvaWStringHelper::DoExtract(const korva_wstring& in_text, bool in_isLengthInChars, void* out_buffer,
                                   SQLINTEGER in_bufferLength, Support::IWarningListener* in_listener,
                                   bool* out_isTruncated)
{
    bool isTruncated = false;
    if (nullptr != out_buffer)
    {
        // SQL_NTS is -3, so -1 and -5 throw here while -3 goes on to the converter. A null buffer
        // skips the check, whatever the length.
        if ((in_bufferLength < 0) && (SQL_NTS != in_bufferLength))
        {
            std::vector<korva_wstring> params;
            params.push_back(korva_wstring(__FILE__));
            params.push_back(Support::NumberConverter::ConvertInt32ToWString(__LINE__));
            throw Support::InvalidArgumentException(Support::SupportError(Support::SI_ERR_INVALID_ARGUMENT),
                                                    params);
        }
        // SQL_NTS names no room to write in; the converter refuses it as an error of its own.
        Converter().ConvertWStringToSQLWCHARString(in_text, out_buffer, in_bufferLength, !in_isLengthInChars,
                                                   isTruncated);
    }
    if (isTruncated && (nullptr != in_listener))
    {
        // The form with parameters lets a diagnostics manager use its preloaded truncation text.
        static const std::vector<korva_wstring> noParams;
        in_listener->PostWarning(Support::DIAG_01004, ODBC_COMPONENT_ID, TRUNCATION_WARNING_KEY, noParams, -1,
                                 -1);
    }
    // Also written when there is no buffer, so the caller reads false and not a leftover value.
    if (nullptr != out_isTruncated)
    {
        *out_isTruncated = isTruncated;
    }
}

// Zero passes. The extracting methods do not call this, so an entry point that wants HY090 calls
// it before them.
void KorvaWStringHelper::CheckOutputBufferLength(const void* in_buffer, SQLINTEGER in_bufferLength)
{
    if ((nullptr != in_buffer) && (in_bufferLength < 0))
    {
        throw Support::ErrorException(Support::DIAG_HY090, ODBC_COMPONENT_ID,
                                      korva_wstring("InvalidStrOrBuffLen"), -1, -1);
    }
}

void KorvaWStringHelper::ExtractWStringForODBCReturnValue(const korva_wstring& in_text,
                                                          bool in_isLengthInChars, void* out_buffer,
                                                          SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                                                          Support::IWarningListener* in_listener,
                                                          bool* out_isTruncated)
{
    DoExtract(in_text, in_isLengthInChars, out_buffer, in_bufferLength, in_listener, out_isTruncated);
    if (nullptr != out_length)
    {
        *out_length = FullLength(in_text, in_isLengthInChars);
    }
}

void KorvaWStringHelper::ExtractWStringForODBCReturnValue(
    const korva_wstring& in_text, bool in_isLengthInChars, void* out_buffer, SQLSMALLINT in_bufferLength,
    SQLSMALLINT* out_length, Support::IWarningListener* in_listener, bool* out_isTruncated)
{
    DoExtract(in_text, in_isLengthInChars, out_buffer, in_bufferLength, in_listener, out_isTruncated);
    if (nullptr != out_length)
    {
        // Measured in 32 bits and then limited: 40000 is stored as 32767, where a bare cast would
        // give -25536.
        const SQLINTEGER length = FullLength(in_text, in_isLengthInChars);
        *out_length = static_cast<SQLSMALLINT>(length > SHRT_MAX ? SHRT_MAX : length);
    }
}
} // namespace ODBC
} // namespace Korva
