// A data-store-specific column that a catalog row source adds to a standard catalog result.
#ifndef KORVA_DSI_DSICUSTOMMETADATACOLUMN_H
#define KORVA_DSI_DSICUSTOMMETADATACOLUMN_H

#include "dsi/Data/DSIColumn.h"

namespace Korva
{
namespace DSI
{
class DSICustomMetadataColumn : public DSIColumn
{
public:
    // Takes ownership of both; the tag names the column to the row source.
    DSICustomMetadataColumn(Support::SqlTypeMetadata* in_metadata, DSIColumnMetadata* in_columnMetadata,
                            korva_uint16 in_tag);

    ~DSICustomMetadataColumn() override;

    korva_uint16 GetCustomMetadataColumnTag() const { return m_tag; }

private:
    korva_uint16 m_tag;
};
} // namespace DSI
} // namespace Korva

#endif
