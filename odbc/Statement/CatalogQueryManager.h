// The query manager of a catalog function: its one result is the metadata result the data
// engine made; there are no parameters and no further results.
#ifndef KORVA_ODBC_CATALOGQUERYMANAGER_H
#define KORVA_ODBC_CATALOGQUERYMANAGER_H

#include "odbc/Statement/QueryManager.h"

namespace Korva
{
namespace ODBC
{
class CatalogQueryManager : public QueryManager
{
public:
    // Takes ownership of in_result.
    CatalogQueryManager(DSI::IResult* in_result, Statement* in_statement);

    // Closes the cursor, then deletes the result.
    ~CatalogQueryManager() override;

    DSI::IResult* GetCurrentResult() override;

protected:
    // Nothing runs that could be cancelled.
    void DoCancelOperation() override;

private:
    DSI::IResult* m_result;
};
} // namespace ODBC
} // namespace Korva

#endif
