// A Zevo client that answers the catalog requests from fixed lists and counts them; every other
// request is a test fault.
#ifndef KORVA_TESTS_ZEVO_FAKEZEVOCLIENT_H
#define KORVA_TESTS_ZEVO_FAKEZEVOCLIENT_H

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "tests/support/NullWarningListener.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A column of the given name and ODBC SQL type with the type's standard description.
inline Korva::DSI::DSIResultSetColumn* MakeFakeColumn(const std::string& in_name, korva_int16 in_sqlType)
{
    Korva::DSI::DSIColumnMetadata* metadata = new Korva::DSI::DSIColumnMetadata();
    metadata->m_name = Korva::Support::korva_wstring(in_name);
    return new Korva::DSI::DSIResultSetColumn(
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(in_sqlType, false, Korva::Support::TDW_BUFFER_OWNED),
        metadata);
}

class FakeZevoClient : public Korva::Dravo::IDravoZevoClient
{
public:
    void ExecuteAtMostOnce() override { m_executed.push_back(m_query); }
    void CloseExecutedOperation() override { ++m_closed; }
    void FetchNRows(Korva::Dravo::DravoRowSetBuffer&, korva_int32) override { Unexpected("FetchNRows"); }
    const std::vector<std::string>& GetFunctions() override
    {
        ++m_functionRequests;
        return m_functions;
    }
    void GetSchemaNames(std::vector<std::string>& io_names) override
    {
        ++m_schemaRequests;
        if (m_failSchemas)
        {
            throw std::runtime_error("schemas refused");
        }
        io_names = m_schemas;
    }
    void GetResultSetSchema(Korva::DSI::DSIResultSetColumns&) override { Unexpected("GetResultSetSchema"); }
    // Replaces the list, as the interface describes.
    void GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema) override
    {
        ++m_tableRequests[in_schema];
        io_names = m_tables[in_schema];
    }
    void GetTableSchema(Korva::DSI::DSIResultSetColumns& io_columns, const std::string&,
                        const std::string& in_schema, const std::string& in_table) override
    {
        ++m_columnRequests[in_schema + "." + in_table];
        for (const std::string& name : m_columns[in_schema + "." + in_table])
        {
            io_columns.AddColumn(MakeFakeColumn(name, 12));
        }
    }
    bool IsExecuted() override { return false; }
    void OnEndOfData() override { Unexpected("OnEndOfData"); }
    // A result set over this client asks for its reader; nothing is read through it.
    Korva::Dravo::DravoRowReader& GetRowReader() override { return m_rowReader; }
    void SetQuery(const std::string& in_query) override { m_query = in_query; }
    void TestConnection() override { Unexpected("TestConnection"); }

    std::vector<std::string> m_schemas;
    std::map<std::string, std::vector<std::string>> m_tables;
    // Column names by "schema.table".
    std::map<std::string, std::vector<std::string>> m_columns;
    std::vector<std::string> m_functions;
    bool m_failSchemas = false;

    // The last query set and every query run, in order.
    std::string m_query;
    std::vector<std::string> m_executed;
    // CloseExecutedOperation calls.
    size_t m_closed = 0;

    int m_schemaRequests = 0;
    int m_functionRequests = 0;
    std::map<std::string, int> m_tableRequests;
    std::map<std::string, int> m_columnRequests;

private:
    Korva::Dravo::DravoSettings m_settings;
    NullWarningListener m_listener;
    Korva::Dravo::DravoRowReader m_rowReader{false, m_settings, m_listener};

    [[noreturn]] static void Unexpected(const char* in_call)
    {
        throw std::logic_error(std::string("unexpected client call ") + in_call);
    }
};

#endif
