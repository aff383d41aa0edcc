// The SQL-to-SQL converter table: for a source and a target SQL type id, the builder of the
// converter that the SQL engine casts and coerces values with.
#ifndef KORVA_SUPPORT_SQLTOSQLCONVERTERTABLEBUILDER_H
#define KORVA_SUPPORT_SQLTOSQLCONVERTERTABLEBUILDER_H

#include "support/TypedDataWrapper/SqlConverterFactory.h"

namespace Korva
{
namespace Support
{
// Fills the cells of every supported pair of the cleared table; cannot fail.
void InitializeSqlToSqlConverterTable(
    SqlToSqlConverterBuilder (&io_table)[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE]);
} // namespace Support
} // namespace Korva

#endif
