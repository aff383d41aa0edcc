// INSERT INTO t [(columns)] VALUES ... or query: pulls the source's rows and writes each as a new
// row of the target table. The source already delivers the target columns' types, in the order of
// the insert list (or of the table). A failed row is dropped from the store before the error leaves.
#ifndef KORVA_SQLENGINE_ETINSERT_H
#define KORVA_SQLENGINE_ETINSERT_H

#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"

#include <atomic>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETInsert : public ETBinaryExprT<ETRowCountStatement, ETTable, ETRelationalExpr,
                                      Support::AutoPtr<ETTable>, Support::AutoPtr<ETRelationalExpr>>
{
public:
    // Takes the four over; a null target or source raises "InvalidArgument". The cancel flag is
    // the execution's, polled before each source row.
    ETInsert(Support::AutoPtr<ETTable> in_table, Support::AutoPtr<DSI::IColumns> in_targetColumns,
             Support::AutoPtr<ETValueList> in_insertColumns, Support::AutoPtr<ETRelationalExpr> in_source,
             const std::atomic<bool>& in_isCanceled);
    ~ETInsert() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 3 with an insert column list, else 2.
    korva_uint32 GetChildCount() const override;

    // 0 the table, 1 the source, 2 the insert column list; others raise "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    ETValueList* GetInsertColumns() const { return m_insertColumns.Get(); }

    void Execute() override;
    korva_int32 GetRowCount() override;

private:
    void Insert(const std::vector<korva_uint16>& in_targets);
    void InitDataRequests(std::vector<ETDataRequest>& io_requests,
                          const std::vector<korva_uint16>& in_targets);
    void GetDefaultColumns(const std::vector<korva_uint16>& in_targets,
                           std::vector<korva_uint16>& out_defaults);

    // One row from the source's current row; false when the source has no more rows.
    bool InsertRow(const std::vector<korva_uint16>& in_targets, std::vector<ETDataRequest>& io_requests,
                   const std::vector<korva_uint16>& in_defaults);

    Support::AutoPtr<ETValueList> m_insertColumns;
    Support::AutoPtr<DSI::IColumns> m_targetColumns;
    korva_int32 m_rowCount;
    const std::atomic<bool>& m_isCanceled;
};
} // namespace SQLEngine
} // namespace Korva

#endif
