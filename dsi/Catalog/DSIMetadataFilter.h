// One catalog argument bound to the output column it restricts. The filtered result has the
// row source write the current row's cell into the filter's buffer, then asks the filter.
#ifndef KORVA_DSI_DSIMETADATAFILTER_H
#define KORVA_DSI_DSIMETADATAFILTER_H

#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"

namespace Korva
{
namespace Support
{
class ILogger;
class SqlData;
} // namespace Support

namespace DSI
{
class DSIMetadataRestrictionGenerator;

class DSIMetadataFilter
{
public:
    virtual ~DSIMetadataFilter() {}

    // Whether the row whose cell was just written passes.
    virtual bool Filter() const = 0;

    // The cell buffer the row source writes into; owned by the filter.
    virtual Support::SqlData* GetSqlData() const = 0;

    // One TRACE line describing the held value.
    virtual void LogFilter(Support::ILogger* in_log) const = 0;

    // Calls the generator's visit for the filter's own class.
    virtual void Accept(DSIMetadataRestrictionGenerator& io_generator) const = 0;

    DSIOutputMetadataColumnTag GetTag() const { return m_tag; }

protected:
    explicit DSIMetadataFilter(DSIOutputMetadataColumnTag in_tag) : m_tag(in_tag) {}

private:
    DSIMetadataFilter(const DSIMetadataFilter&) = delete;
    DSIMetadataFilter& operator=(const DSIMetadataFilter&) = delete;

    DSIOutputMetadataColumnTag m_tag;
};
} // namespace DSI
} // namespace Korva

#endif
