// In-place edits of narrow (std::string) text: replacement, removal, trimming and upper case.
#ifndef KORVA_SUPPORT_NARROWTEXT_H
#define KORVA_SUPPORT_NARROWTEXT_H

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
// In-place edits of narrow text. Search and replacement texts come as a pointer with a byte
// length, as a zero-terminated pointer (null counts as empty) or as a std::string. Inserted text
// is never searched again; an empty search text changes nothing.
void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, const char* in_to,
                std::size_t in_toLen);
void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, const char* in_to);
void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, const std::string& in_to);
void ReplaceAll(std::string& io_str, const char* in_from, const char* in_to, std::size_t in_toLen);
void ReplaceAll(std::string& io_str, const char* in_from, const char* in_to);
void ReplaceAll(std::string& io_str, const char* in_from, const std::string& in_to);
void ReplaceAll(std::string& io_str, const std::string& in_from, const char* in_to, std::size_t in_toLen);
void ReplaceAll(std::string& io_str, const std::string& in_from, const char* in_to);
void ReplaceAll(std::string& io_str, const std::string& in_from, const std::string& in_to);
void ReplaceAll(std::string& io_str, char in_from, const char* in_to, std::size_t in_toLen);
void ReplaceAll(std::string& io_str, char in_from, const char* in_to);
void ReplaceAll(std::string& io_str, char in_from, const std::string& in_to);
void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, char in_to);
void ReplaceAll(std::string& io_str, const char* in_from, char in_to);
void ReplaceAll(std::string& io_str, const std::string& in_from, char in_to);
void ReplaceAll(std::string& io_str, char in_from, char in_to);

void RemoveAll(std::string& io_str, char in_char);
void RemoveAll(std::string& io_str, const char* in_text, std::size_t in_textLen);
void RemoveAll(std::string& io_str, const char* in_text);
void RemoveAll(std::string& io_str, const std::string& in_text);

// Remove leading / trailing characters of " \v\n\t\r\f".
std::string& LTrim(std::string& io_str);
std::string& RTrim(std::string& io_str);

// toupper of each byte / towupper of each wchar_t.
void StrToUpper(std::string& io_str);
void StrToUpper(std::wstring& io_str);

} // namespace Support
} // namespace Korva

#endif
