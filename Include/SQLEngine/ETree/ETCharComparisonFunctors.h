// The comparison functors of character and binary values, over the node's two requests. Text
// (std::string for the narrow types, korva_wstring for the wide ones) follows one rule for all six
// operators and both widths: trailing spaces are ignored, any other trailing white space counts,
// and the collator orders what remains, as stored in the type's encoding. Binary values compare
// byte by byte, a shorter value that is a prefix of the longer sorting first.
#ifndef KORVA_SQLENGINE_ETCHARCOMPARISONFUNCTORS_H
#define KORVA_SQLENGINE_ETCHARCOMPARISONFUNCTORS_H

#include "SQLEngine/ETree/ETDataRequest.h"
#include "SQLEngine/ICollator.h"
#include "support/EncodingInfo.h"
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
          m_isEmptyStringNull(in_isEmptyStringNull), m_unitSize(1), m_spaceAt(0)
    {
        if constexpr (std::is_same_v<S, Support::korva_wstring>)
        {
            const Support::EncodingType encoding = in_left.GetSqlData()->GetMetadata()->GetEncoding();
            m_unitSize = static_cast<korva_uint32>(
                std::max(1, Support::EncodingInfo::GetNumBytesInCodeUnit(encoding)));
            const bool bigEndian = (Support::ENC_UTF16_BE == encoding) || (Support::ENC_UTF32_BE == encoding);
            m_spaceAt = bigEndian ? (m_unitSize - 1) : 0;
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
            return m_collator->Compare(in_leftBytes, TrimmedLength(in_leftBytes, in_leftLength),
                                       in_rightBytes, TrimmedLength(in_rightBytes, in_rightLength));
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
    // The length without the trailing space code units of the type's encoding.
    korva_uint32 TrimmedLength(const unsigned char* in_bytes, korva_uint32 in_length) const
    {
        while (in_length >= m_unitSize)
        {
            const unsigned char* unit = in_bytes + in_length - m_unitSize;
            for (korva_uint32 i = 0; i < m_unitSize; ++i)
            {
                if (unit[i] != ((i == m_spaceAt) ? 0x20 : 0x00))
                {
                    return in_length;
                }
            }
            in_length -= m_unitSize;
        }
        return in_length;
    }

    ETDataRequest* m_leftRequest;
    ETDataRequest* m_rightRequest;
    Support::SharedPtr<ICollator> m_collator;
    bool m_isEmptyStringNull;
    korva_uint32 m_unitSize;
    korva_uint32 m_spaceAt;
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
