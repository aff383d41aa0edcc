// A table of the test store's engine road over the script's text rows: cells are converted from
// their text to the column's type when read, and written back as text, so tests script and read
// tables as plain text. Forward-only; the engine's INSERT, UPDATE and DELETE write through it.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTOREENGINETABLE_H
#define ZEVO_TESTS_TESTSTORE_TESTSTOREENGINETABLE_H

#include "SQLEngine/DSIExtSimpleResultSet.h"
#include "TestStoreScript.h"
#include "dsi/Data/DSIResultSetColumns.h"

#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace TestStore
{
class TestStoreEngineTable : public SQLEngine::DSIExtSimpleResultSet
{
public:
    // The table of that name in the script, found again by name on every access (so a table the
    // script replaces is read afresh).
    TestStoreEngineTable(const std::string& in_name, const EngineTable& in_table);
    ~TestStoreEngineTable() override;

    // A column's description as the engine sees it.
    static DSI::IColumn* MakeColumn(const std::string& in_table, const EngineColumn& in_column);

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    bool HasRowCount() override { return true; }
    korva_uint32 GetRowCount() override;
    DSI::IColumns* GetSelectColumns() override { return &m_columns; }
    void GetCatalogName(Support::korva_wstring& out_name) override { out_name = Support::korva_wstring(""); }
    void GetSchemaName(Support::korva_wstring& out_name) override { out_name = Support::korva_wstring(""); }
    void GetTableName(Support::korva_wstring& out_name) override;

    // Writes: a new row is kept aside until it is finished, an updated row the same way.
    void AppendRow() override;
    void OnStartRowUpdate() override;
    bool WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                   bool in_isDefault) override;
    void OnFinishRowUpdate() override;
    void OnCancelRowUpdate() override;
    void DeleteRow() override;

protected:
    void DoCloseCursor() override {}
    void MoveToBeforeFirstRow() override {}
    bool MoveToNextRow() override;

private:
    std::string m_name;
    DSI::DSIResultSetColumns m_columns;
    std::vector<std::optional<std::string>> m_pending;
    bool m_isPending = false;
    bool m_isPendingNew = false;

    // WriteData's work on the pending row, apart from its log line.
    bool WriteCell(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                   bool in_isDefault);
};
} // namespace TestStore
} // namespace Korva

#endif
