// The one cursor kind: moves the result forward a row at a time, writes the bound columns of
// every row of a rowset into the application's buffers, and serves SQLGetData on the current row.
// Converters are made once per column and kept until the ARD's bindings change.
#ifndef KORVA_ODBC_FORWARDONLYCURSOR_H
#define KORVA_ODBC_FORWARDONLYCURSOR_H

#include "dsi/Data/DSITypes.h"
#include "dsi/Data/IResult.h"
#include "odbc/Statement/Cursor.h"
#include "odbc/Statement/OutputDataFixedWidthConverter.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"

#include <memory>

namespace Korva
{
namespace ODBC
{
class ForwardOnlyCursor final : public Cursor
{
    // SQLGetData's direct road reads the cursor's SQLGetData state and direct targets, and marks
    // the value it served as read.
    friend class DirectGetData;

public:
    // Tells the result it is read forward only.
    ForwardOnlyCursor(DSI::IResult* in_result, DiagManager* in_diagManager, bool in_hasVariableBookmarks,
                      bool in_isRestrictedGetData);

    ~ForwardOnlyCursor() override;

    // At most in_maxRows rows reach the application (0: all), as SQL_ATTR_MAX_ROWS asks.
    void SetMaxRows(SQLULEN in_maxRows) { m_maxRows = in_maxRows; }

    // Only SQL_FETCH_NEXT (HY106 otherwise); in_offset is not used.
    SQLRETURN FetchRowset(SQLSMALLINT in_orientation, SQLLEN in_offset, SQLULEN in_rowsetSize,
                          AppDescriptor* in_ard, SQLUSMALLINT* out_rowStatus,
                          SQLULEN* out_rowsFetched) override;

    // 24000 when not on a rowset.
    SQLLEN GetCurrentRow() override;

    void GetData(SQLUSMALLINT in_column, Support::SqlCData* io_target,
                 SQLLEN* out_lengthOrIndicator) override;

private:
    // The bound records and converters from the ARD; the ARD's modified mark drops on success.
    void RebuildBoundColumns(AppDescriptor* in_ard);

    // Gives a bound column the converter its binding needs, with the bound target.
    void SetUpBoundConverter(korva_uint16 in_column);

    // Writes the bound columns of row in_row of the rowset with the ARD's bind type, read once per
    // rowset; returns the row's status.
    SQLUSMALLINT FetchRow(SQLULEN in_row, korva_uint32 in_bindType);

    // Converts one bound column of a row; errors propagate to FetchRow.
    void FetchColumn(korva_uint16 in_column, SQLULEN in_row, korva_uint32 in_bindType);

    // Writes a bound column's value straight into its buffer at the row's offsets when the result
    // serves it so (as SQLGetData's direct road does); false when the converter must write it.
    bool FetchColumnDirect(korva_uint16 in_column, Support::SqlCData* io_target, SQLLEN* out_length,
                           SQLLEN* out_indicator);

    // The SQLGetData refusals, in their order.
    void CheckForGetDataErrors(SQLUSMALLINT in_column);

    // SQL_C_DEFAULT as the column's default C type; other types unchanged.
    korva_int16 ResolveCType(korva_uint16 in_column, korva_int16 in_cType) const;

    // The first read of a column on this row through a multipart or a fixed-width converter.
    void GetDataFirstPart(SQLUSMALLINT in_column, Support::SqlCData* io_target,
                          SQLLEN* out_lengthOrIndicator);

    // The direct form of a column for the C type SQLGetData last asked it in (DSI_DIRECT_NONE:
    // the converter writes every value).
    struct DirectTarget
    {
        korva_int16 m_cType;
        korva_int16 m_fractionDigits;
        DSI::DSIDirectForm m_form;
    };

    // Sets the direct form of a column for a C type (one SQLGetData has not asked it in before,
    // or its binding's): none for a result that never serves directly.
    void ChooseDirectTarget(DirectTarget& io_target, SQLUSMALLINT in_column, SQLSMALLINT in_cType);

    std::vector<DirectTarget> m_directTargets;
    // The direct form of each bound column for its bound C type, set when the bindings are
    // rebuilt (DSI_DIRECT_NONE: the converter writes every value).
    std::vector<DirectTarget> m_boundDirectTargets;
    std::vector<AppDescriptorRecord*> m_boundRecords;
    std::vector<Support::SqlCData*> m_boundTargets;
    std::vector<std::unique_ptr<OutputDataMultipartConverter>> m_multipartConverters;
    std::vector<std::unique_ptr<OutputDataFixedWidthConverter>> m_fixedWidthConverters;
    AppDescriptor* m_ard;
    // The ARD's bind offset as the current rowset's fetch read it.
    SQLLEN m_bindOffset;
    SQLLEN m_currentRow;
    SQLULEN m_lastRowsetSize;

    // SQL_ATTR_MAX_ROWS when the cursor opened (0: no limit), and the rows moved onto so far.
    SQLULEN m_maxRows = 0;
    SQLULEN m_rowsMoved = 0;
    korva_uint16 m_lastGetDataColumn;
    bool m_isLastGetDataSucceeded;
    bool m_isGetDataActive;
    // The active value was written by the direct road (DirectGetData).
    bool m_isLastGetDataDirect;
};

} // namespace ODBC
} // namespace Korva

#endif
