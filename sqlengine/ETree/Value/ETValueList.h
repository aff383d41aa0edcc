// An ordered list of shared value expressions (a select list, function arguments, aggregates, an
// IN list, a VALUES row): the life-cycle calls go to every element in order, and one element is
// retrieved by position. Positions are not checked: callers keep below the element count.
#ifndef KORVA_SQLENGINE_ETVALUELIST_H
#define KORVA_SQLENGINE_ETVALUELIST_H

#include "sqlengine/ETree/ETNodeListT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETValueList : public ETNodeListT<ETNode, ETValueExpr>
{
public:
    ETValueList();
    ~ETValueList() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Appends one element; an empty one raises "InvalidArgument".
    void Append(Support::SharedPtr<ETValueExpr> in_value) { AddItem(in_value); }

    void Open();
    void Close();
    void Reset();

    // Lets aggregates of the list fold the current row.
    void Update();

    // Whether the element at in_index is open; no other element is asked.
    bool IsOpen(korva_int16 in_index) const;

    bool RetrieveData(korva_uint16 in_index, ETDataRequest& io_request);
};

// Folds every row of a group into the aggregates of a value list (not owned).
class ETDuplicatedRowListener : public ETRowListener
{
public:
    explicit ETDuplicatedRowListener(ETValueList* in_list) : m_list(in_list) {}

    void OnNewRow() override { m_list->Update(); }

private:
    ETValueList* m_list;
};

} // namespace SQLEngine
} // namespace Korva

#endif
