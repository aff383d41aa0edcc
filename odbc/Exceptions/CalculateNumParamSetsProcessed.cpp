/*
 * Counts the entries of a parameter status array that received a status; a null array gives 0.
 */
#include "odbc/Exceptions/CalculateNumParamSetsProcessed.h"

#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
korva_uint32 CalculateNumParamSetsProcessed(const korva_uint16* in_paramStatusArray,
                                            korva_uint32 in_numParamSets)
{
    if (nullptr == in_paramStatusArray)
    {
        return 0;
    }
    korva_uint32 processed = 0;
    for (korva_uint32 i = 0; i < in_numParamSets; ++i)
    {
        // Unused entries are skipped wherever they stand: success, unused, error counts as 2.
        if (SQL_PARAM_UNUSED != in_paramStatusArray[i])
        {
            ++processed;
        }
    }
    return processed;
}
} // namespace ODBC
} // namespace Korva
