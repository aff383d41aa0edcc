/*
 * Hands both descriptions to the DSIColumn base and stores the tag and the derived id, for which
 * the class offers getters but no setters.
 */
#include "dsi/Catalog/DSIOutputMetadataColumn.h"

namespace Korva
{
namespace DSI
{
DSIOutputMetadataColumn::DSIOutputMetadataColumn(Support::SqlTypeMetadata* in_metadata,
                                                 DSIColumnMetadata* in_columnMetadata,
                                                 DSIOutputMetadataColumnTag in_tag,
                                                 DSIDerivedMetadataColumnID in_derivedId)
    : DSIColumn(in_metadata, in_columnMetadata), m_tag(in_tag), m_derivedId(in_derivedId)
{
}

DSIOutputMetadataColumn::~DSIOutputMetadataColumn() {}
} // namespace DSI
} // namespace Korva
