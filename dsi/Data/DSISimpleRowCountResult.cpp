/*
 * Holds a row count that can be replaced after construction; DSI_UNKNOWN_ROW_COUNT marks a count
 * that is not known, and GetRowCount returns that marker unchanged.
 */
#include "dsi/Data/DSISimpleRowCountResult.h"

namespace Korva
{
namespace DSI
{
DSISimpleRowCountResult::DSISimpleRowCountResult(korva_uint32 in_rowCount) : m_rowCount(in_rowCount) {}

DSISimpleRowCountResult::~DSISimpleRowCountResult() {}

bool DSISimpleRowCountResult::HasRowCount()
{
    return DSI_UNKNOWN_ROW_COUNT != m_rowCount;
}

korva_uint32 DSISimpleRowCountResult::GetRowCount()
{
    return m_rowCount;
}

void DSISimpleRowCountResult::SetRowCount(korva_uint32 in_rowCount)
{
    m_rowCount = in_rowCount;
}
} // namespace DSI
} // namespace Korva
