// Turns SQL text into a query executor and answers catalog calls with results.
#ifndef KORVA_DSI_IDATAENGINE_H
#define KORVA_DSI_IDATAENGINE_H

#include "dsi/Catalog/DSIMetadataTableID.h"
#include "dsi/DataEngine/DSIPrepareOptions.h"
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
    virtual IQueryExecutor* Prepare(const Support::korva_wstring& in_sql,
                                    const DSIPrepareOptions& in_options) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
