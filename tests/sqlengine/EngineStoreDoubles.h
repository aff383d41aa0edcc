// A data store for the engine's statement tests: writable tables held in memory that log every
// write the engine makes, a data engine that creates, finds and drops them, and one execution's
// contexts over both.
#ifndef KORVA_TESTS_SQLENGINE_ENGINESTOREDOUBLES_H
#define KORVA_TESTS_SQLENGINE_ENGINESTOREDOUBLES_H

#include "ETreeTestDoubles.h"
#include "EngineTestDoubles.h"
#include "tests/support/RecordingWarningListener.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/TableSpecification.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/DSIExtIndexMetadata.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Korva
{
namespace EngineStoreTest
{
using ETreeTest::Cell;
using ETreeTest::MemoryColumn;
using Support::korva_wstring;

// A table whose rows the engine may append, rewrite and delete. Every call is logged; a character
// or binary value longer than the column's store limit is cut and reported as truncated.
class WritableTable : public ETreeTest::MemoryResultSet
{
public:
    // Both vectors hold one entry per column, at the column's own index: a NULL default, and a
    // store limit of 0, which WriteData takes as no limit. The catalog and schema names are the
    // same for every table.
    WritableTable(const std::string& in_name, const std::vector<MemoryColumn>& in_columns)
        : MemoryResultSet("cat", "sch", in_name, in_columns), m_defaults(in_columns.size()),
          m_storeLimits(in_columns.size(), 0)
    {
    }

    // The new row is built in m_pending, and m_rows stays as it is until OnFinishRowUpdate. All
    // its cells start as NULL, so a column that is not written ends up NULL; m_defaults comes in
    // only through WriteData with in_isDefault set.
    void AppendRow() override
    {
        m_log.push_back("append");
        m_pending.assign(m_defaults.size(), Cell());
        m_isPendingNew = true;
    }

    // Copies the current row, so that columns the update does not write keep their values when the
    // whole row is put back. at() throws if the position is not on a row.
    void OnStartRowUpdate() override
    {
        m_log.push_back("start");
        m_pending = m_rows.at(GetCurrentRow());
        m_isPendingNew = false;
    }

    // Returns true only when the value was cut. It fills m_pending, so AppendRow or
    // OnStartRowUpdate must come first: before either of them m_pending is empty and at() throws.
    bool WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                   bool in_isDefault) override
    {
        Cell& cell = m_pending.at(in_column);
        // A default is copied as it stands: in_data is not looked at and the store limit is not
        // applied.
        if (in_isDefault)
        {
            m_log.push_back("default " + std::to_string(in_column));
            cell = m_defaults.at(in_column);
            return false;
        }
        m_log.push_back("write " + std::to_string(in_column) + "@" + std::to_string(in_offset));
        if (in_data->IsNull())
        {
            cell.reset();
            return false;
        }
        const std::string bytes(static_cast<const char*>(in_data->GetBuffer()), in_data->GetLength());
        // A value may come in parts. Offset 0 starts the cell afresh; any other offset appends and
        // is not used as a position, so parts must arrive in order. With a limit of 5, "abc" at 0
        // is kept whole and returns false; "defg" at 3 then makes "abcdefg", which is cut to
        // "abcde" and returns true.
        cell = (0 == in_offset) ? bytes : cell.value_or("") + bytes;
        const size_t limit = m_storeLimits.at(in_column);
        // The limit is compared with the bytes of the whole cell so far, not of this part alone. A
        // value of exactly the limit is not cut.
        if ((0 != limit) && (cell->size() > limit))
        {
            cell->resize(limit);
            return true;
        }
        return false;
    }

    void OnFinishRowUpdate() override
    {
        m_log.push_back("finish");
        // A new row goes to the end, whatever the current row is. A rewrite replaces the row that
        // is current now, so the position must be the same as at OnStartRowUpdate.
        if (m_isPendingNew)
        {
            m_rows.push_back(m_pending);
        }
        else
        {
            m_rows.at(GetCurrentRow()) = m_pending;
        }
    }

    // Nothing needs undoing here: m_rows has not been touched, and the next AppendRow or
    // OnStartRowUpdate replaces m_pending as a whole.
    void OnCancelRowUpdate() override { m_log.push_back("cancel"); }

    void DeleteRow() override
    {
        m_log.push_back("delete");
        m_rows.erase(m_rows.begin() + GetCurrentRow());
        // The following row slides into the deleted one's number, so the position steps back. With
        // rows A, B and C, deleting B at row 1 leaves the position at 0, and the move to row 1
        // finds C instead of skipping it.
        SetCurrentRow(GetCurrentRow() - 1);
    }

    void CreateIndex(const korva_wstring& in_name, std::vector<SQLEngine::DSIExtIndexColumn*>& in_columns,
                     const korva_wstring&, bool) override
    {
        m_log.push_back("create index " + in_name.GetAsUTF8() + " on " + std::to_string(in_columns.size()));
        // The metadata gets the name, the default type and an empty column list. The number of
        // columns asked for shows only in the log, and the type and uniqueness arguments are
        // ignored.
        Support::AutoVector<SQLEngine::DSIExtIndexColumn> none;
        m_indexes.push_back(
            new SQLEngine::DSIExtIndexMetadata(in_name, SQLEngine::DSIEXT_INDEX_DEFAULT, none));
    }

    // The index is found by address, so in_index must be a pointer held in m_indexes. Its name is
    // logged first because the object is gone after the delete.
    void DropIndex(SQLEngine::DSIExtIndexMetadata* in_index) override
    {
        m_log.push_back("drop index " + in_index->GetName().GetAsUTF8());
        m_indexes.erase(std::find(m_indexes.begin(), m_indexes.end(), in_index));
        delete in_index;
    }

    void SetCursorType(DSI::DSICursorType in_cursorType) override
    {
        // Openings go into the same log as the writes, so their order relative to each other can
        // be read from it.
        m_log.push_back("open");
        MemoryResultSet::SetCursorType(in_cursorType);
    }

    // The log since the last call, emptied.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> log;
        log.swap(m_log);
        return log;
    }

    std::vector<Cell> m_defaults;
    std::vector<size_t> m_storeLimits;
    std::vector<std::string> m_log;

private:
    // There is one pending row per table, shared by its cursors, so one cursor's row update must
    // end before another cursor starts its own.
    std::vector<Cell> m_pending;
    bool m_isPendingNew = false;
};

// One opening of a writable table: a cursor of its own over the table's rows, so that a table
// read twice in one statement (a self-join) is read twice; every other call reaches the table,
// which it first puts on this cursor's row.
class TableCursor : public SQLEngine::DSIExtSimpleResultSet
{
public:
    explicit TableCursor(Support::SharedPtr<WritableTable> in_table) : m_table(in_table) {}

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override
    {
        return OnRow()->RetrieveData(in_column, io_data, in_offset, in_maxSize);
    }
    // The flags are kept by the table, so two cursors over one table see and change the same ones.
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override
    {
        m_table->SetDataNeeded(in_column, in_isDataNeeded);
    }
    bool GetDataNeeded(korva_uint16 in_column) override { return m_table->GetDataNeeded(in_column); }
    bool HasRowCount() override { return m_table->HasRowCount(); }
    korva_uint32 GetRowCount() override { return m_table->GetRowCount(); }
    DSI::IColumns* GetSelectColumns() override { return m_table->GetSelectColumns(); }
    void SetCursorType(DSI::DSICursorType in_cursorType) override { m_table->SetCursorType(in_cursorType); }
    void GetCatalogName(korva_wstring& out_name) override { m_table->GetCatalogName(out_name); }
    void GetSchemaName(korva_wstring& out_name) override { m_table->GetSchemaName(out_name); }
    void GetTableName(korva_wstring& out_name) override { m_table->GetTableName(out_name); }
    void AppendRow() override { OnRow()->AppendRow(); }
    void OnStartRowUpdate() override { OnRow()->OnStartRowUpdate(); }
    bool WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                   bool in_isDefault) override
    {
        return OnRow()->WriteData(in_column, in_data, in_offset, in_isDefault);
    }
    void OnFinishRowUpdate() override { OnRow()->OnFinishRowUpdate(); }
    void OnCancelRowUpdate() override { OnRow()->OnCancelRowUpdate(); }
    void DeleteRow() override
    {
        OnRow()->DeleteRow();
        // The next move reaches the row that took the deleted one's place.
        SetCurrentRow(m_table->GetCurrentRow());
    }
    std::vector<SQLEngine::DSIExtIndexMetadata*>& GetIndexes() override { return m_table->GetIndexes(); }
    void CreateIndex(const korva_wstring& in_name, std::vector<SQLEngine::DSIExtIndexColumn*>& in_columns,
                     const korva_wstring& in_type, bool in_isUnique) override
    {
        m_table->CreateIndex(in_name, in_columns, in_type, in_isUnique);
    }
    void DropIndex(SQLEngine::DSIExtIndexMetadata* in_index) override { m_table->DropIndex(in_index); }

protected:
    void DoCloseCursor() override { m_table->CloseCursor(); }
    void MoveToBeforeFirstRow() override {}
    // Only tests the current row number; it does not advance it. The size is read afresh at each
    // move, so rows appended or deleted during a scan count at once.
    bool MoveToNextRow() override { return static_cast<size_t>(GetCurrentRow()) < m_table->m_rows.size(); }

private:
    // The table has a single current row, which another cursor may have moved since this one's
    // last call. Without setting it here first, a self-join would read or change the other
    // cursor's row.
    WritableTable* OnRow()
    {
        m_table->SetCurrentRow(GetCurrentRow());
        return m_table.Get();
    }

    // Shared with the engine's map, so a table dropped while a cursor is open lives until that
    // cursor goes.
    Support::SharedPtr<WritableTable> m_table;
};

// Finds tables by name, each opening with a cursor of its own; CREATE TABLE makes a writable table
// of the specification's columns.
class StoreEngine : public SQLEngine::DSIExtSqlDataEngine
{
public:
    explicit StoreEngine(DSI::IStatement* in_statement) : DSIExtSqlDataEngine(in_statement, true) {}

    DSI::DSIMetadataSource* MakeNewMetadataTable(DSI::DSIMetadataTableID, DSI::DSIMetadataRestrictions&,
                                                 const korva_wstring&, const korva_wstring&, bool) override
    {
        return nullptr;
    }

    Support::SharedPtr<SQLEngine::DSIExtResultSet> OpenTable(const korva_wstring&, const korva_wstring&,
                                                             const korva_wstring& in_table,
                                                             SQLEngine::DSIExtTableOpenType) override
    {
        // Only the table name counts, and it must match exactly; catalog, schema and open type are
        // ignored. An unknown name gives a null pointer, not an exception.
        auto found = m_tables.find(in_table.GetAsUTF8());
        return (m_tables.end() == found)
                   ? Support::SharedPtr<SQLEngine::DSIExtResultSet>()
                   : Support::SharedPtr<SQLEngine::DSIExtResultSet>(new TableCursor(found->second));
    }

    Support::AutoPtr<SQLEngine::DSIExtMetadataHelper> CreateMetadataHelper() override
    {
        return Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>();
    }

    void CreateTable(Support::SharedPtr<SQLEngine::TableSpecification> in_specification) override
    {
        std::vector<MemoryColumn> columns;
        DSI::IColumns* specified = in_specification->GetColumns();
        for (korva_uint16 i = 0; i < specified->GetColumnCount(); ++i)
        {
            Support::SqlTypeMetadata* type = specified->GetColumn(i)->GetMetadata();
            // Columns are named by position, c0, c1 and so on, not by the names in the
            // specification. Only the SQL type and the length are carried over.
            columns.push_back(
                {"c" + std::to_string(i), type->GetSqlType(), type->GetLengthOrIntervalPrecision()});
        }
        Add(new WritableTable(in_specification->GetName().GetAsUTF8(), columns));
    }

    void DropTable(const korva_wstring&, const korva_wstring&, const korva_wstring& in_table,
                   SQLEngine::DSIExtTableDropOption in_option) override
    {
        // The option is recorded even when no such table exists, in which case the erase does
        // nothing.
        m_dropOptions.push_back(in_option);
        m_tables.erase(in_table.GetAsUTF8());
    }

    // Takes ownership of in_table and replaces a table of the same name. The returned pointer is
    // for access only and is good while the map or an open cursor still holds the table.
    WritableTable* Add(WritableTable* in_table)
    {
        korva_wstring name;
        in_table->GetTableName(name);
        m_tables[name.GetAsUTF8()] = Support::SharedPtr<WritableTable>(in_table);
        return in_table;
    }

    // Returns the table itself, without a cursor and without passing ownership, or null if the
    // name is unknown.
    WritableTable* Find(const std::string& in_name)
    {
        auto found = m_tables.find(in_name);
        return (m_tables.end() == found) ? nullptr : found->second.Get();
    }

    std::map<std::string, Support::SharedPtr<WritableTable>> m_tables;
    std::vector<SQLEngine::DSIExtTableDropOption> m_dropOptions;
};

// The statement chain, the store's engine, and one prepare's and one execution's contexts; the
// process-wide converter factory while the chain lives, unless one is installed already.
struct EngineChain
{
    EngineChain()
        : m_context(new SQLEngine::DSIExtDataEngineContext(&m_chain.m_statement, &m_engine)),
          m_executorContext(m_context, nullptr)
    {
        // Done in the body because m_warnings is declared after m_executorContext and is not yet
        // constructed when the initializer list runs.
        m_executorContext.SetWarningListener(&m_warnings);
        if (nullptr == Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance)
        {
            Support::SingletonWrapperT<Support::SqlConverterFactory>::SetInstance(
                new Support::SqlConverterFactory());
            m_ownsConverters = true;
        }
    }

    ~EngineChain()
    {
        // A chain that found a factory already installed leaves it in place for whoever installed
        // it.
        if (m_ownsConverters)
        {
            Support::SingletonWrapperT<Support::SqlConverterFactory>::Destroy();
        }
    }

    bool m_ownsConverters = false;

    // The order of declaration matters: the engine takes the statement's address, the data engine
    // context takes both, and the executor context takes that context, so each must be constructed
    // after what it uses.
    EngineTest::Chain m_chain;
    StoreEngine m_engine{&m_chain.m_statement};
    Support::SharedPtr<SQLEngine::DSIExtDataEngineContext> m_context;
    SQLEngine::DSIExtExecutorContext m_executorContext;
    RecordingWarningListener m_warnings;
};
} // namespace EngineStoreTest
} // namespace Korva

#endif
