// The default collator factory: a data store's hook first, then a locale-aware collator when the
// collating sequence asks for one, else byte order. Each (collating sequence, encoding) gets one
// collator, made on first request and shared by every comparison that asks again; the factory
// belongs to one data engine, used by one thread at a time, like the collators' reference counts.
#ifndef KORVA_SQLENGINE_DSIEXTCOLLATORFACTORY_H
#define KORVA_SQLENGINE_DSIEXTCOLLATORFACTORY_H

#include "sqlengine/ICollatorFactory.h"

#include <map>
#include <string>

namespace Korva
{
namespace SQLEngine
{
class DSIExtCollatorFactory : public ICollatorFactory
{
public:
    // The hook's answer, or 0 when the hook does not know the value.
    DSIExtCollationId GetDefaultCollation(korva_int16 in_value) override;

    // The hook's answer; else "BINARY" (any case) is refused and every other name is the default.
    DSIExtCollationId GetCollationByName(const Support::korva_wstring& in_name) override;

    // The shared collator of the sequence and encoding, made on first request.
    Support::SharedPtr<ICollator> CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                 Support::EncodingType in_encoding) override;

    // A data store's own collator; empty by default.
    virtual Support::SharedPtr<ICollator> CreateCustomCollator(const DSI::DSICollatingSequence& in_sequence,
                                                               Support::EncodingType in_encoding);

    // -1 by default.
    virtual DSIExtCollationId GetDefaultCustomCollation(korva_int16 in_value);

    // -1 by default.
    virtual DSIExtCollationId GetCustomCollationByName(const Support::korva_wstring& in_name);

private:
    // The data store's collator, else the engine's own, for the sequence and encoding.
    Support::SharedPtr<ICollator> MakeCollator(const DSI::DSICollatingSequence& in_sequence,
                                               Support::EncodingType in_encoding);

    // Keyed by every field of the sequence and the encoding.
    std::map<std::string, Support::SharedPtr<ICollator>> m_collators;
};
} // namespace SQLEngine
} // namespace Korva

#endif
