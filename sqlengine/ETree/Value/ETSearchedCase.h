// CASE WHEN condition THEN result ... ELSE result END: the result of the first clause whose
// condition is true (false and unknown are not), else the ELSE value, else NULL. Every branch
// already delivers the CASE's type: the materializer placed the conversions.
#ifndef KORVA_SQLENGINE_ETSEARCHEDCASE_H
#define KORVA_SQLENGINE_ETSEARCHEDCASE_H

#include "sqlengine/ETree/Value/ETSearchedWhenClause.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETSearchedCase : public ETValueExpr
{
public:
    // Every element of the list must be a searched WHEN clause ("InvalidArgument" otherwise); an
    // empty ELSE value delivers NULL.
    ETSearchedCase(Support::AutoPtr<ETValueList> in_whenClauses, Support::SharedPtr<ETValueExpr> in_else);
    ~ETSearchedCase() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // The clause list for 0, the ELSE value for 1; "InvalidOperation" beyond.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    // Every clause in order, then the ELSE value.
    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;

    bool RetrieveData(ETDataRequest& io_request) override;

private:
    Support::AutoPtr<ETValueList> m_whenClauses;
    Support::SharedPtr<ETValueExpr> m_else;
    // The list's elements as clauses, still owned by the list.
    std::vector<ETSearchedWhenClause*> m_clauses;
};

} // namespace SQLEngine
} // namespace Korva

#endif
