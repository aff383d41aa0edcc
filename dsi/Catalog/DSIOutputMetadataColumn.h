// One standard output column of a catalog result.
#ifndef KORVA_DSI_DSIOUTPUTMETADATACOLUMN_H
#define KORVA_DSI_DSIOUTPUTMETADATACOLUMN_H

#include "dsi/Catalog/DSIDerivedMetadataColumnID.h"
#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"
#include "dsi/Data/DSIColumn.h"

namespace Korva
{
namespace DSI
{
class DSIOutputMetadataColumn : public DSIColumn
{
public:
    // Takes ownership of both descriptions.
    DSIOutputMetadataColumn(Support::SqlTypeMetadata* in_metadata, DSIColumnMetadata* in_columnMetadata,
                            DSIOutputMetadataColumnTag in_tag, DSIDerivedMetadataColumnID in_derivedId);

    ~DSIOutputMetadataColumn() override;

    DSIOutputMetadataColumnTag GetColumnTag() const { return m_tag; }

    DSIDerivedMetadataColumnID GetDerivedColumnID() const { return m_derivedId; }

private:
    DSIOutputMetadataColumnTag m_tag;
    DSIDerivedMetadataColumnID m_derivedId;
};
} // namespace DSI
} // namespace Korva

#endif
