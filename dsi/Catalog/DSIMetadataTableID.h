// The number of a catalog result; the ODBC layer's catalog-function ids use the same numbers.
#ifndef KORVA_DSI_DSIMETADATATABLEID_H
#define KORVA_DSI_DSIMETADATATABLEID_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
enum DSIMetadataTableID : korva_int32
{
    DSI_TABLES_METADATA = 0,
    DSI_CATALOGONLY_METADATA = 1,
    DSI_SCHEMAONLY_METADATA = 2,
    DSI_TABLETYPEONLY_METADATA = 3,
    DSI_TABLE_PRIVILEGES_METADATA = 4,
    DSI_COLUMNS_METADATA = 5,
    DSI_COLUMN_PRIVILEGES_METADATA = 6,
    DSI_FOREIGN_KEYS_METADATA = 7,
    DSI_PRIMARY_KEYS_METADATA = 8,
    DSI_SPECIAL_COLUMNS_METADATA = 9,
    DSI_STATISTICS_METADATA = 10,
    DSI_PROCEDURES_METADATA = 11,
    DSI_PROCEDURE_COLUMNS_METADATA = 12,
    DSI_TYPE_INFO_METADATA = 13,
    // Data-store side only; no ODBC call produces it.
    DSI_CATALOGSCHEMAONLY_METADATA = 14
};

// The highest valid id.
constexpr korva_uint32 DSI_MAX_METADATA_TABLE_ID = 14;
} // namespace DSI
} // namespace Korva

#endif
