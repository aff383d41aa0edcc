/*
 * Looks up rows in an indexed result by key values computed afresh at each Seek. One request per
 * column receives the value and one reusable key carries its bytes, so memory is allocated only
 * when a value outgrows its segment. m_capacities records how much each segment really holds and
 * must change together with its pointer. The key expressions are read at every probe, so they must
 * stay alive as long as probes are made.
 */
#include "sqlengine/ETree/Relational/ETIndexProbe.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/RowStore/TemporaryTable.h"
#include "sqlengine/DSIExtIndexKey.h"
#include "sqlengine/ETree/Relational/ETIndexedResult.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETIndexProbe::ETIndexProbe(const std::vector<ETValueExpr*>& in_keys,
                           const std::vector<Support::SqlTypeMetadata*>& in_types, DSIExtSeekType in_seekType)
    : m_requests(in_types.size()), m_keys(in_keys), m_capacities(in_types.size(), 0), m_seekType(in_seekType)
{
    if (in_keys.size() != in_types.size())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETIndexProbe", __LINE__);
    }
    for (size_t i = 0; i < in_types.size(); ++i)
    {
        m_requests[i].CreateSqlData(in_types[i], true);
        m_requests[i].SetMaxSize(in_types[i]->IsLOBType()
                                     ? static_cast<korva_int32>(DSI::TemporaryTable::GetMaxCachedLOBSize())
                                     : -1);
    }
    // Every segment starts as a null pointer of length 0, in step with its capacity of 0, so the
    // first non-NULL value allocates.
    m_currentKey.reset(new DSIExtIndexKey(
        new std::vector<DSIExtIndexKey::Segment>(in_types.size(), DSIExtIndexKey::Segment(nullptr, 0))));
}

ETIndexProbe::~ETIndexProbe() {}

bool ETIndexProbe::Seek(ETIndexedResult* in_indexed)
{
    // One key for every probe: a probe per outer row made three allocations each time before.
    for (size_t i = 0; i < m_keys.size(); ++i)
    {
        ETDataRequest& request = m_requests[i];
        Support::SqlData* value = request.GetSqlData();
        // Requests are reused, so a NULL from the previous probe must not carry over.
        value->SetNull(false);
        m_keys[i]->RetrieveData(request);
        DSIExtIndexKey::Segment& segment = m_currentKey->GetSegmentToWrite(static_cast<korva_uint32>(i));
        if (value->IsNull())
        {
            // A null pointer is what marks the segment as NULL, so its buffer is given up instead
            // of being kept for later.
            delete[] segment.first;
            segment = DSIExtIndexKey::Segment(nullptr, 0);
            m_capacities[i] = 0;
            continue;
        }
        const korva_uint32 length = value->GetLength();
        // A non-NULL empty value still needs bytes to tell it from NULL.
        if (m_capacities[i] < std::max<korva_uint32>(1, length))
        {
            // Left NULL and empty should new[] fail, never pointing at freed bytes.
            delete[] segment.first;
            segment = DSIExtIndexKey::Segment(nullptr, 0);
            m_capacities[i] = 0;
            segment.first = new unsigned char[std::max<korva_uint32>(1, length)];
            m_capacities[i] = std::max<korva_uint32>(1, length);
        }
        if (0 != length)
        {
            std::memcpy(segment.first, value->GetBuffer(), length);
        }
        // The length is set apart from the capacity: after values of 5 and then 3 bytes the
        // segment has room for 5 but a length of 3. A value of 8 bytes would then allocate again.
        segment.second = length;
    }
    return in_indexed->Seek(*m_currentKey, m_seekType);
}
} // namespace SQLEngine
} // namespace Korva
