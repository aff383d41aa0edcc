// Where the value of a catalog output column comes from.
#ifndef KORVA_DSI_DSIDERIVEDMETADATACOLUMNID_H
#define KORVA_DSI_DSIDERIVEDMETADATACOLUMNID_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
enum DSIDerivedMetadataColumnID : korva_int32
{
    // Read from the row source by the column's tag.
    DSI_NOT_DERIVED_COLUMN = 200,
    // NULL in every row, without asking the row source.
    DSI_DERIVED_NULL_COLUMN = 201
};
} // namespace DSI
} // namespace Korva

#endif
