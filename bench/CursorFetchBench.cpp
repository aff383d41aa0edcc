// Fetching a million rows of (INTEGER, DOUBLE, VARCHAR(50)) through the ODBC forward-only cursor:
// into bound columns a rowset of 1000 rows at a time, and through SQLGetData row by row; beside a
// plain memcpy of the same bytes into the same buffers, the floor any driver is measured against.
// The rows come from a data-store result that serves cells from memory, as the test store does,
// so the figures are the ODBC layer's own cost.
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "tests/odbc/ExecTestSupport.h"

#include "ColumnWiseRows.h"

#include <benchmark/benchmark.h>

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Korva;

constexpr std::size_t ROW_COUNT = 1000000;
constexpr std::size_t ROWSET_SIZE = 1000;
using FetchBench::TEXT_BUFFER;

// The rows, made once: the result and the memcpy baseline read the same values.
FetchBench::SourceRows MakeRows()
{
    FetchBench::SourceRows rows;
    rows.m_integers.reserve(ROW_COUNT);
    rows.m_doubles.reserve(ROW_COUNT);
    rows.m_texts.reserve(ROW_COUNT);
    for (std::size_t i = 0; i < ROW_COUNT; ++i)
    {
        rows.m_integers.push_back(static_cast<korva_int32>(i * 7));
        rows.m_doubles.push_back(static_cast<double>(i) * 0.25);
        // 10 to 49 characters.
        rows.m_texts.push_back("row-" + std::to_string(i) + std::string(6 + (i % 40), 'x'));
        rows.m_texts.back().resize(10 + (i % 40), 'y');
    }
    return rows;
}

const FetchBench::SourceRows& GetRows()
{
    static const FetchBench::SourceRows rows = MakeRows();
    return rows;
}

// A forward-only result over the rows in memory.
class MemoryResult : public DSI::IResult
{
public:
    MemoryResult() : m_rows(GetRows())
    {
        for (korva_int16 type : {SQL_INTEGER, SQL_DOUBLE, SQL_VARCHAR})
        {
            DSI::DSIColumnMetadata* column = new DSI::DSIColumnMetadata();
            column->m_columnLength = (SQL_VARCHAR == type) ? 50 : 0;
            Support::SqlTypeMetadata* metadata = ExecTest::MakeMetadata(type, Support::ENC_UTF8);
            if (SQL_VARCHAR == type)
            {
                metadata->SetLengthOrIntervalPrecision(50);
            }
            m_columns.AddColumn(new DSI::DSIResultSetColumn(metadata, column));
        }
    }

    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override
    {
        switch (in_column)
        {
        case 0:
            std::memcpy(io_data->GetBuffer(), &m_rows.m_integers[m_current], sizeof(korva_int32));
            return false;
        case 1:
            std::memcpy(io_data->GetBuffer(), &m_rows.m_doubles[m_current], sizeof(double));
            return false;
        default:
        {
            const std::string& text = m_rows.m_texts[m_current];
            const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(in_offset), text.size());
            std::size_t count = text.size() - start;
            if ((in_maxSize >= 0) && (static_cast<std::size_t>(in_maxSize) < count))
            {
                count = static_cast<std::size_t>(in_maxSize);
            }
            io_data->SetLength(static_cast<korva_uint32>(count));
            std::memcpy(io_data->GetBuffer(), text.data() + start, count);
            return start + count < text.size();
        }
        }
    }

    void MarkCell(korva_uint16) override {}
    DSI::DSIResultType GetResultType() override { return DSI::DSI_RESULT_SET; }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return DSI::DSI_UNKNOWN_ROW_COUNT; }
    DSI::IColumns* GetSelectColumns() override { return &m_columns; }
    void SetCursorType(DSI::DSICursorType) override {}
    void SetFetchRowsetSize(korva_uint32) override {}

    bool Move(DSI::DSIDirection, korva_int32) override
    {
        if (m_next >= ROW_COUNT)
        {
            return false;
        }
        m_current = m_next++;
        return true;
    }

private:
    const FetchBench::SourceRows& m_rows;
    DSI::DSIResultSetColumns m_columns;
    std::size_t m_current = 0;
    std::size_t m_next = 0;
};

template <typename T>
void Bind(ODBC::AppDescriptor& io_ard, SQLUSMALLINT in_column, SQLSMALLINT in_cType, T* in_data,
          SQLLEN in_bufferLength, SQLLEN* in_lengths)
{
    io_ard.SetField(in_column, SQL_DESC_CONCISE_TYPE, &in_cType, SQL_IS_SMALLINT);
    io_ard.SetField(in_column, SQL_DESC_OCTET_LENGTH, &in_bufferLength, 0);
    io_ard.SetField(in_column, SQL_DESC_DATA_PTR, in_data, SQL_IS_POINTER);
    io_ard.SetField(in_column, SQL_DESC_OCTET_LENGTH_PTR, in_lengths, SQL_IS_POINTER);
    io_ard.SetField(in_column, SQL_DESC_INDICATOR_PTR, in_lengths, SQL_IS_POINTER);
}

// Column-wise bound arrays of one rowset.
using FetchBench::RowsetBuffers;

void BM_BoundColumns(benchmark::State& state)
{
    ExecTest::InstallExecServices();
    GetRows();
    RowsetBuffers buffers(ROWSET_SIZE);
    std::size_t rows = 0;
    for (auto _ : state)
    {
        MemoryResult result;
        std::unique_ptr<ODBC::DiagManager> diag = ExecTest::MakeDiagManager();
        ODBC::ImplicitAppDescriptor ard(reinterpret_cast<SQLHANDLE>(0x90), DescTest::Messages(), nullptr,
                                        true, nullptr);
        Bind(ard, 1, SQL_C_SLONG, buffers.m_integers.data(), sizeof(korva_int32),
             buffers.m_integerLengths.data());
        Bind(ard, 2, SQL_C_DOUBLE, buffers.m_doubles.data(), sizeof(double), buffers.m_doubleLengths.data());
        Bind(ard, 3, SQL_C_CHAR, buffers.m_texts.data(), TEXT_BUFFER, buffers.m_textLengths.data());
        ODBC::ForwardOnlyCursor cursor(&result, diag.get(), false, true);
        SQLULEN fetched = 0;
        while (SQL_NO_DATA != cursor.FetchRowset(SQL_FETCH_NEXT, 0, ROWSET_SIZE, &ard, nullptr, &fetched))
        {
            rows += fetched;
        }
        benchmark::DoNotOptimize(buffers.m_texts.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
}

void BM_GetData(benchmark::State& state)
{
    ExecTest::InstallExecServices();
    GetRows();
    korva_int32 integer = 0;
    double value = 0;
    char text[TEXT_BUFFER];
    Support::SqlCData integerTarget(SQL_C_SLONG);
    integerTarget.SetBuffer(&integer);
    integerTarget.GetMetadata()->SetBufferLength(sizeof(integer));
    Support::SqlCData doubleTarget(SQL_C_DOUBLE);
    doubleTarget.SetBuffer(&value);
    doubleTarget.GetMetadata()->SetBufferLength(sizeof(value));
    Support::SqlCData textTarget(SQL_C_CHAR);
    textTarget.SetBuffer(text);
    textTarget.GetMetadata()->SetBufferLength(TEXT_BUFFER);
    std::size_t rows = 0;
    for (auto _ : state)
    {
        MemoryResult result;
        std::unique_ptr<ODBC::DiagManager> diag = ExecTest::MakeDiagManager();
        ODBC::ImplicitAppDescriptor ard(reinterpret_cast<SQLHANDLE>(0x91), DescTest::Messages(), nullptr,
                                        true, nullptr);
        ODBC::ForwardOnlyCursor cursor(&result, diag.get(), false, true);
        SQLLEN length = 0;
        while (SQL_NO_DATA != cursor.FetchRowset(SQL_FETCH_NEXT, 0, 1, &ard, nullptr, nullptr))
        {
            cursor.GetData(1, &integerTarget, &length);
            cursor.GetData(2, &doubleTarget, &length);
            cursor.GetData(3, &textTarget, &length);
            ++rows;
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
}

// The same bytes copied into the same column-wise buffers, with their lengths and terminators.
void BM_Memcpy(benchmark::State& state)
{
    const FetchBench::SourceRows& source = GetRows();
    RowsetBuffers buffers(ROWSET_SIZE);
    std::uint64_t rows = 0;
    for (auto _ : state)
    {
        rows += FetchBench::CopyAllRows(source, buffers);
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
}
} // namespace

BENCHMARK(BM_BoundColumns)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetData)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->Iterations(3);
