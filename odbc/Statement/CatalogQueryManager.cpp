/*
 * Hands out the one result it owns and, on destruction, closes the cursor before deleting that
 * result, because a Cursor's destructor still calls into it.
 */
#include "odbc/Statement/CatalogQueryManager.h"

#include "dsi/Data/IResult.h"

namespace Korva
{
namespace ODBC
{
CatalogQueryManager::CatalogQueryManager(DSI::IResult* in_result, Statement* in_statement)
    : QueryManager(in_statement), m_result(in_result)
{
}

CatalogQueryManager::~CatalogQueryManager()
{
    CloseCursor();
    delete m_result;
}

DSI::IResult* CatalogQueryManager::GetCurrentResult()
{
    return m_result;
}

void CatalogQueryManager::DoCancelOperation() {}
} // namespace ODBC
} // namespace Korva
