// The typed comparison functors: each points at the values inside the node's two requests, taken
// once when the node is built (a fixed-size value never moves), and compares them in place. Integers
// compare by their own order, the typed-data classes through their operators, and floating-point
// values as plain IEEE comparisons, so <> is the negation of = for every non-NULL pair.
#ifndef KORVA_SQLENGINE_ETCOMPARISONFUNCTORS_H
#define KORVA_SQLENGINE_ETCOMPARISONFUNCTORS_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
template <typename T> class ETComparisonFunctorBaseT
{
public:
    typedef T ValueType;

    ETComparisonFunctorBaseT(ETDataRequest& in_left, ETDataRequest& in_right)
        : m_leftRequest(&in_left), m_rightRequest(&in_right),
          m_leftValue(static_cast<const T*>(in_left.GetSqlData()->GetBuffer())),
          m_rightValue(static_cast<const T*>(in_right.GetSqlData()->GetBuffer()))
    {
    }

protected:
    ETDataRequest* m_leftRequest;
    ETDataRequest* m_rightRequest;
    const T* m_leftValue;
    const T* m_rightValue;
};

// Only == and < (and <=) are asked of T, which every typed-data class has.
template <typename T> class ETEQFunctorT : public ETComparisonFunctorBaseT<T>
{
public:
    using ETComparisonFunctorBaseT<T>::ETComparisonFunctorBaseT;
    bool operator()() const { return *this->m_leftValue == *this->m_rightValue; }
};

template <typename T> class ETNEFunctorT : public ETComparisonFunctorBaseT<T>
{
public:
    using ETComparisonFunctorBaseT<T>::ETComparisonFunctorBaseT;
    bool operator()() const { return !(*this->m_leftValue == *this->m_rightValue); }
};

template <typename T> class ETGTFunctorT : public ETComparisonFunctorBaseT<T>
{
public:
    using ETComparisonFunctorBaseT<T>::ETComparisonFunctorBaseT;
    bool operator()() const { return *this->m_rightValue < *this->m_leftValue; }
};

template <typename T> class ETGEFunctorT : public ETComparisonFunctorBaseT<T>
{
public:
    using ETComparisonFunctorBaseT<T>::ETComparisonFunctorBaseT;
    bool operator()() const { return *this->m_rightValue <= *this->m_leftValue; }
};

template <typename T> class ETLTFunctorT : public ETComparisonFunctorBaseT<T>
{
public:
    using ETComparisonFunctorBaseT<T>::ETComparisonFunctorBaseT;
    bool operator()() const { return *this->m_leftValue < *this->m_rightValue; }
};

template <typename T> class ETLEFunctorT : public ETComparisonFunctorBaseT<T>
{
public:
    using ETComparisonFunctorBaseT<T>::ETComparisonFunctorBaseT;
    bool operator()() const { return *this->m_leftValue <= *this->m_rightValue; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
