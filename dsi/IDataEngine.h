// Turns SQL text into a query executor and answers catalog calls with results.
#ifndef KORVA_DSI_IDATAENGINE_H
#define KORVA_DSI_IDATAENGINE_H

#include "dsi/DSIMetadataTableID.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class IQueryExecutor;
class IResult;

class IDataEngine
{
public:
    virtual ~IDataEngine() {}

    // The result of one catalog function, owned by the caller.
    virtual IResult* MakeNewMetadataResult(DSIMetadataTableID in_tableId,
                                           const std::vector<Support::Variant>& in_arguments,
                                           const Support::korva_wstring& in_escape,
                                           const Support::korva_wstring& in_quote, bool in_isMetadataId) = 0;

    // A new executor for the statement text, owned by the caller.
    virtual IQueryExecutor* Prepare(const Support::korva_wstring& in_sql) = 0;

    // The next Prepare belongs to a direct execution.
    virtual void SetDirectExecute() = 0;

    // Whether the next Prepare's text is sent without its ODBC escapes replaced (the statement's
    // SQL_ATTR_NOSCAN); told before every Prepare.
    virtual void SetNoScan(bool in_isNoScan) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
