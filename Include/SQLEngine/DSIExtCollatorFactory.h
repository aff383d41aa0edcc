// The default collator factory: a data store's hook first, else byte order.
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
    // The hook's collator when it gives one; else one ordering unsigned bytes, the shorter
    // value first on an equal prefix. No collation type is defined yet, so none asks for a
    // locale-aware order.
    Support::SharedPtr<ICollator> CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                 Support::EncodingType in_encoding) override;

protected:
    // A data store's own collator, or null; the base gives none.
    virtual ICollator* CreateCustomCollator(const DSI::DSICollatingSequence& in_sequence,
                                            Support::EncodingType in_encoding);
};
} // namespace SQLEngine
} // namespace Korva

#endif
