// Negation of one value type. Integers are checked: the most negative value has no negation of
// its width and raises "NumericValOutOfRange". Floating values flip their sign bit; exact decimals,
// dates, timestamps and intervals use their class's negation (a date's year changes sign and must
// stay valid).
#ifndef KORVA_SQLENGINE_ETNEGATEFUNCTORT_H
#define KORVA_SQLENGINE_ETNEGATEFUNCTORT_H

#include "sqlengine/ETree/ETArithmeticFunctorBaseT.h"

namespace Korva
{
namespace SQLEngine
{
template <typename T> class ETNegateFunctorT
{
public:
    explicit ETNegateFunctorT(ETDataRequest& in_request)
        : m_request(&in_request), m_value(static_cast<T*>(in_request.GetSqlData()->GetBuffer()))
    {
    }

    // The node has already answered a NULL operand.
    bool operator()(ETDataRequest& io_out)
    {
        T* out = static_cast<T*>(io_out.GetSqlData()->GetBuffer());
        if constexpr (ET_IS_INTEGER<T>)
        {
            *out = ETCheckedSubtract<T>(0, *m_value);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            *out = -*m_value;
        }
        else
        {
            // Negated in a copy: a refused date leaves the request to fill untouched.
            T negated(*m_value);
            -negated;
            *out = negated;
        }
        return false;
    }

private:
    ETDataRequest* m_request;
    T* m_value;
};

} // namespace SQLEngine
} // namespace Korva

#endif
