// The base of every node that produces rows: its output columns as DSI columns, result-set column
// lists over them, and the search of an output column by name.
#ifndef KORVA_SQLENGINE_AEQUERYOPERATION_H
#define KORVA_SQLENGINE_AEQUERYOPERATION_H

#include "SQLEngine/AETree/AENode.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns;
class IColumn;
class IColumns;
} // namespace DSI

namespace SQLEngine
{
class AESort;
class AETopNSort;

class AEQueryOperation : public AENode
{
public:
    AEQueryOperation() {}

    AEQueryOperation(const AEQueryOperation& in_other) : AENode(in_other) {}

    AEQueryOperation* Clone() const override = 0;

    bool IsQueryOperation() const override { return true; }

    AEQueryOperation* GetAsQueryOperation() override { return this; }
    const AEQueryOperation* GetAsQueryOperation() const override { return this; }

    // The number of output columns.
    virtual korva_uint16 GetColumnCount() = 0;

    // The output column at a zero-based position, kept by the operation.
    virtual DSI::IColumn* GetColumn(korva_uint16 in_column) = 0;

    // Checked casts to the sort nodes: the class named returns itself, others raise.
    virtual AESort* GetAsSort();
    virtual const AESort* GetAsSort() const;
    virtual AETopNSort* GetAsTopNSort();
    virtual const AETopNSort* GetAsTopNSort() const;

    // A new column list, owned by the caller, that stands for every output column in order.
    DSI::DSIResultSetColumns* CreateResultSetColumns();

    // The same for the listed positions only, in the order listed (a position may repeat).
    DSI::DSIResultSetColumns* CreateResultSetColumns(const std::vector<korva_uint16>& in_columns);

    // Re-points a list made by CreateResultSetColumns() at this operation's columns of the same
    // positions; a list of other columns, or of more columns than the operation has, raises
    // "InvalidArgument".
    void UpdateResultSetColumns(DSI::IColumns* io_columns);

    // Whether an output column has the name; on success the first such position is written.
    // An empty name raises "InvalidArgument".
    bool FindColumn(const Support::korva_wstring& in_name, korva_uint16& out_column, bool in_isCaseSensitive);
};

} // namespace SQLEngine
} // namespace Korva

#endif
