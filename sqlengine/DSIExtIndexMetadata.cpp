/*
 * Builds an index description that claims support for every seek type, neither unique nor primary;
 * the owner then withdraws what the index can't do through SetSeekTypeNotSupported().
 */
#include "sqlengine/DSIExtIndexMetadata.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtIndexMetadata::DSIExtIndexMetadata(const Support::korva_wstring& in_name, DSIExtIndexType in_type,
                                         Support::AutoVector<DSIExtIndexColumn>& in_columns)
    : m_name(in_name), m_type(in_type), m_isPrimaryKey(false), m_isUnique(false)
{
    // Swapping moves ownership without copying a column; the caller's vector is left with the
    // empty content m_columns had.
    m_columns.Swap(in_columns);
    for (bool& supported : m_seekTypes)
    {
        supported = true;
    }
}
} // namespace SQLEngine
} // namespace Korva
