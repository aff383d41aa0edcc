// The default order of text: by code point. Narrow text compares byte by byte (UTF-8 byte order is
// code-point order), wide text by code unit read in its byte order, UTF-16 surrogates after the rest
// of the basic plane; the shorter string sorts first on an equal prefix.
#ifndef KORVA_SQLENGINE_DSIEXTCOLLATOR_H
#define KORVA_SQLENGINE_DSIEXTCOLLATOR_H

#include "sqlengine/ICollator.h"
#include "support/EncodingType.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtCollator : public Support::UnsafeSharedObjectT<ICollator>
{
public:
    // Text of in_encoding; a narrow encoding (the default) compares bytes.
    explicit DSIExtCollator(Support::EncodingType in_encoding = Support::ENC_UTF8);

    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) const override;

    // Whether values compare as bytes (a narrow encoding): the first differing byte decides,
    // unsigned, and a proper prefix sorts first.
    bool IsByteOrder() const
    {
        return (Support::ENC_UTF16_LE != m_encoding) && (Support::ENC_UTF16_BE != m_encoding) &&
               (Support::ENC_UTF32_LE != m_encoding) && (Support::ENC_UTF32_BE != m_encoding);
    }

private:
    Support::EncodingType m_encoding;
};
} // namespace SQLEngine
} // namespace Korva

#endif
