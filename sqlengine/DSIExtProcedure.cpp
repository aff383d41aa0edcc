/*
 * Keeps the three-part name of a stored procedure and gives default answers built on what
 * DoGetResults and GetParameters deliver. GetResults falls back to a single row count when no
 * results are delivered, so Close and other callers get a results object either way.
 */
#include "SQLEngine/DSIExtProcedure.h"

#include "dsi/Data/DSIResults.h"
#include "dsi/Data/DSISimpleRowCountResult.h"
#include "dsi/Data/IResult.h"
#include "sqlengine/SELogicErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

DSIExtProcedure::DSIExtProcedure(const korva_wstring& in_catalogName, const korva_wstring& in_schemaName,
                                 const korva_wstring& in_procedureName)
    : m_catalogName(in_catalogName), m_schemaName(in_schemaName), m_procedureName(in_procedureName)
{
    // Only the procedure name is required; empty catalog and schema names are accepted.
    if (0 == in_procedureName.GetLength())
    {
        throw SELogicErrorException(
            korva_wstring("LogicError"),
            {korva_wstring("DSIExtProcedure"), Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
}

DSIExtProcedure::~DSIExtProcedure() {}

void DSIExtProcedure::Close()
{
    // The loop reads the current result before it calls Next, so it counts on one being there
    // after the reset.
    DSI::IResults* results = GetResults();
    results->Reset();
    do
    {
        // A row count has no cursor to close (and refuses to be asked).
        DSI::IResult* result = results->GetCurrentResult();
        if (DSI::DSI_RESULT_SET == result->GetResultType())
        {
            result->CloseCursor();
        }
    } while (results->Next());
    results->Reset();
}

void DSIExtProcedure::GetCatalogName(korva_wstring& out_name)
{
    out_name = m_catalogName;
}

void DSIExtProcedure::GetProcedureName(korva_wstring& out_name)
{
    out_name = m_procedureName;
}

void DSIExtProcedure::GetSchemaName(korva_wstring& out_name)
{
    out_name = m_schemaName;
}

DSI::IResults* DSIExtProcedure::GetResults()
{
    if (m_results)
    {
        return m_results.get();
    }
    // Delivered results are not kept here, so each call asks again. Only the fallback is held in
    // m_results, and once made it answers later calls; its count of -1 is 4294967295 unsigned.
    DSI::IResults* own = DoGetResults();
    if (nullptr != own)
    {
        return own;
    }
    m_results.reset(new DSI::DSIResults());
    m_results->AddResult(new DSI::DSISimpleRowCountResult(static_cast<korva_uint32>(-1)));
    return m_results.get();
}

bool DSIExtProcedure::HasReturnValue()
{
    // Looks at the first parameter only, so a return value has to lead the list.
    std::vector<DSIExtParameterMetadata>* parameters = GetParameters();
    return (nullptr != parameters) && !parameters->empty() &&
           (DSI::DSI_PARAM_RETURN_VALUE == parameters->front().GetParameterType());
}
} // namespace SQLEngine
} // namespace Korva
