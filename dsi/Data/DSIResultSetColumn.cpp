/*
 * Passes both pointers straight to DSIColumn, which takes ownership of them, and adds no state of
 * its own.
 */
#include "dsi/Data/DSIResultSetColumn.h"

namespace Korva
{
namespace DSI
{
DSIResultSetColumn::DSIResultSetColumn(Support::SqlTypeMetadata* in_metadata,
                                       DSIColumnMetadata* in_columnMetadata)
    : DSIColumn(in_metadata, in_columnMetadata)
{
}

DSIResultSetColumn::~DSIResultSetColumn() {}
} // namespace DSI
} // namespace Korva
