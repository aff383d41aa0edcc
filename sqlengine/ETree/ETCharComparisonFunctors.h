// The comparison functors of character and binary values, over the node's two requests. Text
// (std::string for the narrow types, korva_wstring for the wide ones) follows one rule for all six
// operators and both widths: trailing spaces are ignored, any other trailing white space counts,
// and the collator orders what remains, as stored in the type's encoding. Binary values compare
// byte by byte, a shorter value that is a prefix of the longer sorting first.
#ifndef KORVA_SQLENGINE_ETCHARCOMPARISONFUNCTORS_H
#define KORVA_SQLENGINE_ETCHARCOMPARISONFUNCTORS_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETTrailingSpaces.h"
#include "sqlengine/ICollator.h"
#include "support/SharedPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
// Stands for binary values among the string types of the character functors.
struct ETBinaryBytes
{
};

template <typename S> class ETCharFunctorBaseT
{
public:
    typedef S StringType;

    ETCharFunctorBaseT(ETDataRequest& in_left, ETDataRequest& in_right,
                       Support::SharedPtr<ICollator> in_collator, bool in_isEmptyStringNull)
        : m_leftRequest(&in_left), m_rightRequest(&in_right), m_collator(in_collator),
          m_isEmptyStringNull(in_isEmptyStringNull)
    {
        if constexpr (std::is_same_v<S, Support::korva_wstring>)
        {
            m_spaces.SetWideEncoding(in_left.GetSqlData()->GetMetadata()->GetEncoding());
        }
    }

    // Negative, 0 or positive as the left bytes sort before, with or after the right ones, by the
    // operators' rule; for values kept apart from the requests.
    korva_int32 OrderOf(const unsigned char* in_leftBytes, korva_uint32 in_leftLength,
                        const unsigned char* in_rightBytes, korva_uint32 in_rightLength) const
    {
        if constexpr (std::is_same_v<S, ETBinaryBytes>)
        {
            const korva_uint32 common = std::min(in_leftLength, in_rightLength);
            const int order = (0 == common) ? 0 : std::memcmp(in_leftBytes, in_rightBytes, common);
            if (0 != order)
            {
                return order;
            }
            return (in_leftLength < in_rightLength) ? -1 : ((in_leftLength > in_rightLength) ? 1 : 0);
        }
        else
        {
            if (m_isEmptyStringNull && (0 == in_leftLength) && (0 == in_rightLength))
            {
                return 0;
            }
            return m_collator->Compare(in_leftBytes, m_spaces.TrimmedLength(in_leftBytes, in_leftLength),
                                       in_rightBytes, m_spaces.TrimmedLength(in_rightBytes, in_rightLength));
        }
    }

protected:
    // Negative, 0 or positive as the left value sorts before, with or after the right one.
    korva_int32 Order() const
    {
        Support::SqlData* left = m_leftRequest->GetSqlData();
        Support::SqlData* right = m_rightRequest->GetSqlData();
        return OrderOf(static_cast<const unsigned char*>(left->GetBuffer()), left->GetLength(),
                       static_cast<const unsigned char*>(right->GetBuffer()), right->GetLength());
    }

private:
    ETDataRequest* m_leftRequest;
    ETDataRequest* m_rightRequest;
    Support::SharedPtr<ICollator> m_collator;
    bool m_isEmptyStringNull;
    ETTrailingSpaces m_spaces;
};

template <typename S> class ETEQCharFunctorT : public ETCharFunctorBaseT<S>
{
public:
    using ETCharFunctorBaseT<S>::ETCharFunctorBaseT;
    bool operator()() const { return 0 == this->Order(); }
};

template <typename S> class ETNECharFunctorT : public ETCharFunctorBaseT<S>
{
public:
    using ETCharFunctorBaseT<S>::ETCharFunctorBaseT;
    bool operator()() const { return 0 != this->Order(); }
};

template <typename S> class ETGTCharFunctorT : public ETCharFunctorBaseT<S>
{
public:
    using ETCharFunctorBaseT<S>::ETCharFunctorBaseT;
    bool operator()() const { return this->Order() > 0; }
};

template <typename S> class ETGECharFunctorT : public ETCharFunctorBaseT<S>
{
public:
    using ETCharFunctorBaseT<S>::ETCharFunctorBaseT;
    bool operator()() const { return this->Order() >= 0; }
};

template <typename S> class ETLTCharFunctorT : public ETCharFunctorBaseT<S>
{
public:
    using ETCharFunctorBaseT<S>::ETCharFunctorBaseT;
    bool operator()() const { return this->Order() < 0; }
};

template <typename S> class ETLECharFunctorT : public ETCharFunctorBaseT<S>
{
public:
    using ETCharFunctorBaseT<S>::ETCharFunctorBaseT;
    bool operator()() const { return this->Order() <= 0; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
