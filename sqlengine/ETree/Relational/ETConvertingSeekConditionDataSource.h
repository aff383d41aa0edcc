// A seek-condition value converted into the index column's type. A value the type cannot hold
// exactly is no error: the status says whether it lies beyond the type or was rounded, and which
// way, so the generator can drop a bound, shift it, or know that nothing matches.
#ifndef KORVA_SQLENGINE_ETCONVERTINGSEEKCONDITIONDATASOURCE_H
#define KORVA_SQLENGINE_ETCONVERTINGSEEKCONDITIONDATASOURCE_H

#include "sqlengine/ETree/Relational/ETSeekConditionDataSource.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace DSI
{
class IColumn;
}
namespace Support
{
class ConversionResult;
class ISqlToSqlConverter;
class IWarningListener;
} // namespace Support
namespace SQLEngine
{
class ETConvertingSeekConditionDataSource : public ETSeekConditionDataSource
{
public:
    // The value's type is in_sourceColumn's; in_targetMetadata is the index column's. Null
    // arguments, a data-store-defined target type and the interval targets that end above the
    // seconds or months field (YEAR, DAY, HOUR, MINUTE, DAY TO HOUR, DAY TO MINUTE, HOUR TO
    // MINUTE), whose conversions drop the lower fields without saying so, raise "InvalidArgument".
    ETConvertingSeekConditionDataSource(Support::SharedPtr<ETValueExpr> in_valueExpr,
                                        DSI::IColumn* in_sourceColumn,
                                        Support::SqlTypeMetadata* in_targetMetadata,
                                        Support::IWarningListener* in_listener);
    ~ETConvertingSeekConditionDataSource() override;

    // A conversion failure the status cannot express reaches the application as its own error.
    bool UpdateData(ETSeekConditionDataConversionStatus& out_status) override;

private:
    // Posts or raises the conversion's diagnostic, then raises "InvalidOperation".
    [[noreturn]] void Fail(const Support::ConversionResult* in_result, int in_line);

    Support::SqlTypeMetadata m_targetType;
    Support::AutoPtr<Support::ISqlToSqlConverter> m_converter;
    Support::AutoPtr<Support::SqlData> m_convertedValue;
    Support::IWarningListener* m_listener;
};
} // namespace SQLEngine
} // namespace Korva

#endif
