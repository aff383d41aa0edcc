/*
 * Adds a numeric tag to a DSIColumn, handing both metadata pointers to the base and keeping just
 * the tag itself.
 */
#include "dsi/Catalog/DSICustomMetadataColumn.h"

namespace Korva
{
namespace DSI
{
DSICustomMetadataColumn::DSICustomMetadataColumn(Support::SqlTypeMetadata* in_metadata,
                                                 DSIColumnMetadata* in_columnMetadata, korva_uint16 in_tag)
    : DSIColumn(in_metadata, in_columnMetadata), m_tag(in_tag)
{
}

DSICustomMetadataColumn::~DSICustomMetadataColumn() {}
} // namespace DSI
} // namespace Korva
