/*
 * Sets the starting values of a column description; the collating sequence and label keep what
 * their own default constructors give, and every member can be overwritten later.
 */
#include "dsi/Data/DSIColumnMetadata.h"

namespace Korva
{
namespace DSI
{
DSIColumnMetadata::DSIColumnMetadata()
    : m_name(""), m_tableName(""), m_schemaName(""), m_catalogName(""), m_nullable(DSI_NULLABLE_UNKNOWN),
      m_searchable(DSI_SEARCHABLE), m_updatable(DSI_READ_ONLY), m_collatingCoercibility(2), m_columnLength(0),
      m_autoUnique(false), m_caseSensitive(false), m_unnamed(true), m_sortable(true)
{
}
} // namespace DSI
} // namespace Korva
