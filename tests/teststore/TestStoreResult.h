// A forward-only result over rows the test script gives or generates, with VARCHAR, VARBINARY,
// INTEGER and DOUBLE columns served in their own SQL types.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTORERESULT_H
#define ZEVO_TESTS_TESTSTORE_TESTSTORERESULT_H

#include "TestStoreScript.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSISimpleResultSet.h"

#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace TestStore
{
class TestStoreResult : public DSI::DSISimpleResultSet
{
public:
    // VARCHAR(128) columns of these names over the rows.
    TestStoreResult(const std::vector<std::string>& in_columns,
                    const std::vector<std::vector<std::string>>& in_rows);

    // Typed columns over the rows as text (cells equal to in_nullCell are NULL), or over
    // in_generatedRowCount generated rows when that is above 0.
    TestStoreResult(const std::vector<ScriptedColumn>& in_columns,
                    const std::vector<std::vector<std::string>>& in_rows,
                    const std::optional<std::string>& in_nullCell, std::uint64_t in_generatedRowCount);
    ~TestStoreResult() override;

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    // As the script's m_serveDirect says, when the result was made.
    DSI::DSIDirectResult RetrieveDirect(korva_uint16 in_column, DSI::DSIDirectForm in_form, korva_int16,
                                        void* out_buffer, korva_int64 in_bufferLength,
                                        korva_int64& out_length) override;
    bool HasDirectRetrieval() const override { return m_isDirect; }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return DSI::DSI_UNKNOWN_ROW_COUNT; }
    DSI::IColumns* GetSelectColumns() override { return &m_columns; }

protected:
    void DoCloseCursor() override {}
    bool MoveToNextRow() override;

private:
    void AddColumn(const ScriptedColumn& in_column);

    std::vector<ScriptedColumn> m_columnTypes;
    DSI::DSIResultSetColumns m_columns;
    std::vector<std::vector<std::string>> m_rows;
    std::optional<std::string> m_nullCell;
    std::uint64_t m_generatedRowCount;
    // The current row, counted from 1; 0 before the first.
    std::uint64_t m_current;
    bool m_isDirect = false;
};
} // namespace TestStore
} // namespace Korva

#endif
