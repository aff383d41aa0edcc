// A metadata helper over fixed lists, a recording filter, cells, and a data engine with its
// statement for the catalog-source tests.
#ifndef KORVA_TESTS_SQLENGINE_CATALOGSOURCEDOUBLES_H
#define KORVA_TESTS_SQLENGINE_CATALOGSOURCEDOUBLES_H

#include "SQLEngine/DSIExtMetadataHelper.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Catalog/DSIMetadataFilter.h"
#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "EngineTestDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace EngineTest
{
// A name triple from UTF-8 texts; nullptr gives the null string.
inline SQLEngine::_Identifier Id(const char* in_catalog, const char* in_schema, const char* in_name)
{
    SQLEngine::_Identifier id;
    if (nullptr != in_catalog)
    {
        id.m_catalog = Support::korva_wstring(in_catalog);
    }
    if (nullptr != in_schema)
    {
        id.m_schema = Support::korva_wstring(in_schema);
    }
    if (nullptr != in_name)
    {
        id.m_name = Support::korva_wstring(in_name);
    }
    return id;
}

class ListHelper : public SQLEngine::DSIExtMetadataHelper
{
public:
    ListHelper(std::vector<SQLEngine::_Identifier> in_tables,
               std::vector<SQLEngine::_Identifier> in_procedures = {})
        : m_tables(std::move(in_tables)), m_procedures(std::move(in_procedures))
    {
    }

    bool GetNextProcedure(SQLEngine::_Identifier& out_identifier) override
    {
        return Next(m_procedures, m_procedure, out_identifier);
    }

    bool GetNextTable(SQLEngine::_Identifier& out_identifier) override
    {
        return Next(m_tables, m_table, out_identifier);
    }

private:
    static bool Next(const std::vector<SQLEngine::_Identifier>& in_list, size_t& io_position,
                     SQLEngine::_Identifier& out_identifier)
    {
        if (io_position >= in_list.size())
        {
            return false;
        }
        out_identifier = in_list[io_position++];
        return true;
    }

    std::vector<SQLEngine::_Identifier> m_tables;
    std::vector<SQLEngine::_Identifier> m_procedures;
    size_t m_table = 0;
    size_t m_procedure = 0;
};

inline Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>
Helper(std::vector<SQLEngine::_Identifier> in_tables, std::vector<SQLEngine::_Identifier> in_procedures = {})
{
    return Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>(new ListHelper(in_tables, in_procedures));
}

// A cell of the SQL type, with its own type description.
class Cell
{
public:
    explicit Cell(korva_int16 in_sqlType)
        : m_metadata(Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance
                         ->CreateNewSqlTypeMetadata(in_sqlType, false, Support::TDW_BUFFER_OWNED))
    {
        m_data = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
            m_metadata.Get());
    }

    Support::SqlData* Get() { return m_data.Get(); }

private:
    Support::AutoPtr<Support::SqlTypeMetadata> m_metadata;
    Support::AutoPtr<Support::SqlData> m_data;
};

// Passes values the predicate accepts; records every value it was shown ("<null>" for NULL).
class RecordingFilter : public DSI::DSIMetadataFilter
{
public:
    RecordingFilter(DSI::DSIOutputMetadataColumnTag in_tag, std::function<bool(const std::string&)> in_accept,
                    std::vector<std::string>* out_seen = nullptr)
        : DSIMetadataFilter(in_tag), m_cell(-9), m_accept(std::move(in_accept)), m_seen(out_seen)
    {
    }

    bool Filter() const override
    {
        const std::string value = ReadText(m_cell.Get());
        if (nullptr != m_seen)
        {
            m_seen->push_back(value);
        }
        return m_accept(value);
    }

    Support::SqlData* GetSqlData() const override { return m_cell.Get(); }

    void LogFilter(Support::ILogger*) const override {}

    void Accept(DSI::DSIMetadataRestrictionGenerator&) const override {}

private:
    mutable Cell m_cell;
    std::function<bool(const std::string&)> m_accept;
    std::vector<std::string>* m_seen;
};

// A data engine with no metadata tables and no tables of its own; tests give it what they script.
class ScriptedEngine : public SQLEngine::DSIExtSqlDataEngine
{
public:
    explicit ScriptedEngine(DSI::IStatement* in_statement) : DSIExtSqlDataEngine(in_statement, true) {}

    DSI::DSIMetadataSource* MakeNewMetadataTable(DSI::DSIMetadataTableID, DSI::DSIMetadataRestrictions&,
                                                 const Support::korva_wstring&, const Support::korva_wstring&,
                                                 bool) override
    {
        return nullptr;
    }

    Support::SharedPtr<SQLEngine::DSIExtResultSet> OpenTable(const Support::korva_wstring&,
                                                             const Support::korva_wstring&,
                                                             const Support::korva_wstring&,
                                                             SQLEngine::DSIExtTableOpenType) override
    {
        return Support::SharedPtr<SQLEngine::DSIExtResultSet>();
    }
};

// The typed-data singletons, a statement chain and an engine of the test's kind over it.
template <typename Engine> class EngineFixture : public ::testing::Test
{
protected:
    // A value of the source's current row, read into a cell of the SQL type, as text.
    std::string Cell(DSI::DSIMetadataSource& io_source, DSI::DSIOutputMetadataColumnTag in_tag,
                     korva_int16 in_type)
    {
        EngineTest::Cell cell(in_type);
        io_source.GetMetadata(in_tag, cell.Get(), 0, -1);
        return ReadCell(cell.Get());
    }

    TypedDataWorld m_world;
    Chain m_chain;
    Engine m_engine{&m_chain.m_statement};
};
} // namespace EngineTest
} // namespace Korva

#endif
