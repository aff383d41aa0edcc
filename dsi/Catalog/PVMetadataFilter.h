// A pattern-value argument: the cell must match the LIKE pattern.
#ifndef KORVA_DSI_PVMETADATAFILTER_H
#define KORVA_DSI_PVMETADATAFILTER_H

#include "dsi/Catalog/StringMetadataFilter.h"

namespace Korva
{
namespace DSI
{
class PVMetadataFilter : public StringMetadataFilter
{
public:
    // Keeps the pattern as given (no case folding, no trimming); a null value passes every row.
    PVMetadataFilter(const Support::korva_wstring& in_value, const Support::korva_wstring& in_escape,
                     DSIOutputMetadataColumnTag in_tag, bool in_isWide);

    bool Filter() const override;
    void LogFilter(Support::ILogger* in_log) const override;
    void Accept(DSIMetadataRestrictionGenerator& io_generator) const override;

    // The pattern; untouched when the filter is null.
    void GetStringFilterValue(Support::korva_wstring& out_value) const;

    // Whether the pattern holds '_', '%' or the escape string (an empty escape always counts).
    bool HasSearchPattern() const;

    bool IsNull() const { return m_isNull; }

private:
    std::string m_pattern;
    std::string m_escape;
    bool m_isNull;
};
} // namespace DSI
} // namespace Korva

#endif
