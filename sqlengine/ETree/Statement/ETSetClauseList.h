// The assignments of an UPDATE in the order written. Positions are not checked.
#ifndef KORVA_SQLENGINE_ETSETCLAUSELIST_H
#define KORVA_SQLENGINE_ETSETCLAUSELIST_H

#include "sqlengine/ETree/ETNodeListT.h"
#include "sqlengine/ETree/Statement/ETSetClause.h"

namespace Korva
{
namespace SQLEngine
{
class ETSetClauseList : public ETNodeListT<ETNode, ETSetClause>
{
public:
    ETSetClauseList();
    ~ETSetClauseList() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Appends one clause; an empty one raises "InvalidArgument".
    void Append(Support::SharedPtr<ETSetClause> in_clause) { AddItem(in_clause); }

    void Open();
    void Close();
    bool IsOpen(korva_uint32 in_position) const;
    bool RetrieveData(korva_uint32 in_position, ETDataRequest& io_request);
    korva_uint16 GetColumnIndex(korva_uint32 in_position) const;
};
} // namespace SQLEngine
} // namespace Korva

#endif
