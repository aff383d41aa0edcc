// MAX and MIN. Over fixed-size values of type T (numbers, exact decimals, dates, times, timestamps
// and intervals) the stored value survives only a strict comparison, so of equal values the later
// wins; NaN is the greatest of them. Over character values the order is a collator's over the
// values without trailing spaces and over binary values it is byte order (a proper prefix first);
// there the first of equal values stays. DISTINCT changes nothing.
#ifndef KORVA_SQLENGINE_ETEXTREMEAGGRFN_H
#define KORVA_SQLENGINE_ETEXTREMEAGGRFN_H

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/DSIExtParameterValue.h"
#include "sqlengine/ETValueOrder.h"
#include "sqlengine/ETree/ETTrailingSpaces.h"
#include "sqlengine/ETree/Value/ETAggregateFn.h"
#include "sqlengine/ICollator.h"
#include "support/SharedPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
// Keeps the stored value when it is strictly greater (MAX) or less (MIN) than the new one.
struct ETMaxKeepsStored
{
    template <typename T> static bool Keeps(const T& in_stored, const T& in_new)
    {
        return ETCompareValues(in_stored, in_new) > 0;
    }
    static constexpr SEAggrFunctionID ID = SE_FUNCT_MAX;
    static constexpr const char* NAME = "ETMaxAggrFn";
};

struct ETMinKeepsStored
{
    template <typename T> static bool Keeps(const T& in_stored, const T& in_new)
    {
        return ETCompareValues(in_stored, in_new) < 0;
    }
    static constexpr SEAggrFunctionID ID = SE_FUNCT_MIN;
    static constexpr const char* NAME = "ETMinAggrFn";
};

template <typename T, typename Order> class ETExtremeAggrFnT : public ETAggregateFn
{
public:
    ETExtremeAggrFnT(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata)
        : ETAggregateFn(in_argument, in_argMetadata, Order::ID, SE_SET_QUANTIFIER_ALL), m_extreme(),
          m_argData(static_cast<const T*>(GetArgBuffer())), m_hasValue(false)
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring(Order::NAME); }

    void Reset() override
    {
        m_extreme = T();
        m_hasValue = false;
    }

    void Update() override
    {
        if (!PullArgument())
        {
            return;
        }
        if (!m_hasValue || !Order::Keeps(m_extreme, *m_argData))
        {
            m_extreme = *m_argData;
            m_hasValue = true;
        }
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        Support::SqlData* cell = io_request.GetSqlData();
        // The kept value is written as a T: a cell of another type (a column typed before the
        // markers under it took their bound types) is refused, never overrun.
        if (DSIExtParameterValue::ValueKindOf(cell->GetMetadata()->GetTDWType()) !=
            DSIExtParameterValue::ValueKindOf(m_argMetadata->GetTDWType()))
        {
            PSThrow::InvalidOperation("RetrieveData", "ETree/ETExtremeAggrFn", __LINE__);
        }
        if (m_hasValue)
        {
            *static_cast<T*>(cell->GetBuffer()) = m_extreme;
        }
        else
        {
            cell->SetNull(true);
        }
        return false;
    }

    korva_uint32 GetStateSize() const override { return GetETFoldStateSize<T, bool>(); }
    void SaveState(void* out_state) const override { SaveETFoldState(out_state, m_extreme, m_hasValue); }
    void LoadState(const void* in_state) override { LoadETFoldState(in_state, m_extreme, m_hasValue); }

private:
    T m_extreme;
    const T* m_argData;
    bool m_hasValue;
};

template <typename T> using ETMaxAggrFn = ETExtremeAggrFnT<T, ETMaxKeepsStored>;
template <typename T> using ETMinAggrFn = ETExtremeAggrFnT<T, ETMinKeepsStored>;

// The candidate replaces the stored character value when it collates strictly after (MAX) or
// before (MIN) it, trailing spaces left out as = leaves them out.
template <bool IS_MAX> class ETExtremeCharFunctorT
{
public:
    void SetCollator(Support::SharedPtr<ICollator> in_collator) { m_collator = in_collator; }
    void SetType(const Support::SqlTypeMetadata* in_metadata)
    {
        if (in_metadata->IsWideCharacterType())
        {
            m_spaces.SetWideEncoding(in_metadata->GetEncoding());
        }
    }
    bool operator()(const unsigned char* in_stored, korva_uint32 in_length,
                    Support::SqlData* in_candidate) const
    {
        const void* candidate = in_candidate->GetBuffer();
        const korva_int32 order =
            m_collator->Compare(candidate, m_spaces.TrimmedLength(candidate, in_candidate->GetLength()),
                                in_stored, m_spaces.TrimmedLength(in_stored, in_length));
        return IS_MAX ? (0 < order) : (0 > order);
    }
    static constexpr SEAggrFunctionID ID = IS_MAX ? SE_FUNCT_MAX : SE_FUNCT_MIN;

private:
    Support::SharedPtr<ICollator> m_collator;
    ETTrailingSpaces m_spaces;
};

typedef ETExtremeCharFunctorT<true> ETMaxCharFunctor;
typedef ETExtremeCharFunctorT<false> ETMinCharFunctor;

// Byte order for binary values: the first differing byte decides, unsigned; a proper prefix first.
inline int CompareETAggrBytes(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                              korva_uint32 in_rhsLength)
{
    const korva_uint32 common = std::min(in_lhsLength, in_rhsLength);
    const int rc = (0 == common) ? 0 : std::memcmp(in_lhs, in_rhs, common);
    if (0 != rc)
    {
        return rc;
    }
    return (in_lhsLength < in_rhsLength) ? -1 : ((in_lhsLength > in_rhsLength) ? 1 : 0);
}

class ETMaxBinaryFunctor
{
public:
    void SetCollator(Support::SharedPtr<ICollator>) {}
    void SetType(const Support::SqlTypeMetadata*) {}
    bool operator()(const unsigned char* in_stored, korva_uint32 in_length,
                    Support::SqlData* in_candidate) const
    {
        return 0 <
               CompareETAggrBytes(in_candidate->GetBuffer(), in_candidate->GetLength(), in_stored, in_length);
    }
    static constexpr SEAggrFunctionID ID = SE_FUNCT_MAX;
};

class ETMinBinaryFunctor
{
public:
    void SetCollator(Support::SharedPtr<ICollator>) {}
    void SetType(const Support::SqlTypeMetadata*) {}
    bool operator()(const unsigned char* in_stored, korva_uint32 in_length,
                    Support::SqlData* in_candidate) const
    {
        return 0 >
               CompareETAggrBytes(in_candidate->GetBuffer(), in_candidate->GetLength(), in_stored, in_length);
    }
    static constexpr SEAggrFunctionID ID = SE_FUNCT_MIN;
};

// MAX and MIN over variable-length values (long ones too) kept whole in a buffer of the node's own.
template <typename F> class ETExtremeCharAggrFn : public ETAggregateFn
{
public:
    // The collator (null for binary values) orders the values.
    ETExtremeCharAggrFn(Support::SharedPtr<ETValueExpr> in_argument, Support::SqlTypeMetadata* in_argMetadata,
                        Support::SharedPtr<ICollator> in_collator)
        : ETAggregateFn(in_argument, in_argMetadata, F::ID, SE_SET_QUANTIFIER_ALL), m_length(-1),
          m_collator(in_collator)
    {
        // A long value is compared whole; its buffer grows with the values met.
        const bool isLong = in_argMetadata->IsLOBType();
        if (isLong)
        {
            m_argRequest.SetMaxSize(-1);
        }
        m_buffer.resize(
            (isLong || (0 == in_argMetadata->GetOctetLength())) ? 256 : in_argMetadata->GetOctetLength());
        m_functor.SetCollator(m_collator);
        m_functor.SetType(in_argMetadata);
    }

    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring("ETExtremeCharAggrFn");
    }

    void Reset() override { m_length = -1; }

    void Update() override
    {
        if (!PullArgument())
        {
            return;
        }
        Support::SqlData* data = m_argRequest.GetSqlData();
        if ((-1 != m_length) && !m_functor(m_buffer.data(), static_cast<korva_uint32>(m_length), data))
        {
            return;
        }
        const korva_uint32 length = data->GetLength();
        if (m_buffer.size() < length)
        {
            m_buffer.resize(2 * static_cast<size_t>(length));
        }
        if (0 != length)
        {
            std::memcpy(m_buffer.data(), data->GetBuffer(), length);
        }
        m_length = static_cast<korva_int32>(length);
    }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        Support::SqlData* data = io_request.GetSqlData();
        if (-1 == m_length)
        {
            data->SetNull(true);
            return false;
        }
        return io_request.WritePiece(m_buffer.data(), static_cast<korva_uint32>(m_length));
    }

private:
    korva_int32 m_length;
    std::vector<unsigned char> m_buffer;
    Support::SharedPtr<ICollator> m_collator;
    F m_functor;
};
} // namespace SQLEngine
} // namespace Korva

#endif
