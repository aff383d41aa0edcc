/*
 * Resolves collation ids and supplies collators, asking an overridable hook before falling back to
 * a built-in answer. CreateCollator looks in m_collators under a text key and calls MakeCollator
 * only on a miss, so the hook's collators are cached along with the built-in ones. The hooks here
 * decline everything: -1 for an id, an empty pointer for a collator.
 */
#include "sqlengine/DSIExtCollatorFactory.h"

#include "dsi/Data/DSICollatingSequence.h"
#include "sqlengine/DSIExtCollator.h"
#include "sqlengine/DSIExtUnicodeCollator.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

DSIExtCollationId DSIExtCollatorFactory::GetDefaultCollation(korva_int16 in_value)
{
    const DSIExtCollationId custom = GetDefaultCustomCollation(in_value);
    // -1 is reserved for "unknown", so a hook cannot use it as a real collation id.
    return (-1 == custom) ? 0 : custom;
}

DSIExtCollationId DSIExtCollatorFactory::GetCollationByName(const korva_wstring& in_name)
{
    const DSIExtCollationId custom = GetCustomCollationByName(in_name);
    if (-1 != custom)
    {
        return custom;
    }
    if (in_name.IsEqual(korva_wstring("BINARY"), false))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_COLLATION_NAME), {in_name});
    }
    return 0;
}

namespace
{
// One text per distinct (sequence, encoding); the language texts are length-prefixed so that no
// two different sequences meet on one key.
std::string CollatorCacheKey(const DSI::DSICollatingSequence& in_sequence, EncodingType in_encoding)
{
    std::string key;
    // With the lengths, "ab" and "c" give "2:ab;1:c;" while "a" and "bc" give "1:a;2:bc;"; plain
    // joining would make both "abc".
    for (const std::string* text : {&in_sequence.m_language, &in_sequence.m_country, &in_sequence.m_variant})
    {
        key += std::to_string(text->size()) + ":" + *text + ";";
    }
    // A field added to the sequence that affects ordering has to be added here too, or two
    // different orders would share one collator.
    key += std::to_string(in_sequence.m_selector) + ";" +
           std::to_string(static_cast<int>(in_sequence.m_collationType)) + ";" +
           (in_sequence.m_isCaseSensitive ? "c" : "-") + (in_sequence.m_isAccentSensitive ? "a" : "-") +
           (in_sequence.m_isKanaSensitive ? "k" : "-") + ";" + std::to_string(static_cast<int>(in_encoding));
    return key;
}
} // namespace

SharedPtr<ICollator> DSIExtCollatorFactory::CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                           EncodingType in_encoding)
{
    const std::string key = CollatorCacheKey(in_sequence, in_encoding);
    std::map<std::string, SharedPtr<ICollator>>::iterator found = m_collators.find(key);
    if (m_collators.end() != found)
    {
        return found->second;
    }
    SharedPtr<ICollator> made = MakeCollator(in_sequence, in_encoding);
    if (!made.IsNull())
    {
        // Once stored, the hook is not asked again for this key, so its answer should depend on
        // nothing but the sequence and encoding.
        m_collators[key] = made;
    }
    return made;
}

SharedPtr<ICollator> DSIExtCollatorFactory::MakeCollator(const DSI::DSICollatingSequence& in_sequence,
                                                         EncodingType in_encoding)
{
    SharedPtr<ICollator> custom = CreateCustomCollator(in_sequence, in_encoding);
    if (!custom.IsNull())
    {
        return custom;
    }
    // A zero selector means no locale-aware order was requested; the language fields are then not
    // consulted.
    if (0 != in_sequence.m_selector)
    {
        return SharedPtr<ICollator>(new DSIExtUnicodeCollator(in_sequence, in_encoding));
    }
    return SharedPtr<ICollator>(new DSIExtCollator(in_encoding));
}

SharedPtr<ICollator> DSIExtCollatorFactory::CreateCustomCollator(const DSI::DSICollatingSequence&,
                                                                 EncodingType)
{
    return SharedPtr<ICollator>();
}

DSIExtCollationId DSIExtCollatorFactory::GetDefaultCustomCollation(korva_int16)
{
    return -1;
}

DSIExtCollationId DSIExtCollatorFactory::GetCustomCollationByName(const korva_wstring&)
{
    return -1;
}
} // namespace SQLEngine
} // namespace Korva
