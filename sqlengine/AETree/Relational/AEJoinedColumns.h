// The column arithmetic that both join nodes share: the output columns are the left operand's
// followed by the right operand's, and column numbers, data-needed marks and name lookups go to
// the side that holds the column.
#ifndef KORVA_SQLENGINE_AEJOINEDCOLUMNS_H
#define KORVA_SQLENGINE_AEJOINEDCOLUMNS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IColumn;
}

namespace SQLEngine
{
class AEBinaryRelationalExpr;
class AEColumnInfo;
class AEQColumnName;

class AEJoinedColumns
{
public:
    AEJoinedColumns() = delete;

    // Left count plus right count; a missing operand raises "InvalidAET".
    static korva_uint16 GetColumnCount(AEBinaryRelationalExpr& in_join, const char* in_sourcePath);

    // Column i of the pair; at or beyond the total raises "InvalidArgument".
    static DSI::IColumn* GetColumn(AEBinaryRelationalExpr& in_join, korva_uint16 in_column,
                                   const char* in_sourcePath);

    // Passes the mark to the side that holds the column, renumbered for that side.
    static void SetDataNeeded(AEBinaryRelationalExpr& in_join, korva_uint16 in_column, bool in_isNeeded,
                              const char* in_sourcePath);

    // Resolves the name in both operands; a name that both hold raises "NonUniqueColRef".
    static bool FindQColumn(AEBinaryRelationalExpr& in_join, const AEQColumnName& in_name,
                            bool in_isCaseSensitive, AEColumnInfo& out_info, const char* in_sourcePath);
};

} // namespace SQLEngine
} // namespace Korva

#endif
