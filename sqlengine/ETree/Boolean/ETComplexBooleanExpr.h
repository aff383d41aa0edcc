// The base of every predicate that tests a value against the first column of a subquery's rows
// (IN, ALL, ANY). Each evaluation reads the left value, resets the subquery (a correlated one runs
// again for the current outer row) and walks its rows, combining the per-row answers in
// three-valued logic: a row whose comparison is unknown (a NULL) makes the whole answer unknown
// unless a decisive row settles it.
#ifndef KORVA_SQLENGINE_ETCOMPLEXBOOLEANEXPR_H
#define KORVA_SQLENGINE_ETCOMPLEXBOOLEANEXPR_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
// The answer of one comparison of two values.
enum ETTruth
{
    ET_TRUTH_FALSE,
    ET_TRUTH_TRUE,
    ET_TRUTH_UNKNOWN
};

// in_test's answer for the two values, or unknown when a side is NULL. With the
// empty-string-is-NULL setting a NULL that meets another NULL or an empty value reads as empty.
template <typename Test>
ETTruth ETPairTruth(const ETDataRequest& in_left, const ETDataRequest& in_right, bool in_isEmptyStringNull,
                    Test&& in_test)
{
    const Support::SqlData* left = in_left.GetSqlData();
    const Support::SqlData* right = in_right.GetSqlData();
    if (left->IsNull() || right->IsNull())
    {
        if (!in_isEmptyStringNull || (0 != left->GetLength()) || (0 != right->GetLength()))
        {
            return ET_TRUTH_UNKNOWN;
        }
    }
    return in_test() ? ET_TRUTH_TRUE : ET_TRUTH_FALSE;
}

class ETComplexBooleanExpr
    : public ETBinaryExprT<ETBooleanExpr, ETValueExpr, ETRelationalExpr, Support::SharedPtr<ETValueExpr>,
                           Support::AutoPtr<ETRelationalExpr>>
{
public:
    // Both requests are made for the comparison type, which is read, not kept.
    ETComplexBooleanExpr(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                         Support::AutoPtr<ETRelationalExpr> in_subquery);
    ~ETComplexBooleanExpr() override;

    // The left value, then the subquery forward only.
    void Open() override;
    void Close() override;
    void Reset() override;

    // The subquery is asked only when the left value is open.
    bool IsOpen() const override;

protected:
    // Clears both values.
    void ResetCache();

    // Reads column 0 of the subquery's current row into the right request.
    void FillRightData();

    // Walks the subquery with in_pair as the test of each row: ALL is false at the first false row,
    // ANY (and IN) true at the first true row; otherwise an unknown row makes the answer unknown,
    // else ALL is true and ANY false, as over no rows at all.
    template <typename Pair> bool Scan(bool in_isAll, Pair&& in_pair)
    {
        ResetCache();
        m_left->RetrieveData(m_leftData);
        m_right->Reset();
        bool sawUnknown = false;
        const ETMoveRequest next;
        while (m_right->Move(next))
        {
            FillRightData();
            const ETTruth row = in_pair();
            if (ET_TRUTH_UNKNOWN == row)
            {
                sawUnknown = true;
            }
            else if ((ET_TRUTH_TRUE == row) != in_isAll)
            {
                return Known(!in_isAll);
            }
        }
        return sawUnknown ? Unknown() : Known(in_isAll);
    }

    ETDataRequest m_leftData;
    ETDataRequest m_rightData;
};

} // namespace SQLEngine
} // namespace Korva

#endif
