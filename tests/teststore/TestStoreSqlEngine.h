// The test store's data engine on the engine road: the SQL engine prepares every statement, and
// the tables it reads and writes are the script's engine tables.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTORESQLENGINE_H
#define ZEVO_TESTS_TESTSTORE_TESTSTORESQLENGINE_H

#include "SQLEngine/DSIExtSqlDataEngine.h"

namespace Korva
{
namespace TestStore
{
class TestStoreSqlEngine : public SQLEngine::DSIExtSqlDataEngine
{
public:
    // The optimizer property as the script sets it, the other properties at their defaults.
    explicit TestStoreSqlEngine(DSI::IStatement* in_statement);
    ~TestStoreSqlEngine() override;

    // With the script's case-blind text, a provider whose collator factory orders text without
    // case; the engine's default provider otherwise.
    Support::AutoPtr<SQLEngine::DSIExtCustomBehaviorProvider> CreateCustomBehaviorProvider() override;

    // The engine's own type information (so CREATE TABLE knows the type names); every other
    // catalog function the engine's default.
    DSI::DSIMetadataSource* MakeNewMetadataTable(DSI::DSIMetadataTableID in_tableId,
                                                 DSI::DSIMetadataRestrictions& in_restrictions,
                                                 const Support::korva_wstring& in_escapeChar,
                                                 const Support::korva_wstring& in_identifierQuoteChar,
                                                 bool in_filterAsIdentifier) override;

    // The script's table of that name (without case), else none; catalog and schema are not read.
    Support::SharedPtr<SQLEngine::DSIExtResultSet>
    OpenTable(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
              const Support::korva_wstring& in_table, SQLEngine::DSIExtTableOpenType in_openType) override;

    // The scripted procedure of that name (TestStoreProcedure.h), else none.
    Support::SharedPtr<SQLEngine::DSIExtProcedure>
    OpenProcedure(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                  const Support::korva_wstring& in_procedure) override;

    // A new empty table of the specification's columns; an existing name is "TableOrViewAlreadyExists".
    void CreateTable(Support::SharedPtr<SQLEngine::TableSpecification> in_specification) override;

    // Removes the table; a missing one is "TableOrViewNotFound".
    void DropTable(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                   const Support::korva_wstring& in_table,
                   SQLEngine::DSIExtTableDropOption in_option) override;
};
} // namespace TestStore
} // namespace Korva

#endif
