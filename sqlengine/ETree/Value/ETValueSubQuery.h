// A scalar subquery: the first column of the only row of its relational subquery, NULL without a
// row; a second row raises "InvalidValueSubQuery". Uncorrelated, the value is computed once per
// Open and delivered whole; correlated, the subquery runs again at every retrieval, for the
// current row of the enclosing query. The subquery is not a child for walkers and visitors.
#ifndef KORVA_SQLENGINE_ETVALUESUBQUERY_H
#define KORVA_SQLENGINE_ETVALUESUBQUERY_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETValueSubQuery : public ETValueExpr
{
public:
    // Takes the subquery over; in_resultType (not owned) is the type of its first column.
    ETValueSubQuery(Support::AutoPtr<ETRelationalExpr> in_subQuery, Support::SqlTypeMetadata* in_resultType,
                    bool in_isCorrelated);
    ~ETValueSubQuery() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 0: the subquery is run, not walked.
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation".
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    void Reset() override;
    bool RetrieveData(ETDataRequest& io_request) override;

private:
    // Opens the subquery afresh and moves it to its first row; true when there is one.
    bool OpenOnFirstRow();

    // Raises "InvalidValueSubQuery" when the subquery has another row.
    void ValidateSQResult();

    Support::AutoPtr<ETRelationalExpr> m_subQuery;
    ETDataRequest m_value;
    bool m_isCorrelated;
    // Whether Open read the value since the last Close or Reset: a node that shares this one (the
    // value of an IN list, compared with each member; a simple CASE's operand) opens it again.
    bool m_isRead;
};

} // namespace SQLEngine
} // namespace Korva

#endif
