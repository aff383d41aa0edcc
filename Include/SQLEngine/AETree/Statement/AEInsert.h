// INSERT of the rows of a source (VALUES rows or a query) into a table, optionally through a list
// of target columns. The node checks the statement when it is built: the number of source
// columns, the type of each against its target, repeated target columns; and it fits DEFAULT
// markers and numeric literals of the VALUES rows to their target columns.
#ifndef KORVA_SQLENGINE_AEINSERT_H
#define KORVA_SQLENGINE_AEINSERT_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtDataEngineContext;

class AEInsert : public AEBinaryExprT<AERowCountStatement, AETable, AERelationalExpr,
                                      Support::AutoPtr<AETable>, Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes the parts over and checks the statement; the node exists only if every check passes.
    // An empty column list means all columns of the table in table order; a null one is taken as
    // empty.
    AEInsert(Support::AutoPtr<AETable> in_table, Support::AutoPtr<AEValueList> in_insertColumns,
             Support::AutoPtr<AERelationalExpr> in_source, DSIExtDataEngineContext* in_context);

    // Copies table, source and column list, keeps the context; the copy is neither validated
    // nor tested for recursion, and its DEFAULT values take the copied targets' types.
    AEInsert(const AEInsert& in_other);

    ~AEInsert() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEInsert* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_INSERT; }
    Support::korva_wstring GetLogString() const override;

    AEInsert* GetAsInsert() override { return this; }
    const AEInsert* GetAsInsert() const override { return this; }

    // 0 the table, 1 the source, 2 the column list while it is not empty.
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // The column list, still owned by the node; null after TakeInsertColumns.
    AEValueList* GetInsertColumns() { return m_insertColumns.Get(); }

    // Hands the column list to the caller; "InvalidOperation" when the node has none.
    Support::AutoPtr<AEValueList> TakeInsertColumns();

    // Gives a node without a list a new one: "InvalidArgument" for a null list,
    // "InvalidOperation" while the node has one.
    void SetInsertColumns(Support::AutoPtr<AEValueList> in_insertColumns);

    DSIExtDataEngineContext* GetContext() const { return m_context; }

    // The source must give as many columns as there are target columns
    // ("InvalidNumberInsertValues": source count, target count).
    void ValidateNumberColumns();

    // Checks the column count, then types each DEFAULT of the VALUES rows as its target column
    // and fits each numeric literal to it. A row of the statement's own VALUES list must be as
    // long as the target list; a row further down the source is fitted as far as both reach.
    void UpdateDefaultAndLiteralMetadata();

    // Type of every source column against its target ("IncompatibleInsertType") and, on the
    // first call, the count and repeated target columns ("DuplicateInsertColumn"); then the
    // children.
    void Validate() override;

    // Whether the source reads the target table; worked out once.
    bool IsRecursive();

    // Types the DEFAULT markers and fits the numeric literals of one VALUES row to its targets.
    static void FitRow(AEValueList& io_row, const std::vector<Support::SqlTypeMetadata*>& in_targets);

private:
    static constexpr const char* SOURCE_PATH = "AETree/Statement/AEInsert";

    // The column list; "InvalidOperation" between TakeInsertColumns and SetInsertColumns.
    AEValueList& InsertColumns();

    korva_uint16 GetTargetCount();

    // The metadata of the target columns, in order.
    std::vector<Support::SqlTypeMetadata*> GetTargetMetadata();

    Support::AutoPtr<AEValueList> m_insertColumns;
    DSIExtDataEngineContext* m_context;
    bool m_isRecursionTested;
    bool m_isRecursive;
    bool m_isValidated;
};

} // namespace SQLEngine
} // namespace Korva

#endif
