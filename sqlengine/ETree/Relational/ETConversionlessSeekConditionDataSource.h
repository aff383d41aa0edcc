// A seek-condition value already of the index column's type.
#ifndef KORVA_SQLENGINE_ETCONVERSIONLESSSEEKCONDITIONDATASOURCE_H
#define KORVA_SQLENGINE_ETCONVERSIONLESSSEEKCONDITIONDATASOURCE_H

#include "sqlengine/ETree/Relational/ETSeekConditionDataSource.h"

namespace Korva
{
namespace SQLEngine
{
class ETConversionlessSeekConditionDataSource : public ETSeekConditionDataSource
{
public:
    // in_metadata is the value's type.
    ETConversionlessSeekConditionDataSource(Support::SharedPtr<ETValueExpr> in_valueExpr,
                                            Support::SqlTypeMetadata* in_metadata);

    bool UpdateData(ETSeekConditionDataConversionStatus& out_status) override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
