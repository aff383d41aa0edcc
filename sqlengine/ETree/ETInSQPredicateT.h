// value IN (subquery) over the engine's own equality functors: ETInSQPredicateT for fixed-size
// values, ETCharInSQPredicateT for character (and binary) values with a collator. Over an
// independent subquery each keeps the values sorted by the order its functors compare in (the type's
// own, the collator's), so that equal to the functor is equivalent in the order.
#ifndef KORVA_SQLENGINE_ETINSQPREDICATET_H
#define KORVA_SQLENGINE_ETINSQPREDICATET_H

#include "sqlengine/ETree/Boolean/ETInSQPredicate.h"
#include "sqlengine/ETree/ETCharComparisonFunctors.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
template <typename F> class ETInSQPredicateT : public ETInSQPredicate
{
public:
    ETInSQPredicateT(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                     Support::AutoPtr<ETRelationalExpr> in_subquery)
        : ETInSQPredicate(in_type, in_left, in_subquery, nullptr), m_functor(m_leftData, m_rightData)
    {
    }

    bool Evaluate() override
    {
        if (!IsSearched())
        {
            return Scan(false, [this]() { return ETPairTruth(m_leftData, m_rightData, false, m_functor); });
        }
        if (!IsRead())
        {
            ReadSorted();
        }
        return Search(
            [this](Support::SqlData& in_value)
            {
                const T& value = *static_cast<const T*>(in_value.GetBuffer());
                auto found = std::lower_bound(m_values.begin(), m_values.end(), value);
                return (m_values.end() != found) && (*found == value);
            });
    }

protected:
    void DropValues() override { std::vector<T>().swap(m_values); }

private:
    typedef typename F::ValueType T;

    // A floating-point NaN equals nothing and has no place in the order, so it is not kept.
    void ReadSorted()
    {
        m_values.clear();
        ReadValues(
            [this](Support::SqlData& in_value)
            {
                const T& value = *static_cast<const T*>(in_value.GetBuffer());
                if constexpr (std::is_floating_point_v<T>)
                {
                    if (value != value)
                    {
                        return;
                    }
                }
                m_values.push_back(value);
            });
        std::sort(m_values.begin(), m_values.end());
    }

    F m_functor;
    std::vector<T> m_values;
};

template <typename F> class ETCharInSQPredicateT : public ETInSQPredicate
{
public:
    ETCharInSQPredicateT(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                         Support::AutoPtr<ETRelationalExpr> in_subquery,
                         Support::SharedPtr<ICollator> in_collator, bool in_isEmptyStringNull)
        : ETInSQPredicate(in_type, in_left, in_subquery, nullptr),
          m_functor(m_leftData, m_rightData, in_collator, in_isEmptyStringNull),
          m_isEmptyStringNull(in_isEmptyStringNull)
    {
    }

    bool Evaluate() override
    {
        // With empty text read as NULL, a NULL meets an empty value as equal: the walk keeps that rule.
        if (!IsSearched() || m_isEmptyStringNull)
        {
            return Scan(false, [this]()
                        { return ETPairTruth(m_leftData, m_rightData, m_isEmptyStringNull, m_functor); });
        }
        if (!IsRead())
        {
            ReadSorted();
        }
        return Search(
            [this](Support::SqlData& in_value)
            {
                const unsigned char* bytes = static_cast<const unsigned char*>(in_value.GetBuffer());
                const korva_uint32 length = in_value.GetLength();
                auto found = std::lower_bound(m_values.begin(), m_values.end(), 0,
                                              [&](const std::string& in_kept, int)
                                              { return Order(in_kept, bytes, length) < 0; });
                return (m_values.end() != found) && (0 == Order(*found, bytes, length));
            });
    }

protected:
    void DropValues() override { std::vector<std::string>().swap(m_values); }

private:
    korva_int32 Order(const std::string& in_kept, const unsigned char* in_bytes, korva_uint32 in_length) const
    {
        return m_functor.OrderOf(reinterpret_cast<const unsigned char*>(in_kept.data()),
                                 static_cast<korva_uint32>(in_kept.size()), in_bytes, in_length);
    }

    void ReadSorted()
    {
        m_values.clear();
        ReadValues(
            [this](Support::SqlData& in_value)
            { m_values.emplace_back(static_cast<const char*>(in_value.GetBuffer()), in_value.GetLength()); });
        std::sort(m_values.begin(), m_values.end(),
                  [this](const std::string& in_left, const std::string& in_right)
                  {
                      return Order(in_left, reinterpret_cast<const unsigned char*>(in_right.data()),
                                   static_cast<korva_uint32>(in_right.size())) < 0;
                  });
    }

    F m_functor;
    bool m_isEmptyStringNull;
    std::vector<std::string> m_values;
};

} // namespace SQLEngine
} // namespace Korva

#endif
