// The pass that offers relational operations to a data store's operation handlers: filters on
// its tables, joins of two of its tables and aggregations over one; what a handler takes becomes
// a table over the result set the handler returns. For a searched UPDATE or DELETE it offers the
// WHERE condition to the target table's filter handler.
#ifndef KORVA_SQLENGINE_AEPASSDOWNOPOPTIMIZER_H
#define KORVA_SQLENGINE_AEPASSDOWNOPOPTIMIZER_H

#include "sqlengine/AEOptimizer/AEOptimizer.h"

namespace Korva
{
namespace SQLEngine
{
class AERowCountStatement;
class DSIExtOperationHandlerFactory;

class AEPassdownOpOptimizer : public AEOptimizer
{
public:
    // The factory is not owned.
    explicit AEPassdownOpOptimizer(DSIExtOperationHandlerFactory* in_factory) : m_factory(in_factory) {}

    // Queries only; other statements are left alone.
    void Optimize(AEStatement* in_statement) override;

    // Searched DELETE and UPDATE only; other statements are left alone.
    virtual void Optimize(AERowCountStatement* in_statement);

private:
    DSIExtOperationHandlerFactory* m_factory;
};

} // namespace SQLEngine
} // namespace Korva

#endif
