// Makes the collators of character comparisons.
#ifndef KORVA_SQLENGINE_ICOLLATORFACTORY_H
#define KORVA_SQLENGINE_ICOLLATORFACTORY_H

#include "SQLEngine/ICollator.h"
#include "support/EncodingType.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace DSI
{
class DSICollatingSequence;
}
namespace SQLEngine
{
class ICollatorFactory
{
public:
    virtual ~ICollatorFactory() {}

    // A shared collator for strings of the encoding under the collating sequence.
    virtual Support::SharedPtr<ICollator> CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                         Support::EncodingType in_encoding) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
