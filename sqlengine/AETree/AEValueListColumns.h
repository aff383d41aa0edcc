// The output columns of a node whose columns are the elements of a value list (projection,
// aggregation, a VALUES row): every value expression is also a DSI column.
#ifndef KORVA_SQLENGINE_AEVALUELISTCOLUMNS_H
#define KORVA_SQLENGINE_AEVALUELISTCOLUMNS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IColumn;
}

namespace SQLEngine
{
class AEValueList;

namespace AEValueListColumns
{
// The number of elements; a missing list is a broken tree ("InvalidAET" from in_path).
korva_uint16 GetColumnCount(const AEValueList* in_list, const char* in_path);

// Element i as a column, null for a null element; i at or past the count raises
// "InvalidArgument" from in_path.
DSI::IColumn* GetColumn(AEValueList* in_list, korva_uint16 in_column, const char* in_path);
} // namespace AEValueListColumns
} // namespace SQLEngine
} // namespace Korva

#endif
