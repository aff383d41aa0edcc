// The keys under which a data-store statement keeps its properties, and the pair of keys that
// hold a property's limits.
#ifndef KORVA_DSI_DSISTMTPROPERTYKEY_H
#define KORVA_DSI_DSISTMTPROPERTYKEY_H

#include "support/KorvaTypes.h"

#include <utility>

namespace Korva
{
namespace DSI
{
enum DSIStmtPropertyKey : korva_int32
{
    DSI_STMT_MAX_LENGTH = 1,
    DSI_STMT_MAX_ROWS = 2,
    DSI_STMT_QUERY_TIMEOUT = 3,
    // No statement attribute maps to it, it has no limits and nothing reads it: a UInt16 0 that
    // keeps its place.
    DSI_STMT_RESERVED_UINT16 = 4,
    DSI_STMT_RETRIEVE_DATA = 5,
    DSI_STMT_MAX_LENGTH_MAX = 100,
    DSI_STMT_MAX_LENGTH_MIN = 101,
    DSI_STMT_MAX_ROWS_MAX = 102,
    DSI_STMT_MAX_ROWS_MIN = 103,
    DSI_STMT_QUERY_TIMEOUT_MAX = 104,
    DSI_STMT_QUERY_TIMEOUT_MIN = 105
};

// First the key of the upper limit, second the key of the lower limit.
typedef std::pair<DSIStmtPropertyKey, DSIStmtPropertyKey> DSIStmtPropertyLimitKeys;
} // namespace DSI
} // namespace Korva

#endif
