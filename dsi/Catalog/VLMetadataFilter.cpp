#include "dsi/Catalog/VLMetadataFilter.h"

#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

namespace
{
// The text between the first two occurrences of in_quote, when there are two.
bool Unquote(const std::string& in_text, const std::string& in_quote, std::string& out_text)
{
    size_t first = in_text.find(in_quote);
    if (std::string::npos == first)
    {
        return false;
    }
    size_t second = in_text.find(in_quote, first + in_quote.size());
    if (std::string::npos == second)
    {
        return false;
    }
    out_text = in_text.substr(first + in_quote.size(), second - first - in_quote.size());
    return true;
}
} // namespace

VLMetadataFilter::VLMetadataFilter(const korva_wstring& in_value, const korva_wstring& in_quote,
                                   DSIOutputMetadataColumnTag in_tag, bool in_isWide)
    : StringMetadataFilter(in_tag, in_isWide), m_value(in_value)
{
    std::vector<korva_wstring> pieces;
    TrimBlanksAndParseCommaSeperatedStringForTableType(in_value, pieces);
    std::string quote = in_quote.GetAsUTF8();
    for (const korva_wstring& piece : pieces)
    {
        std::string element = piece.GetAsUTF8();
        ToUpperAscii(element);
        std::string inner;
        if ((!quote.empty() && Unquote(element, quote, inner)) || Unquote(element, "'", inner))
        {
            element = inner;
        }
        Support::LTrim(element);
        Support::RTrim(element);
        m_elements.push_back(element);
    }
}

void VLMetadataFilter::TrimBlanksAndParseCommaSeperatedStringForTableType(
    const korva_wstring& in_value, std::vector<korva_wstring>& out_values)
{
    if (IsNullString(in_value) || (in_value == korva_wstring("%")))
    {
        return;
    }
    std::string value = in_value.GetAsUTF8();
    Support::LTrim(value);
    Support::RTrim(value);
    size_t start = 0;
    while (true)
    {
        size_t comma = value.find(',', start);
        out_values.push_back(FromUTF8(value.substr(start, comma - start)));
        if (std::string::npos == comma)
        {
            break;
        }
        start = comma + 1;
    }
}

bool VLMetadataFilter::Filter() const
{
    if (m_elements.empty())
    {
        return true;
    }
    std::string cell = ReadCell();
    ToUpperAscii(cell);
    for (const std::string& element : m_elements)
    {
        if (element == cell)
        {
            return true;
        }
    }
    return false;
}

void VLMetadataFilter::LogFilter(Support::ILogger* in_log) const
{
    std::string text = "Filter strings are (in UTF-8): ";
    for (const std::string& element : m_elements)
    {
        text += element + ", ";
    }
    LogText(in_log, "VLMetadataFilter", text);
}

void VLMetadataFilter::Accept(DSIMetadataRestrictionGenerator& io_generator) const
{
    io_generator.Visit(this);
}

void VLMetadataFilter::GetStringFilterValue(korva_wstring& out_value) const
{
    out_value = m_value;
}
} // namespace DSI
} // namespace Korva
