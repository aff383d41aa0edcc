// A data store's stored procedure for the engine's tests: declared parameters (number, kind, SQL
// type, default) and a number of results, each with one INTEGER column named n and no rows.
#ifndef KORVA_TESTS_SQLENGINE_PROCEDUREDOUBLES_H
#define KORVA_TESTS_SQLENGINE_PROCEDUREDOUBLES_H

#include "SQLEngine/DSIExtParameterMetadata.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSIResults.h"
#include "dsi/Data/IResult.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace ProcedureDoubles
{
using Korva::Support::korva_wstring;

// A result with one INTEGER column named n, or none, and no rows.
class OneColumnResult : public Korva::DSI::IResult
{
public:
    explicit OneColumnResult(bool in_hasColumns) : m_hasColumns(in_hasColumns)
    {
        Korva::DSI::DSIColumnMetadata* metadata = new Korva::DSI::DSIColumnMetadata();
        metadata->m_name = korva_wstring("n");
        m_columns.AddColumn(new Korva::DSI::DSIResultSetColumn(
            Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                ->CreateNewSqlTypeMetadata(4, false, Korva::Support::TDW_BUFFER_OWNED),
            metadata));
    }
    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    void MarkCell(korva_uint16) override {}
    Korva::DSI::DSIResultType GetResultType() override { return Korva::DSI::DSI_RESULT_SET; }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return 0; }
    Korva::DSI::IColumns* GetSelectColumns() override { return m_hasColumns ? &m_columns : nullptr; }
    void SetCursorType(Korva::DSI::DSICursorType) override {}
    void SetFetchRowsetSize(korva_uint32) override {}
    bool Move(Korva::DSI::DSIDirection, korva_int32) override { return false; }

private:
    bool m_hasColumns;
    Korva::DSI::DSIResultSetColumns m_columns;
};

// One declared parameter: its number (0-based, a return value first), kind, SQL type and whether
// it has a default value.
struct Param
{
    korva_uint16 m_number;
    Korva::DSI::DSIParameterType m_kind;
    korva_int16 m_type;
    bool m_hasDefault;
};

class TestProcedure : public Korva::SQLEngine::DSIExtProcedure
{
public:
    TestProcedure(const std::vector<Param>& in_parameters, int in_resultCount, bool in_hasColumns,
                  const std::string& in_name = "p")
        : DSIExtProcedure(korva_wstring(""), korva_wstring(""), korva_wstring(in_name))
    {
        for (const Param& p : in_parameters)
        {
            m_parameters.emplace_back(p.m_number, p.m_kind, p.m_type, false, p.m_hasDefault);
        }
        m_results.reset(new Korva::DSI::DSIResults());
        for (int i = 0; i < in_resultCount; ++i)
        {
            m_results->AddResult(new OneColumnResult(in_hasColumns));
        }
    }
    void Execute(std::vector<Korva::SQLEngine::DSIExtParameterValue>*) override {}
    std::vector<Korva::SQLEngine::DSIExtParameterMetadata>* GetParameters() override
    {
        return m_parameters.empty() ? nullptr : &m_parameters;
    }
    Korva::DSI::IResults* DoGetResults() override { return m_results.get(); }

private:
    std::vector<Korva::SQLEngine::DSIExtParameterMetadata> m_parameters;
    std::unique_ptr<Korva::DSI::DSIResults> m_results;
};
} // namespace ProcedureDoubles

#endif
