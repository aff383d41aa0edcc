// The ODBC-side reader of one data-store result set: the column types it reads, which columns
// SQLGetData may read, and the checks shared by every cursor kind.
#ifndef KORVA_ODBC_CURSOR_H
#define KORVA_ODBC_CURSOR_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

#include <vector>

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace Support
{
class SqlCData;
}

namespace ODBC
{
class AppDescriptor;
class AppDescriptorRecord;
class DiagManager;

class Cursor
{
public:
    // What a cursor needs to know of a result column.
    struct ColumnTypeInfo
    {
        korva_int16 m_sqlType;
        // A character, wide-character or binary column.
        bool m_isCharOrBinary;
        bool m_isUnsigned;
        // Character text kept in the application's ANSI encoding, copied as it is into SQL_C_CHAR.
        bool m_isAppCharText;
        // The column's precision (a timestamp's fraction digits).
        korva_int16 m_precision;
    };

    // Position of a cursor.
    enum Position : korva_int32
    {
        BEFORE_FIRST_ROWSET = 0,
        ON_ROWSET = 1,
        AFTER_END = 2
    };

    // Closes the data store's cursor.
    virtual ~Cursor();

    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Fetches the next rowset into the columns bound in in_ard.
    virtual SQLRETURN FetchRowset(SQLSMALLINT in_orientation, SQLLEN in_offset, SQLULEN in_rowsetSize,
                                  AppDescriptor* in_ard, SQLUSMALLINT* out_rowStatus,
                                  SQLULEN* out_rowsFetched) = 0;

    // The number of the first row of the current rowset, from 1.
    virtual SQLLEN GetCurrentRow() = 0;

    // SQLGetData on the current row; SQL_NO_DATA comes as NoDataException.
    virtual void GetData(SQLUSMALLINT in_column, Support::SqlCData* io_target,
                         SQLLEN* out_lengthOrIndicator) = 0;

    Position GetPosition() const { return m_position; }

protected:
    // Reads the result's column types; in_isRestrictedGetData allows SQLGetData only on unbound
    // columns after the last bound one, in ascending order.
    Cursor(DSI::IResult* in_result, DiagManager* in_diagManager, bool in_hasVariableBookmarks,
           bool in_isRestrictedGetData);

    // 07006 unless the converter factory can turn the SQL type into the C type.
    static void CheckForIllegalConversion(korva_int16 in_sqlType, korva_int16 in_cType,
                                          SQLUSMALLINT in_column);

    // Takes the bound records and their targets from the ARD (07006 for a pair that cannot be
    // converted) and rebuilds the retrievable-columns table.
    void CheckBoundColumns(AppDescriptor* in_ard, std::vector<AppDescriptorRecord*>& out_boundRecords,
                           std::vector<Support::SqlCData*>& out_boundTargets);

    // The retrievable-columns table from the highest bound column and tells the data store which
    // columns will be read.
    void BuildRetrievableColumns(const std::vector<Support::SqlCData*>& in_boundTargets);

    std::vector<ColumnTypeInfo> m_columnTypes;
    std::vector<korva_uint8> m_retrievableColumns;
    DSI::IResult* m_result;
    DiagManager* m_diagManager;
    korva_uint16 m_columnCount;
    korva_uint16 m_highestBoundColumn;
    Position m_position;
    bool m_hasVariableBookmarks;
    bool m_isRestrictedGetData;
};
} // namespace ODBC
} // namespace Korva

#endif
