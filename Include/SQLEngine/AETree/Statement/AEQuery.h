// The statement of a query: it owns the operation whose rows are the result and describes the
// result columns to the data-store layer.
#ifndef KORVA_SQLENGINE_AEQUERY_H
#define KORVA_SQLENGINE_AEQUERY_H

#include "SQLEngine/AETree/AEQueryOperation.h"
#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace DSI
{
class IColumns;
}

namespace SQLEngine
{
class AEQuery : public AEUnaryExprT<AEStatement, AEQueryOperation, Support::AutoPtr<AEQueryOperation>>
{
public:
    // Takes the operation over; a null one raises "InvalidArgument".
    explicit AEQuery(Support::AutoPtr<AEQueryOperation> in_operand);

    // Copies the operation node by node; the copy's references still name the source's
    // relations until Clone re-links them.
    AEQuery(const AEQuery& in_other);

    ~AEQuery() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    // An independent copy whose every column and proxy column names the copy's own relations;
    // whatever the re-linking raises passes on and no copy is left.
    AEQuery* Clone() const override;

    AENodeType GetNodeType() const override { return AE_NT_QUERY; }
    Support::korva_wstring GetLogString() const override;

    // Validates the operation only.
    void Validate() override;

    AEQuery* GetAsQuery() override { return this; }
    const AEQuery* GetAsQuery() const override { return this; }

    // One column entry per result column, each answering from the operation's column.
    Support::AutoPtr<DSI::DSIResultSetColumns> CreateResultSetColumns();

    // Points columns made by CreateResultSetColumns (of this or an equivalent tree) at this
    // operation's current columns.
    void UpdateResultSetColumns(DSI::IColumns* in_columns);
};

} // namespace SQLEngine
} // namespace Korva

#endif
