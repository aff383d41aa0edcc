/*
 * Carries a value holder together with the range wanted from it, and deletes the holder only when
 * marked as owned.
 */
#include "sqlengine/Execution/ETDataRequest.h"

#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
// Ownership starts out false, so the destructor leaves the caller's holder alone.
ETDataRequest::ETDataRequest(Support::SqlData* in_data, korva_int32 in_offset, korva_int32 in_maxSize)
    : m_data(in_data), m_offset(in_offset), m_maxSize(in_maxSize), m_ownsData(false)
{
}

ETDataRequest::~ETDataRequest()
{
    if (m_ownsData)
    {
        delete m_data;
    }
}

Support::SqlTypeMetadata* ETDataRequest::GetMetadata() const
{
    return (nullptr == m_data) ? nullptr : m_data->GetMetadata();
}
} // namespace SQLEngine
} // namespace Korva
