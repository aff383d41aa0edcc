// A value-list argument (the table types of SQLTables): the upper-cased cell must equal one of
// the listed types.
#ifndef KORVA_DSI_VLMETADATAFILTER_H
#define KORVA_DSI_VLMETADATAFILTER_H

#include "dsi/Catalog/StringMetadataFilter.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class VLMetadataFilter : public StringMetadataFilter
{
public:
    // Parses the comma-separated list, then upper-cases each element, keeps the text between a
    // pair of identifier quotes (else of single quotes) and trims blanks. No element (a null
    // value or "%") passes every row.
    VLMetadataFilter(const Support::korva_wstring& in_value, const Support::korva_wstring& in_quote,
                     DSIOutputMetadataColumnTag in_tag, bool in_isWide);

    bool Filter() const override;
    void LogFilter(Support::ILogger* in_log) const override;
    void Accept(DSIMetadataRestrictionGenerator& io_generator) const override;

    // The raw argument exactly as passed, null included.
    void GetStringFilterValue(Support::korva_wstring& out_value) const;

    // A null value or "%" gives nothing; otherwise the blank-trimmed value split at every comma,
    // empty pieces included, pieces untrimmed.
    static void
    TrimBlanksAndParseCommaSeperatedStringForTableType(const Support::korva_wstring& in_value,
                                                       std::vector<Support::korva_wstring>& out_values);

private:
    std::vector<std::string> m_elements;
    Support::korva_wstring m_value;
};
} // namespace DSI
} // namespace Korva

#endif
