// The column class result sets use.
#ifndef KORVA_DSI_DSIRESULTSETCOLUMN_H
#define KORVA_DSI_DSIRESULTSETCOLUMN_H

#include "dsi/Data/DSIColumn.h"

namespace Korva
{
namespace DSI
{
class DSIResultSetColumn : public DSIColumn
{
public:
    // Takes ownership of both.
    DSIResultSetColumn(Support::SqlTypeMetadata* in_metadata, DSIColumnMetadata* in_columnMetadata);

    ~DSIResultSetColumn() override;
};
} // namespace DSI
} // namespace Korva

#endif
