// One value of a seek condition: evaluates its value expression when the operator it listens to
// has reached a new row, and presents the value as a key segment in the index column's type.
#ifndef KORVA_SQLENGINE_ETSEEKCONDITIONDATASOURCE_H
#define KORVA_SQLENGINE_ETSEEKCONDITIONDATASOURCE_H

#include "sqlengine/DSIExtKeySegment.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETSeekConditionDataConversionStatus.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSeekConditionDataSource : public ETCacheInvalidationListener
{
public:
    ~ETSeekConditionDataSource() override;

    // Refreshes the key segment when the value is stale and reports how the key relates to the
    // value; true when the segment was refreshed.
    virtual bool UpdateData(ETSeekConditionDataConversionStatus& out_status) = 0;

    ETValueExpr* GetValueExpr() const { return m_valueExpr.Get(); }

    // The key segment, without value for a NULL; "InvalidOperation" while the value lies outside
    // the column's type.
    const DSIExtKeySegment& GetData() const;

protected:
    // A null expression or metadata raises "InvalidArgument", metadata that does not own its
    // buffers "InvalidOperation".
    ETSeekConditionDataSource(Support::SharedPtr<ETValueExpr> in_valueExpr,
                              Support::SqlTypeMetadata* in_metadata);

    // Evaluates the value expression into the request's value, which it answers.
    Support::SqlData* EvaluateValue();

    // The segment over a value's bytes, or none for NULL.
    void SetSegmentFrom(Support::SqlData* in_value);
    void ClearSegment() { m_segment = DSIExtKeySegment(); }

    ETSeekConditionDataConversionStatus GetStatus() const { return m_status; }
    void SetStatus(ETSeekConditionDataConversionStatus in_status) { m_status = in_status; }

    ETDataRequest& GetRequest() { return m_request; }

private:
    Support::SharedPtr<ETValueExpr> m_valueExpr;
    ETDataRequest m_request;
    DSIExtKeySegment m_segment;
    ETSeekConditionDataConversionStatus m_status;
};
} // namespace SQLEngine
} // namespace Korva

#endif
