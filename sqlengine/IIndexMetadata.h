// The description of a data-store index that a seek condition is built against; the data store
// implements it.
#ifndef KORVA_SQLENGINE_IINDEXMETADATA_H
#define KORVA_SQLENGINE_IINDEXMETADATA_H

#include "sqlengine/DSIExtColumnConditionType.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class IColumn;
}
namespace SQLEngine
{
class IIndexMetadata
{
public:
    virtual ~IIndexMetadata() {}

    // The index columns in key order, still owned by the index; each column's GetMetadata is the
    // type of its key values.
    virtual const std::vector<DSI::IColumn*>& GetIndexColumns() const = 0;

    // Whether a seek may fix fewer columns by equality than the index has.
    virtual bool IsPartialKeySeekSupported() const = 0;

    // Whether a condition of the kind may stand on the column after the equality columns.
    virtual bool IsColumnConditionTypeSupported(DSIExtColumnConditionType in_type) const = 0;

    // Whether the index delivers the table bookmarks of its rows in bookmark order.
    virtual bool AreBookmarksInOrder() const = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
