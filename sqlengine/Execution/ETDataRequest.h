// The typed cell buffer of the execution tree: a value holder, the offset from which a value is
// wanted and the most bytes wanted (-1: all).
#ifndef KORVA_SQLENGINE_ETDATAREQUEST_H
#define KORVA_SQLENGINE_ETDATAREQUEST_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class ETDataRequest
{
public:
    // Over a caller's holder, which stays the caller's.
    ETDataRequest(Support::SqlData* in_data, korva_int32 in_offset, korva_int32 in_maxSize);

    // Deletes what the request owns.
    ~ETDataRequest();

    Support::SqlData* GetSqlData() const { return m_data; }
    Support::SqlTypeMetadata* GetMetadata() const;
    korva_int32 GetOffset() const { return m_offset; }
    korva_int32 GetMaxSize() const { return m_maxSize; }

private:
    ETDataRequest(const ETDataRequest&) = delete;
    ETDataRequest& operator=(const ETDataRequest&) = delete;

    Support::SqlData* m_data;
    korva_int32 m_offset;
    korva_int32 m_maxSize;
    bool m_ownsData;
};
} // namespace SQLEngine
} // namespace Korva

#endif
