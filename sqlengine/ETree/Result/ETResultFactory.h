// Picks the engine result for an algebraic statement: a result set for a query, a procedure result
// for a procedure call, a row-count result for INSERT, UPDATE, DELETE and the table and index DDL.
#ifndef KORVA_SQLENGINE_ETRESULTFACTORY_H
#define KORVA_SQLENGINE_ETRESULTFACTORY_H

#include "sqlengine/ETree/Result/ETResult.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
class ETResultFactory
{
public:
    ETResultFactory() = delete;

    // A new, unmaterialized result; a statement the engine cannot run raises "InvalidOperation".
    static std::unique_ptr<ETResult> Create(AEStatement* in_statement, DSIExtExecutorContext* in_context);
};
} // namespace SQLEngine
} // namespace Korva

#endif
