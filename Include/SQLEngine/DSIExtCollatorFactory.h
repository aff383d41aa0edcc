// The default collator factory: a data store's hook first, then a locale-aware collator when the
// collating sequence asks for one, else byte order.
#ifndef KORVA_SQLENGINE_DSIEXTCOLLATORFACTORY_H
#define KORVA_SQLENGINE_DSIEXTCOLLATORFACTORY_H

#include "SQLEngine/ICollatorFactory.h"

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

    Support::SharedPtr<ICollator> CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                 Support::EncodingType in_encoding) override;

    // A data store's own collator; empty by default.
    virtual Support::SharedPtr<ICollator> CreateCustomCollator(const DSI::DSICollatingSequence& in_sequence,
                                                               Support::EncodingType in_encoding);

    // -1 by default.
    virtual DSIExtCollationId GetDefaultCustomCollation(korva_int16 in_value);

    // -1 by default.
    virtual DSIExtCollationId GetCustomCollationByName(const Support::korva_wstring& in_name);
};
} // namespace SQLEngine
} // namespace Korva

#endif
