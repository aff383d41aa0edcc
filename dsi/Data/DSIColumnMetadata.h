// The description of one column beyond its type.
#ifndef KORVA_DSI_DSICOLUMNMETADATA_H
#define KORVA_DSI_DSICOLUMNMETADATA_H

#include "dsi/Data/DSICollatingSequence.h"
#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
// A plain record; copies share nothing.
class DSIColumnMetadata
{
public:
    // A null label, empty names, nullable unknown, searchable, read-only, unnamed and sortable.
    DSIColumnMetadata();

    DSIColumnMetadata(const DSIColumnMetadata& in_other) = default;
    DSIColumnMetadata& operator=(const DSIColumnMetadata& in_other) = default;

    DSICollatingSequence m_collatingSequence;
    Support::korva_wstring m_label;
    Support::korva_wstring m_name;
    Support::korva_wstring m_tableName;
    Support::korva_wstring m_schemaName;
    Support::korva_wstring m_catalogName;
    DSINullable m_nullable;
    DSISearchable m_searchable;
    DSIUpdatable m_updatable;
    korva_int32 m_collatingCoercibility;
    // The character or binary length handed to the type's GetColumnSize.
    korva_uint32 m_columnLength;
    bool m_autoUnique;
    bool m_caseSensitive;
    bool m_unnamed;
    bool m_sortable;
};
} // namespace DSI
} // namespace Korva

#endif
