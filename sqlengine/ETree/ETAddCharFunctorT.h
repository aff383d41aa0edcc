// "+" on character values: the left value's bytes, less one zero code unit at its end (one byte
// for narrow text, one code unit of the left value's encoding for wide text), then the right
// value's bytes, joined as stored without conversion; the result is sound text when both operands
// and the result share one encoding. The arithmetic node owns both operand requests and fills them
// before each call; the functor keeps nothing between calls.
#ifndef KORVA_SQLENGINE_ETADDCHARFUNCTORT_H
#define KORVA_SQLENGINE_ETADDCHARFUNCTORT_H

#include "sqlengine/ETree/Value/ScalarFn/ETStringUnits.h"

namespace Korva
{
namespace SQLEngine
{
template <bool WIDE> class ETAddCharFunctorT
{
public:
    ETAddCharFunctorT(ETDataRequest& in_left, ETDataRequest& in_right) : m_left(in_left), m_right(in_right) {}

    // Joins the two values now held into io_out (the piece it asks for; true while more remains),
    // or marks it NULL when either is NULL.
    bool operator()(ETDataRequest& io_out) { return ETJoinForPlus(m_left, m_right, io_out, WIDE); }

private:
    ETDataRequest& m_left;
    ETDataRequest& m_right;
};

// Narrow (CHAR, VARCHAR, LONGVARCHAR) and wide (WCHAR, WVARCHAR, WLONGVARCHAR) character values.
typedef ETAddCharFunctorT<false> ETAddCharFunctor;
typedef ETAddCharFunctorT<true> ETAddWCharFunctor;

} // namespace SQLEngine
} // namespace Korva

#endif
