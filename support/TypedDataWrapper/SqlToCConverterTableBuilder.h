// The SQL-to-application converter table: for a SQL source type id and a C target type id, the
// builder of the converter that carries a fetched value into an application buffer.
#ifndef KORVA_SUPPORT_SQLTOCCONVERTERTABLEBUILDER_H
#define KORVA_SUPPORT_SQLTOCCONVERTERTABLEBUILDER_H

#include "support/TypedDataWrapper/SqlConverterFactory.h"

namespace Korva
{
namespace Support
{
// Fills the cells of every supported pair of the cleared table; cannot fail.
void InitializeSqlToCConverterTable(
    SqlToCConverterBuilder (&io_table)[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE]);
} // namespace Support
} // namespace Korva

#endif
