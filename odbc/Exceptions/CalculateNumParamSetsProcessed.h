// The count of parameter sets that a failed execution of a parameter array reports.
#ifndef KORVA_ODBC_CALCULATENUMPARAMSETSPROCESSED_H
#define KORVA_ODBC_CALCULATENUMPARAMSETSPROCESSED_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace ODBC
{
// Entries of the status array that are not SQL_PARAM_UNUSED: every entry is set to unused before
// the array runs, so these are the sets that received a status.
korva_uint32 CalculateNumParamSetsProcessed(const korva_uint16* in_paramStatusArray,
                                            korva_uint32 in_numParamSets);
} // namespace ODBC
} // namespace Korva

#endif
