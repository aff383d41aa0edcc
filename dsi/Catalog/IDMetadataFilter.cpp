/*
 * Matches a text cell against an identifier prepared once in the constructor. Filter upper-cases
 * the cell with the same ToUpperAscii that was applied to the identifier, so the two must change
 * together.
 */
#include "dsi/Catalog/IDMetadataFilter.h"

#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

IDMetadataFilter::IDMetadataFilter(const korva_wstring& in_value, const korva_wstring& in_quote,
                                   DSIOutputMetadataColumnTag in_tag, bool in_isWide)
    : StringMetadataFilter(in_tag, in_isWide), m_isNull(IsNullString(in_value))
{
    if (m_isNull)
    {
        return;
    }
    std::string value = in_value.GetAsUTF8();
    ToUpperAscii(value);
    std::string quote = in_quote.GetAsUTF8();
    // An empty quote would be found at 0 and again at 1, turning TABLE into an empty identifier.
    if (!quote.empty())
    {
        size_t first = value.find(quote);
        if (std::string::npos != first)
        {
            // With a double quote as the quote string, "my tab" in quotes is found at 0 and 7, and
            // substr(1, 6) keeps MY TAB, blanks included. Text outside the quotes is dropped; a
            // lone quote falls through and stays in the identifier.
            size_t second = value.find(quote, first + 1);
            if (std::string::npos != second)
            {
                // The quote counts as one byte wide.
                m_identifier = value.substr(first + 1, second - first - 1);
                return;
            }
        }
    }
    m_identifier = Support::RTrim(value);
}

bool IDMetadataFilter::Filter() const
{
    if (m_isNull)
    {
        return true;
    }
    std::string cell = ReadCell();
    ToUpperAscii(cell);
    return cell == m_identifier;
}

void IDMetadataFilter::LogFilter(Support::ILogger* in_log) const
{
    LogText(in_log, "IDMetadataFilter",
            "Filter string (in UTF-8) is " + (m_isNull ? std::string("NULL") : m_identifier));
}

void IDMetadataFilter::Accept(DSIMetadataRestrictionGenerator& io_generator) const
{
    io_generator.Visit(this);
}

void IDMetadataFilter::GetStringFilterValue(korva_wstring& out_value) const
{
    if (!m_isNull)
    {
        out_value = FromUTF8(m_identifier);
    }
}
} // namespace DSI
} // namespace Korva
