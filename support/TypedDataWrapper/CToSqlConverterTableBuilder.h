// The application-to-SQL converter table: for a C source type id and a SQL target type id, the
// builder of the converter that carries an input parameter's buffer into a SQL value.
#ifndef KORVA_SUPPORT_CTOSQLCONVERTERTABLEBUILDER_H
#define KORVA_SUPPORT_CTOSQLCONVERTERTABLEBUILDER_H

#include "support/TypedDataWrapper/SqlConverterFactory.h"

namespace Korva
{
namespace Support
{
// Fills the cells of every supported pair of the cleared table; cannot fail.
void InitializeCToSqlConverterTable(
    CToSqlConverterBuilder (&io_table)[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE]);
} // namespace Support
} // namespace Korva

#endif
