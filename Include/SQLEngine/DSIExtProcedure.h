// Base of a data store's stored procedure: its names, its parameters and its results.
#ifndef KORVA_SQLENGINE_DSIEXTPROCEDURE_H
#define KORVA_SQLENGINE_DSIEXTPROCEDURE_H

#include "SQLEngine/DSIExtParameterMetadata.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResults;
class IResults;
} // namespace DSI

namespace SQLEngine
{
class DSIExtParameterValue;

class DSIExtProcedure : public Support::UnsafeSharedObject
{
public:
    // An empty procedure name is a logic error; catalog and schema may be empty.
    DSIExtProcedure(const Support::korva_wstring& in_catalogName, const Support::korva_wstring& in_schemaName,
                    const Support::korva_wstring& in_procedureName);

    ~DSIExtProcedure() override;

    // Closes every result and goes back to the first.
    virtual void Close();

    // Runs the procedure with one value per parameter.
    virtual void Execute(std::vector<DSIExtParameterValue>* in_parameters) = 0;

    virtual void GetCatalogName(Support::korva_wstring& out_name);

    // The parameters, owned by the procedure, or null when it has none.
    virtual std::vector<DSIExtParameterMetadata>* GetParameters() = 0;

    virtual void GetProcedureName(Support::korva_wstring& out_name);

    // DoGetResults' results, else one row count of -1 kept by the procedure.
    virtual DSI::IResults* GetResults();

    virtual void GetSchemaName(Support::korva_wstring& out_name);

    // The first parameter is the return value.
    virtual bool HasReturnValue();

    // The procedure's own results, owned by it, or null.
    virtual DSI::IResults* DoGetResults() = 0;

private:
    DSIExtProcedure(const DSIExtProcedure&) = delete;
    DSIExtProcedure& operator=(const DSIExtProcedure&) = delete;

    Support::korva_wstring m_catalogName;
    Support::korva_wstring m_schemaName;
    Support::korva_wstring m_procedureName;
    std::unique_ptr<DSI::DSIResults> m_results;
};
} // namespace SQLEngine
} // namespace Korva

#endif
