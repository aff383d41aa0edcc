// Base of the row sources a data store supplies for catalog calls. The filtered result moves
// the source row by row and reads cells by output column tag.
#ifndef KORVA_DSI_DSIMETADATASOURCE_H
#define KORVA_DSI_DSIMETADATASOURCE_H

#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"
#include "dsi/Data/DSITypes.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlData;
}

namespace DSI
{
class DSICustomMetadataColumn;
class DSIMetadataFilter;

class DSIMetadataSource
{
public:
    // Keeps its own copy of the restrictions.
    explicit DSIMetadataSource(const DSIMetadataRestrictions& in_restrictions);

    virtual ~DSIMetadataSource();

    virtual void CloseCursor() = 0;

    // Appends data-store columns shown after the standard ones; the result owns them.
    virtual void GetCustomColumns(std::vector<DSICustomMetadataColumn*>& io_columns);

    // Writes the current row's cell of the tagged column (or marks it NULL); true while more
    // of the value remains.
    virtual bool GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                             korva_int32 in_offset, korva_int32 in_maxSize) = 0;

    // The base throws "FuncNotSupported".
    virtual bool GetCustomMetadata(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                                   korva_int32 in_maxSize);

    // A source may take out, and then owns, the filters it applies itself.
    virtual void PassdownFilters(std::vector<DSIMetadataFilter*>& io_filters);

    virtual bool Move(DSIDirection in_direction, korva_int32 in_offset) = 0;

protected:
    const DSIMetadataRestrictions& GetRestrictions() const { return m_restrictions; }

private:
    DSIMetadataSource(const DSIMetadataSource&) = delete;
    DSIMetadataSource& operator=(const DSIMetadataSource&) = delete;

    DSIMetadataRestrictions m_restrictions;
};
} // namespace DSI
} // namespace Korva

#endif
