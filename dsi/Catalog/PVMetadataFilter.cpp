/*
 * Tests a text cell against a LIKE pattern. The constructor stores pattern and escape as UTF-8,
 * and Filter decodes the cell to UTF-8 as well, because LikeCompare compares character codes.
 */
#include "dsi/Catalog/PVMetadataFilter.h"

#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"
#include "dsi/Catalog/DSIPatternUtilities.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

PVMetadataFilter::PVMetadataFilter(const korva_wstring& in_value, const korva_wstring& in_escape,
                                   DSIOutputMetadataColumnTag in_tag, bool in_isWide)
    : StringMetadataFilter(in_tag, in_isWide), m_isNull(IsNullString(in_value))
{
    if (!m_isNull)
    {
        m_pattern = in_value.GetAsUTF8();
        m_escape = in_escape.GetAsUTF8();
    }
}

bool PVMetadataFilter::Filter() const
{
    if (m_isNull)
    {
        return true;
    }
    std::string cell = ReadCell();
    // The pattern T_B% accepts TAB1 but not tab1. A cell holding TAB and two blanks still passes
    // the pattern TAB.
    return DSIPatternUtilities::LikeCompare(cell.c_str(), m_pattern.c_str(), m_escape.c_str());
}

void PVMetadataFilter::LogFilter(Support::ILogger* in_log) const
{
    LogText(in_log, "PVMetadataFilter",
            "Filter string (in UTF-8) is " + (m_isNull ? std::string("NULL") : m_pattern));
}

void PVMetadataFilter::Accept(DSIMetadataRestrictionGenerator& io_generator) const
{
    io_generator.Visit(this);
}

void PVMetadataFilter::GetStringFilterValue(korva_wstring& out_value) const
{
    if (!m_isNull)
    {
        out_value = FromUTF8(m_pattern);
    }
}

bool PVMetadataFilter::HasSearchPattern() const
{
    if (m_isNull)
    {
        return false;
    }
    // This is a plain text search that does not interpret escapes: with a backslash as escape,
    // A\_B counts as a search pattern although its underscore is escaped.
    return (std::string::npos != m_pattern.find_first_of("_%")) ||
           (std::string::npos != m_pattern.find(m_escape));
}
} // namespace DSI
} // namespace Korva
