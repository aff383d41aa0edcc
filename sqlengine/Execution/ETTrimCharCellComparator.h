// Character values in the order of a shared collator, trailing spaces ignored.
#ifndef KORVA_SQLENGINE_ETTRIMCHARCELLCOMPARATOR_H
#define KORVA_SQLENGINE_ETTRIMCHARCELLCOMPARATOR_H

#include "sqlengine/ICellComparator.h"
#include "sqlengine/ICollator.h"
#include "support/EncodingType.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETTrimCharCellComparator : public ICellComparator
{
public:
    // A null collator raises "InvalidArgument".
    ETTrimCharCellComparator(Support::SharedPtr<ICollator> in_collator, Support::EncodingType in_encoding);

    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) const override;

    // The length without trailing spaces of the encoding; the whole length when the encoding has
    // no space pattern.
    korva_uint32 GetTrimmedLength(const void* in_bytes, korva_uint32 in_length) const;

    // The collator that orders what is left (and so decides which values are equal).
    const ICollator* GetCollator() const { return m_collator.Get(); }

    // Whether a space is one byte 0x20 (the narrow encodings).
    bool HasOneByteSpace() const { return 1 == m_spaceLength; }

private:
    void SetSpaceCharacter(Support::EncodingType in_encoding);

    Support::SharedPtr<ICollator> m_collator;
    unsigned char m_space[4];
    korva_uint8 m_spaceLength;
};
} // namespace SQLEngine
} // namespace Korva

#endif
