// What an indexed join seeks with: the probing side's key expressions, read at each outer row
// into one index key refilled in place, and the kind of seek.
#ifndef KORVA_SQLENGINE_ETINDEXPROBE_H
#define KORVA_SQLENGINE_ETINDEXPROBE_H

#include "SQLEngine/DSIExtSeekType.h"
#include "sqlengine/ETree/ETDataRequest.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class DSIExtIndexKey;
class ETIndexedResult;
class ETValueExpr;

class ETIndexProbe
{
public:
    // The expressions are nodes of the join condition, which owns them; one type each. Lists of
    // different lengths raise "InvalidArgument".
    ETIndexProbe(const std::vector<ETValueExpr*>& in_keys,
                 const std::vector<Support::SqlTypeMetadata*>& in_types, DSIExtSeekType in_seekType);
    ~ETIndexProbe();

    // Builds the key from the probing side's current row (a long value gives at most its first
    // 256 bytes; NULL gives an empty segment) and seeks the indexed side with it.
    bool Seek(ETIndexedResult* in_indexed);

    ETIndexProbe(const ETIndexProbe&) = delete;
    ETIndexProbe& operator=(const ETIndexProbe&) = delete;

private:
    std::vector<ETDataRequest> m_requests;
    std::vector<ETValueExpr*> m_keys;
    std::unique_ptr<DSIExtIndexKey> m_currentKey;
    // The size of each segment's byte array, which grows to the longest value met.
    std::vector<korva_uint32> m_capacities;
    DSIExtSeekType m_seekType;
};
} // namespace SQLEngine
} // namespace Korva

#endif
