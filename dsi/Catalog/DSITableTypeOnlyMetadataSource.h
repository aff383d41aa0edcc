// The row source of the SQLTables table-type enumeration: a fixed list of table types.
#ifndef KORVA_DSI_DSITABLETYPEONLYMETADATASOURCE_H
#define KORVA_DSI_DSITABLETYPEONLYMETADATASOURCE_H

#include "dsi/Catalog/DSIMetadataSource.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSITableTypeOnlyMetadataSource : public DSIMetadataSource
{
public:
    // The built-in list: "TABLE", "SYSTEM TABLE", "VIEW".
    explicit DSITableTypeOnlyMetadataSource(const DSIMetadataRestrictions& in_restrictions);

    DSITableTypeOnlyMetadataSource(const DSIMetadataRestrictions& in_restrictions,
                                   const std::vector<Support::korva_wstring>& in_tableTypes);

    // The next Move starts again at the first entry.
    void CloseCursor() override { m_isStarted = false; }

    // Only TABLE_TYPE; any other tag throws "InvalidColumnNum".
    bool GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    // Only the next-row direction; any other throws "ResultSetTraverseDirNotSupported".
    bool Move(DSIDirection in_direction, korva_int32 in_offset) override;

private:
    std::vector<Support::korva_wstring> m_tableTypes;
    bool m_isStarted;
    size_t m_cursor;
};
} // namespace DSI
} // namespace Korva

#endif
