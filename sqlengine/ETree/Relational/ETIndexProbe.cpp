#include "SQLEngine/ETree/ETIndexProbe.h"

#include "SQLEngine/DSIExtIndexKey.h"
#include "SQLEngine/ETree/ETIndexedResult.h"
#include "SQLEngine/ETree/ETValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/TemporaryTable.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETIndexProbe::ETIndexProbe(const std::vector<ETValueExpr*>& in_keys,
                           const std::vector<Support::SqlTypeMetadata*>& in_types, DSIExtSeekType in_seekType)
    : m_requests(in_types.size()), m_keys(in_keys), m_seekType(in_seekType)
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
}

ETIndexProbe::~ETIndexProbe() {}

bool ETIndexProbe::Seek(ETIndexedResult* in_indexed)
{
    std::unique_ptr<std::vector<DSIExtIndexKey::Segment>> segments(
        new std::vector<DSIExtIndexKey::Segment>());
    try
    {
        for (size_t i = 0; i < m_keys.size(); ++i)
        {
            ETDataRequest& request = m_requests[i];
            Support::SqlData* value = request.GetSqlData();
            value->SetNull(false);
            m_keys[i]->RetrieveData(request);
            if (value->IsNull())
            {
                segments->push_back(DSIExtIndexKey::Segment(nullptr, 0));
                continue;
            }
            const korva_uint32 length = value->GetLength();
            // A non-NULL empty value still needs bytes to tell it from NULL.
            unsigned char* bytes = new unsigned char[(0 == length) ? 1 : length];
            if (0 != length)
            {
                std::memcpy(bytes, value->GetBuffer(), length);
            }
            segments->push_back(DSIExtIndexKey::Segment(bytes, length));
        }
    }
    catch (...)
    {
        for (DSIExtIndexKey::Segment& segment : *segments)
        {
            delete[] segment.first;
        }
        throw;
    }
    m_currentKey.reset(new DSIExtIndexKey(segments.release()));
    return in_indexed->Seek(*m_currentKey, m_seekType);
}
} // namespace SQLEngine
} // namespace Korva
