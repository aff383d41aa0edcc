// value IN (subquery): the predicate around a data store's functor, and the base of the typed
// forms, which test equality with their own functor. True at the first equal row; otherwise a
// row that met a NULL makes the answer unknown (so NOT IN over (NULL, 2) is unknown for 5).
// Over a subquery that does not read the outer row, the typed forms read the subquery once per
// execution into a sorted set of its values and search it for each row, with the same answers.
#ifndef KORVA_SQLENGINE_ETINSQPREDICATE_H
#define KORVA_SQLENGINE_ETINSQPREDICATE_H

#include "sqlengine/DSIExtBinaryBooleanFunctor.h"
#include "sqlengine/ETree/Boolean/ETComplexBooleanExpr.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
class ETInSQPredicate : public ETComplexBooleanExpr
{
public:
    // Takes the functor over; null for the typed forms.
    ETInSQPredicate(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                    Support::AutoPtr<ETRelationalExpr> in_subquery, DSIExtBinaryBooleanFunctor* in_functor);
    ~ETInSQPredicate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Through the data store's functor.
    bool Evaluate() override;

    // The subquery's rows do not change within an execution: the typed forms may read it once.
    void SetSubqueryIndependent() { m_isSubqueryIndependent = true; }

    // Drops the values read; the next execution reads the subquery again.
    void Close() override;

protected:
    // Whether the values are to be read once and searched, and whether they are read yet.
    bool IsSearched() const { return m_isSubqueryIndependent; }
    bool IsRead() const { return m_isRead; }

    // Reads every row of the subquery, handing each non-NULL value to in_keep; notes whether there
    // were rows and NULLs.
    template <typename Keep> void ReadValues(Keep&& in_keep)
    {
        m_hasRows = false;
        m_hasNull = false;
        m_right->Reset();
        const ETMoveRequest next;
        while (m_right->Move(next))
        {
            m_hasRows = true;
            FillRightData();
            if (m_rightData.GetSqlData()->IsNull())
            {
                m_hasNull = true;
                continue;
            }
            in_keep(*m_rightData.GetSqlData());
        }
        m_isRead = true;
    }

    // The answer for the current row as the walk gives it: false over no rows, unknown for a NULL
    // value, true when in_find finds it, else unknown when a NULL was read and false otherwise.
    template <typename Find> bool Search(Find&& in_find)
    {
        ResetCache();
        m_left->RetrieveData(m_leftData);
        if (!m_hasRows)
        {
            return Known(false);
        }
        if (m_leftData.GetSqlData()->IsNull())
        {
            return Unknown();
        }
        if (in_find(*m_leftData.GetSqlData()))
        {
            return Known(true);
        }
        return m_hasNull ? Unknown() : Known(false);
    }

    // Called when the values read are dropped.
    virtual void DropValues() {}

private:
    std::unique_ptr<DSIExtBinaryBooleanFunctor> m_functor;
    bool m_isSubqueryIndependent = false;
    bool m_isRead = false;
    bool m_hasRows = false;
    bool m_hasNull = false;
};

} // namespace SQLEngine
} // namespace Korva

#endif
