// An identifier argument (metadata id on): matched without regard to ASCII case.
#ifndef KORVA_DSI_IDMETADATAFILTER_H
#define KORVA_DSI_IDMETADATAFILTER_H

#include "dsi/Catalog/StringMetadataFilter.h"

namespace Korva
{
namespace DSI
{
class IDMetadataFilter : public StringMetadataFilter
{
public:
    // Upper-cases the value; keeps the text between the first two quotes when there are two,
    // else drops trailing blanks. A null value passes every row.
    IDMetadataFilter(const Support::korva_wstring& in_value, const Support::korva_wstring& in_quote,
                     DSIOutputMetadataColumnTag in_tag, bool in_isWide);

    bool Filter() const override;
    void LogFilter(Support::ILogger* in_log) const override;
    void Accept(DSIMetadataRestrictionGenerator& io_generator) const override;

    // The prepared identifier; untouched when the filter is null.
    void GetStringFilterValue(Support::korva_wstring& out_value) const;

    bool IsNull() const { return m_isNull; }

private:
    std::string m_identifier;
    bool m_isNull;
};
} // namespace DSI
} // namespace Korva

#endif
