// Makes the collators of character comparisons and names the collations.
#ifndef KORVA_SQLENGINE_ICOLLATORFACTORY_H
#define KORVA_SQLENGINE_ICOLLATORFACTORY_H

#include "sqlengine/ICollator.h"
#include "support/EncodingType.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class DSICollatingSequence;
}
namespace SQLEngine
{
// 0 is the default collation; -1 means "not known".
typedef korva_int32 DSIExtCollationId;

class ICollatorFactory
{
public:
    virtual ~ICollatorFactory() {}

    virtual DSIExtCollationId GetDefaultCollation(korva_int16 in_value) = 0;

    virtual DSIExtCollationId GetCollationByName(const Support::korva_wstring& in_name) = 0;

    // A shared collator for strings of the encoding under the collating sequence.
    virtual Support::SharedPtr<ICollator> CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                         Support::EncodingType in_encoding) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
