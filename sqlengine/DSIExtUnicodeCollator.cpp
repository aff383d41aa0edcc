/*
 * Compares text by the rules of a language, using an ICU collator. The constructor turns the
 * collating sequence into a locale name, opens the collator and sets how far case, accents and
 * kana count. Compare then hands both texts to that collator in the way their encoding calls for.
 * The object owns the collator from construction until its destructor closes it.
 */
#include "sqlengine/DSIExtUnicodeCollator.h"

#include "sqlengine/DSIExtCollationTypeTable.h"
#include "sqlengine/SESqlErrorException.h"

#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/unistr.h>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

// Language "en" with country "US" gives "en_US"; empty parts are left out together with their
// underscore.
std::string DSIExtUnicodeCollator::GetLocaleName(const DSI::DSICollatingSequence& in_sequence)
{
    std::string name = in_sequence.m_language;
    if (!in_sequence.m_country.empty())
    {
        name += "_" + in_sequence.m_country;
    }
    if (!in_sequence.m_variant.empty())
    {
        name += "_" + in_sequence.m_variant;
    }
    const korva_int32 type = static_cast<korva_int32>(in_sequence.m_collationType);
    // Only types 1 to 12 are looked up in the table. Outside that range no keyword is added, and
    // the locale's own collation applies.
    if ((type >= 1) && (type <= 12))
    {
        name += "@collation=";
        name += DSIExtCollationTypeTable::GetValue(in_sequence.m_collationType);
    }
    return name;
}

DSIExtUnicodeCollator::DSIExtUnicodeCollator(const DSI::DSICollatingSequence& in_sequence,
                                             Support::EncodingType in_encoding)
    : m_sequence(in_sequence), m_encoding(in_encoding), m_collator(nullptr)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = GetLocaleName(in_sequence);
    m_collator = ucol_open(locale.c_str(), &status);
    // A fallback locale is a warning and accepted.
    if (U_FAILURE(status) || (nullptr == m_collator))
    {
        // A constructor that throws does not run its destructor, so an opened collator has to be
        // closed here.
        if (nullptr != m_collator)
        {
            ucol_close(m_collator);
        }
        throw SESqlErrorException(SESqlError(SE_ERR_CANNOT_CREATE_COLLATOR),
                                  {korva_wstring(in_sequence.m_language)});
    }
    // Primary strength compares base letters, and secondary adds accents. When both case and
    // accents count, neither branch runs and the collator keeps the strength it was opened with.
    if (!in_sequence.m_isCaseSensitive)
    {
        ucol_setStrength(m_collator, in_sequence.m_isAccentSensitive ? UCOL_SECONDARY : UCOL_PRIMARY);
    }
    else if (!in_sequence.m_isAccentSensitive)
    {
        // Primary strength alone would ignore case as well as accents. The extra case level brings
        // case back, so "a" and "A" differ while "a" and "á" do not.
        ucol_setStrength(m_collator, UCOL_PRIMARY);
        ucol_setAttribute(m_collator, UCOL_CASE_LEVEL, UCOL_ON, &status);
    }
    if (in_sequence.m_isKanaSensitive)
    {
        ucol_setStrength(m_collator, UCOL_QUATERNARY);
        ucol_setAttribute(m_collator, UCOL_HIRAGANA_QUATERNARY_MODE, UCOL_ON, &status);
    }
    else
    {
        ucol_setAttribute(m_collator, UCOL_HIRAGANA_QUATERNARY_MODE, UCOL_OFF, &status);
    }
}

DSIExtUnicodeCollator::~DSIExtUnicodeCollator()
{
    ucol_close(m_collator);
}

// Both lengths are in bytes for every encoding. The result is negative, zero or positive, as the
// left text sorts before, equal to or after the right one.
korva_int32 DSIExtUnicodeCollator::Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                           korva_uint32 in_rhsLength) const
{
    switch (m_encoding)
    {
    // ICU counts in 16-bit units here, so byte lengths are halved: 10 bytes are 5 units. The text
    // is read in place as UChar, without a copy.
    case Support::ENC_UTF16_LE:
        return ucol_strcoll(m_collator, static_cast<const UChar*>(in_lhs),
                            static_cast<int32_t>(in_lhsLength / 2), static_cast<const UChar*>(in_rhs),
                            static_cast<int32_t>(in_rhsLength / 2));
    case Support::ENC_UTF16_BE:
    case Support::ENC_UTF8:
    {
        // The iterators decode while comparing, so no converted copy is built. Both setters take
        // byte lengths, which is why nothing is halved here.
        UCharIterator left;
        UCharIterator right;
        if (Support::ENC_UTF8 == m_encoding)
        {
            uiter_setUTF8(&left, static_cast<const char*>(in_lhs), static_cast<int32_t>(in_lhsLength));
            uiter_setUTF8(&right, static_cast<const char*>(in_rhs), static_cast<int32_t>(in_rhsLength));
        }
        else
        {
            uiter_setUTF16BE(&left, static_cast<const char*>(in_lhs), static_cast<int32_t>(in_lhsLength));
            uiter_setUTF16BE(&right, static_cast<const char*>(in_rhs), static_cast<int32_t>(in_rhsLength));
        }
        UErrorCode status = U_ZERO_ERROR;
        return ucol_strcollIter(m_collator, &left, &right, &status);
    }
    default:
    {
        // Other encodings go through ICU's default converter.
        const icu::UnicodeString left(static_cast<const char*>(in_lhs), static_cast<int32_t>(in_lhsLength));
        const icu::UnicodeString right(static_cast<const char*>(in_rhs), static_cast<int32_t>(in_rhsLength));
        // The lengths come from the converted strings and count UTF-16 units, which can differ
        // from the byte lengths passed in.
        return ucol_strcoll(m_collator, left.getBuffer(), left.length(), right.getBuffer(), right.length());
    }
    }
}
} // namespace SQLEngine
} // namespace Korva
