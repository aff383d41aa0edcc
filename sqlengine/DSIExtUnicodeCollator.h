// Locale-aware order through an ICU collator opened for the collating sequence's locale and
// collation type, with its case, accent and kana sensitivity.
#ifndef KORVA_SQLENGINE_DSIEXTUNICODECOLLATOR_H
#define KORVA_SQLENGINE_DSIEXTUNICODECOLLATOR_H

#include "dsi/Data/DSICollatingSequence.h"
#include "sqlengine/ICollator.h"
#include "support/EncodingType.h"
#include "support/SharedPtr.h"

#include <string>

struct UCollator;

namespace Korva
{
namespace SQLEngine
{
class DSIExtUnicodeCollator : public Support::UnsafeSharedObjectT<ICollator>
{
public:
    // A locale ICU cannot open is "CannotCreateCollator" with the language.
    DSIExtUnicodeCollator(const DSI::DSICollatingSequence& in_sequence, Support::EncodingType in_encoding);

    ~DSIExtUnicodeCollator() override;

    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) const override;

    // The ICU locale name of a collating sequence.
    static std::string GetLocaleName(const DSI::DSICollatingSequence& in_sequence);

private:
    DSIExtUnicodeCollator(const DSIExtUnicodeCollator&) = delete;
    DSIExtUnicodeCollator& operator=(const DSIExtUnicodeCollator&) = delete;

    DSI::DSICollatingSequence m_sequence;
    Support::EncodingType m_encoding;
    UCollator* m_collator;
};
} // namespace SQLEngine
} // namespace Korva

#endif
