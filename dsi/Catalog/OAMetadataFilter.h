// An ordinary argument: the cell must hold exactly the same bytes.
#ifndef KORVA_DSI_OAMETADATAFILTER_H
#define KORVA_DSI_OAMETADATAFILTER_H

#include "dsi/Catalog/StringMetadataFilter.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class OAMetadataFilter : public StringMetadataFilter
{
public:
    // Encodes the value once in the cell's encoding; a null value passes every row.
    OAMetadataFilter(const Support::korva_wstring& in_value, DSIOutputMetadataColumnTag in_tag,
                     bool in_isWide);

    bool Filter() const override;
    void LogFilter(Support::ILogger* in_log) const override;
    void Accept(DSIMetadataRestrictionGenerator& io_generator) const override;

    // The value as passed; untouched when it is null.
    void GetStringFilterValue(Support::korva_wstring& out_value) const;

private:
    Support::korva_wstring m_value;
    std::vector<korva_uint8> m_bytes;
};
} // namespace DSI
} // namespace Korva

#endif
