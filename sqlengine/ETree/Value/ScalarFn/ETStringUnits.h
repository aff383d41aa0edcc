// The two ways the string functions count and copy: the narrow form (std::string) works on the
// stored bytes, the wide form (korva_wstring) on text decoded with the argument's encoding, counted
// in characters (code points, not UTF-16 units). The functions are written once over these
// operations.
#ifndef KORVA_SQLENGINE_ETSTRINGUNITS_H
#define KORVA_SQLENGINE_ETSTRINGUNITS_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class SqlData;
}
namespace SQLEngine
{
template <typename S> struct ETStringUnits;

template <> struct ETStringUnits<std::string>
{
    // The stored bytes as they are.
    static std::string Read(Support::SqlData* in_data);

    // The piece of the bytes that the result asks for; true while more remains.
    static bool Write(const std::string& in_value, ETDataRequest& io_result);

    static korva_int32 Length(const std::string& in_value)
    {
        return static_cast<korva_int32>(in_value.size());
    }
    static std::string Sub(const std::string& in_value, korva_int32 in_start, korva_int32 in_count)
    {
        return in_value.substr(static_cast<std::size_t>(in_start), static_cast<std::size_t>(in_count));
    }
    // The first position of in_sought at or after in_start, else -1.
    static korva_int32 Find(const std::string& in_value, const std::string& in_sought, korva_int32 in_start)
    {
        std::string::size_type found = in_value.find(in_sought, static_cast<std::size_t>(in_start));
        return (std::string::npos == found) ? -1 : static_cast<korva_int32>(found);
    }
    // The blanks at the start and at the end of the value.
    static korva_int32 LeadingBlanks(const std::string& in_value)
    {
        const std::string::size_type first = in_value.find_first_not_of(' ');
        return static_cast<korva_int32>((std::string::npos == first) ? in_value.size() : first);
    }
    static korva_int32 TrailingBlanks(const std::string& in_value)
    {
        const std::string::size_type last = in_value.find_last_not_of(' ');
        return static_cast<korva_int32>((std::string::npos == last) ? in_value.size()
                                                                    : in_value.size() - last - 1);
    }
};

template <> struct ETStringUnits<Support::korva_wstring>
{
    // Decoded with the value's own encoding; an empty value is empty text.
    static Support::korva_wstring Read(Support::SqlData* in_data);

    // Encoded into the result's encoding (UTF-16LE copied as it is), the piece the result asks for;
    // true while more remains.
    static bool Write(const Support::korva_wstring& in_value, ETDataRequest& io_result);

    // Counts and positions are in characters (code points): a character beyond the BMP, two
    // UTF-16 units, is one and is never cut in two.
    static korva_int32 Length(const Support::korva_wstring& in_value);
    static Support::korva_wstring Sub(const Support::korva_wstring& in_value, korva_int32 in_start,
                                      korva_int32 in_count);
    static korva_int32 Find(const Support::korva_wstring& in_value, const Support::korva_wstring& in_sought,
                            korva_int32 in_start);
    static korva_int32 LeadingBlanks(const Support::korva_wstring& in_value);
    static korva_int32 TrailingBlanks(const Support::korva_wstring& in_value);
};

// Joins the first in_leftBytes bytes of the left value and the whole right value, with no decoding,
// and writes the piece the result asks for (true while more remains); a result longer than a value
// can hold raises "ScalarFnRangeError" with in_function before anything is sized.
bool ETJoinStoredBytes(Support::SqlData* in_left, korva_uint32 in_leftBytes, Support::SqlData* in_right,
                       ETDataRequest& io_result, const char* in_function);

// "+" on two character values: NULL when either is NULL, else the left value without one zero code
// unit at its end (one byte when in_wide is false, else one unit of the left value's encoding),
// then the right value; true while more of it remains.
bool ETJoinForPlus(ETDataRequest& in_left, ETDataRequest& in_right, ETDataRequest& io_result, bool in_wide);

} // namespace SQLEngine
} // namespace Korva

#endif
