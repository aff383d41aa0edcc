// A forward-only result of VARCHAR columns over rows the test script gives.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTORERESULT_H
#define ZEVO_TESTS_TESTSTORE_TESTSTORERESULT_H

#include "dsi/DSIResultSetColumns.h"
#include "dsi/DSISimpleResultSet.h"

#include <string>
#include <vector>

namespace Korva
{
namespace TestStore
{
class TestStoreResult : public DSI::DSISimpleResultSet
{
public:
    TestStoreResult(const std::vector<std::string>& in_columns,
                    const std::vector<std::vector<std::string>>& in_rows);
    ~TestStoreResult() override;

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return DSI::DSI_UNKNOWN_ROW_COUNT; }
    DSI::IColumns* GetSelectColumns() override { return &m_columns; }

protected:
    void DoCloseCursor() override {}
    bool MoveToNextRow() override;

private:
    DSI::DSIResultSetColumns m_columns;
    std::vector<std::vector<std::string>> m_rows;
    std::size_t m_next;
};
} // namespace TestStore
} // namespace Korva

#endif
