/*
 * Runs SQL for the tests against tables held in memory, with the process-wide script as the only
 * store. Each engine copies the optimizer setting when it is constructed, while the case-blind
 * switch and the tables are read from the script at the moment the SQL engine asks for them.
 * Opening, creating and dropping a table all go through one name lookup that ignores case, so they
 * agree on which entry a name means. CREATE TABLE and DROP TABLE change the script's map directly,
 * so a later statement or the test itself sees the result.
 */
#include "TestStoreSqlEngine.h"

#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "SQLEngine/DSIExtTypeInfoMetadataSource.h"
#include "TestStoreEngineTable.h"
#include "TestStoreProcedure.h"
#include "TestStoreScript.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/DSIExtUnicodeCollator.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <strings.h>

namespace Korva
{
namespace TestStore
{
using Support::korva_wstring;

namespace
{
// The engine's built-in type table as it stands: every row emitted once.
class TestStoreTypeInfoSource : public SQLEngine::DSIExtTypeInfoMetadataSource
{
public:
    using DSIExtTypeInfoMetadataSource::DSIExtTypeInfoMetadataSource;

    korva_int32 PrepareType(SQLEngine::SqlTypeInfo&) override { return 1; }
};

// Text ordered by ICU without case, whatever collation a column names.
class CaseBlindCollatorFactory : public SQLEngine::DSIExtCollatorFactory
{
public:
    // The requested sequence is ignored and a fixed one is built on each call; only the encoding
    // is taken from the caller, since the collator has to read the text in the form it is stored.
    Support::SharedPtr<SQLEngine::ICollator> CreateCustomCollator(const DSI::DSICollatingSequence&,
                                                                  Support::EncodingType in_encoding) override
    {
        DSI::DSICollatingSequence sequence;
        sequence.m_language = "en";
        sequence.m_selector = 1;
        // Case is dropped but accents still count: "abc" equals "ABC", while "e" and "é" stay
        // different.
        sequence.m_isCaseSensitive = false;
        sequence.m_isAccentSensitive = true;
        return Support::SharedPtr<SQLEngine::ICollator>(
            new SQLEngine::DSIExtUnicodeCollator(sequence, in_encoding));
    }
};

class CaseBlindProvider : public SQLEngine::DSIExtCustomBehaviorProvider
{
public:
    void InitializeCollatorFactory() override { SetCollatorFactory(new CaseBlindCollatorFactory()); }
};

// The script's entry of that name, compared without case; end() for none.
std::map<std::string, EngineTable>::iterator FindEngineTable(const std::string& in_name)
{
    // The map orders its keys with case, so its own find would miss "orders" when the script says
    // "Orders"; hence the walk over all entries. Should two names differ only in case, the first
    // in map order is taken. The reference matters: the iterator returned must belong to the live
    // map, because callers compare it with that map's end and erase through it.
    std::map<std::string, EngineTable>& tables = GetScript().m_engineTables;
    for (auto entry = tables.begin(); entry != tables.end(); ++entry)
    {
        if (0 == strcasecmp(entry->first.c_str(), in_name.c_str()))
        {
            return entry;
        }
    }
    return tables.end();
}
} // namespace

TestStoreSqlEngine::TestStoreSqlEngine(DSI::IStatement* in_statement)
    : DSIExtSqlDataEngine(in_statement, true)
{
    // Read once per engine, so a test has to set the script's value before the statement's engine
    // is made.
    SetProperty(SQLEngine::DSIEXT_PROP_REORDER_AND_OPTIMIZE,
                Support::AttributeData::MakeNewWStringAttributeData(
                    new korva_wstring(GetScript().m_engineOptimizer)));
}

TestStoreSqlEngine::~TestStoreSqlEngine() {}

Support::AutoPtr<SQLEngine::DSIExtCustomBehaviorProvider> TestStoreSqlEngine::CreateCustomBehaviorProvider()
{
    if (GetScript().m_engineCaseBlindText)
    {
        return Support::AutoPtr<SQLEngine::DSIExtCustomBehaviorProvider>(new CaseBlindProvider());
    }
    return DSIExtSqlDataEngine::CreateCustomBehaviorProvider();
}

DSI::DSIMetadataSource*
TestStoreSqlEngine::MakeNewMetadataTable(DSI::DSIMetadataTableID in_tableId,
                                         DSI::DSIMetadataRestrictions& in_restrictions, const korva_wstring&,
                                         const korva_wstring&, bool)
{
    // Only type information gets a source here; null is the answer for every other table id.
    if (DSI::DSI_TYPE_INFO_METADATA == in_tableId)
    {
        return new TestStoreTypeInfoSource(in_restrictions, IsODBCVersion3());
    }
    return nullptr;
}

Support::SharedPtr<SQLEngine::DSIExtResultSet> TestStoreSqlEngine::OpenTable(const korva_wstring&,
                                                                             const korva_wstring&,
                                                                             const korva_wstring& in_table,
                                                                             SQLEngine::DSIExtTableOpenType)
{
    auto found = FindEngineTable(in_table.GetAsUTF8());
    if (GetScript().m_engineTables.end() == found)
    {
        // An unknown table is an empty pointer here, not an exception as in DropTable.
        return Support::SharedPtr<SQLEngine::DSIExtResultSet>();
    }
    // The table gets its name as the script spells it, not as the query wrote it.
    return Support::SharedPtr<SQLEngine::DSIExtResultSet>(
        new TestStoreEngineTable(found->first, found->second));
}

Support::SharedPtr<SQLEngine::DSIExtProcedure>
TestStoreSqlEngine::OpenProcedure(const korva_wstring&, const korva_wstring&,
                                  const korva_wstring& in_procedure)
{
    return TestStoreProcedure::Open(in_procedure.GetAsUTF8());
}

void TestStoreSqlEngine::CreateTable(Support::SharedPtr<SQLEngine::TableSpecification> in_specification)
{
    const std::string name = in_specification->GetName().GetAsUTF8();
    // This check has to come before the store at the end: with "Orders" present, assigning to
    // "ORDERS" would add a second entry instead of replacing the first, and lookups would then
    // find just one of the two.
    if (GetScript().m_engineTables.end() != FindEngineTable(name))
    {
        throw SQLEngine::SESqlErrorException(
            SQLEngine::SESqlError(SQLEngine::SE_ERR_TABLE_OR_VIEW_ALREADY_EXISTS), {korva_wstring(name)});
    }
    // Filled as a local and stored last, so an exception while the columns are read leaves the
    // script unchanged.
    EngineTable table;
    DSI::IColumns* columns = in_specification->GetColumns();
    for (korva_uint16 index = 0; index < columns->GetColumnCount(); ++index)
    {
        DSI::IColumn* column = columns->GetColumn(index);
        Support::SqlTypeMetadata* type = column->GetMetadata();
        // The unsigned flag is not taken from the specification, so a created column keeps its
        // initial false.
        EngineColumn made;
        made.m_name = column->GetColumnMetadata()->m_name.GetAsUTF8();
        made.m_sqlType = type->GetSqlType();
        made.m_length = static_cast<int>(type->GetLengthOrIntervalPrecision());
        made.m_precision = type->GetPrecision();
        made.m_scale = type->GetScale();
        table.m_columns.push_back(made);
    }
    GetScript().m_engineTables[name] = table;
}

void TestStoreSqlEngine::DropTable(const korva_wstring&, const korva_wstring&, const korva_wstring& in_table,
                                   SQLEngine::DSIExtTableDropOption)
{
    auto found = FindEngineTable(in_table.GetAsUTF8());
    if (GetScript().m_engineTables.end() == found)
    {
        throw SQLEngine::SESqlErrorException(SQLEngine::SESqlError(SQLEngine::SE_ERR_TABLE_OR_VIEW_NOT_FOUND),
                                             {in_table});
    }
    // Erasing by iterator removes the entry whatever case the statement used, and its rows go with
    // it.
    GetScript().m_engineTables.erase(found);
}
} // namespace TestStore
} // namespace Korva
