// Sorting 10^7 (INTEGER, VARCHAR(16)) rows under a memory budget with the sorted temporary table:
// the rows are appended, sorted by the integer by the external merge sort through swap files, and
// read back in order. bench/sort_vs_gnu_sort.sh runs it beside GNU sort on the same data.
//
// Environment: ROWSTORE_BENCH_ROWS (default 10000000) and ROWSTORE_BENCH_MEMORY_MB (default 64)
// size the run; ROWSTORE_BENCH_DATA names a file of "<integer>\t<text>" lines to sort instead of
// generated rows; ROWSTORE_BENCH_WRITE_DATA names a file that receives the generated rows as such
// lines before the timed run (the script hands it to GNU sort); ROWSTORE_BENCH_SWAP is the folder
// of the swap files (default: the system's temporary folder).
#include "dsi/Data/DSIColumn.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/KorvaSettingReader.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include <benchmark/benchmark.h>
#include <sqlext.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::SQLEngine;
using namespace Korva::Support;

namespace
{
// One source row. All rows stay in memory during the run, outside the budget given to the
// MemoryManager, so the process uses far more than that budget.
struct Row
{
    korva_int32 m_key;
    // Not terminated by a zero: 16 letters fill it completely, so m_length must be used wherever
    // the text is read.
    char m_text[16];
    korva_uint8 m_length;
};

// The default applies only when the variable is unset. An empty or non-numeric value is read as 0.
korva_uint64 EnvNumber(const char* in_name, korva_uint64 in_default)
{
    const char* value = std::getenv(in_name);
    return (nullptr == value) ? in_default : std::strtoull(value, nullptr, 10);
}

// The generator the script also uses: a 64-bit LCG; key in [0, 2^31), text of 16 letters.
std::vector<Row> GenerateRows(korva_uint64 in_count)
{
    std::vector<Row> rows(in_count);
    korva_uint64 state = 20261217;
    for (Row& row : rows)
    {
        // The unsigned arithmetic wraps at 2^64, which is the generator's modulus. Each row takes
        // 17 steps, one for the key and 16 for the letters; another implementation must keep that
        // order to produce the same data.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the top 31 bits, so the key is never negative. The high bits are used
        // because the low bits of such a generator repeat after short periods.
        row.m_key = static_cast<korva_int32>(state >> 33);
        for (int i = 0; i < 16; ++i)
        {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            row.m_text[i] = static_cast<char>('a' + (state >> 33) % 26);
        }
        row.m_length = 16;
    }
    return rows;
}

std::vector<Row> ReadRows(const char* in_path)
{
    std::vector<Row> rows;
    std::ifstream input(in_path);
    std::string line;
    while (std::getline(input, line))
    {
        const size_t tab = line.find('\t');
        Row row{};
        // Parsing stops at the tab, the first character that can't belong to the number.
        row.m_key = static_cast<korva_int32>(std::strtol(line.c_str(), nullptr, 10));
        // Text beyond 16 characters is cut off, so the copy below can't overrun m_text. In a line
        // without a tab, npos + 1 wraps to 0 and the text is taken from the start of the line.
        const std::string text = line.substr(tab + 1, 16);
        std::memcpy(row.m_text, text.data(), text.size());
        row.m_length = static_cast<korva_uint8>(text.size());
        rows.push_back(row);
    }
    return rows;
}

void WriteRows(const std::vector<Row>& in_rows, const char* in_path)
{
    // Binary mode keeps each line end a single newline byte on every platform.
    std::ofstream output(in_path, std::ios::binary);
    std::string line;
    for (const Row& row : in_rows)
    {
        line = std::to_string(row.m_key);
        line += '\t';
        line.append(row.m_text, row.m_length);
        line += '\n';
        output << line;
    }
}

const std::vector<Row>& Rows()
{
    // The rows are loaded, and written out if a target is named, on the first call. The benchmark
    // makes that call before its timed loop, so neither is measured. The target file is written
    // whether the rows were generated or read.
    static const std::vector<Row> rows = []
    {
        const char* path = std::getenv("ROWSTORE_BENCH_DATA");
        std::vector<Row> result =
            (nullptr != path) ? ReadRows(path) : GenerateRows(EnvNumber("ROWSTORE_BENCH_ROWS", 10000000));
        if (const char* target = std::getenv("ROWSTORE_BENCH_WRITE_DATA"))
        {
            WriteRows(result, target);
        }
        return result;
    }();
    return rows;
}

void Setup()
{
    // The process-wide instances below are installed once, even if the benchmark function is
    // entered again for a repetition.
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    SingletonWrapperT<SqlDataTypeUtilities>::SetInstance(new SqlDataTypeUtilities());
    // Must be in place before MakeColumn runs, because that goes through this factory's instance.
    SingletonWrapperT<SqlTypeMetadataFactory>::SetInstance(new SqlTypeMetadataFactory());
    SingletonWrapperT<SqlDataFactory>::SetInstance(new SqlDataFactory());
    KorvaSettingReader::InitializeInstance(korva_wstring("zevo-bench-absent.ini"),
                                           korva_wstring("ZEVO_BENCH_NO_SUCH_VARIABLE"),
                                           korva_wstring("Driver"));
    const char* swap = std::getenv("ROWSTORE_BENCH_SWAP");
    KorvaSettingReader::SetSwapFilePath((nullptr != swap) ? std::string(swap)
                                                          : std::filesystem::temp_directory_path().string());
    MemoryManager::SetMemoryStrategy(MEMORY_STRATEGY_DEFAULT);
    // The shift turns MiB into bytes: 64 becomes 67,108,864. The result goes into 32 bits, so the
    // setting must stay below 4096, which would wrap to 0.
    MemoryManager::SetInstance(
        new MemoryManager(static_cast<korva_uint32>(EnvNumber("ROWSTORE_BENCH_MEMORY_MB", 64) << 20)));
}

IColumn* MakeColumn(korva_int16 in_sqlType, korva_uint32 in_length)
{
    SqlTypeMetadata* type = SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        in_sqlType, false, TDW_BUFFER_OWNED);
    // Zero means that the type has no length to set, as for the INTEGER column.
    if (0 != in_length)
    {
        type->SetLengthOrIntervalPrecision(in_length);
    }
    return new DSIColumn(type, new DSIColumnMetadata());
}

// Fill, sort and read back in order, as the query sort does (64 KiB blocks, fan-in 256).
void BM_SortedTemporaryTable(benchmark::State& io_state)
{
    // Comes before any column is made, since the columns need the factories it installs.
    Setup();
    const std::vector<Row>& rows = Rows();
    DSIResultSetColumns columns;
    columns.AddColumn(MakeColumn(SQL_INTEGER, 0));
    columns.AddColumn(MakeColumn(SQL_VARCHAR, 16));
    // One holder per column, reused for every row both when writing and when reading back.
    SqlFixedLengthType<korva_int32> key(columns.GetColumn(0)->GetMetadata());
    SqlVarLengthOwnedType text(columns.GetColumn(1)->GetMetadata());
    const std::atomic<bool> cancel{false};
    korva_int64 checksum = 0;
    for (auto _ : io_state)
    {
        // Created inside the loop, so the time covers the table's construction and destruction as
        // well as the filling, sorting and reading.
        ETSortedTemporaryTable table(
            {SESortSpec{0, true}},
            AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(&columns, nullptr, false)), nullptr, 2,
            65536, 256, cancel, nullptr, ET_NC_LOW);
        for (const Row& row : rows)
        {
            // Appends the row that the two WriteData calls then fill, so it must come first for
            // each row.
            table.AppendRow(true);
            *static_cast<korva_int32*>(key.GetBuffer()) = row.m_key;
            table.WriteData(0, &key, 0);
            // The length is set before the buffer is requested, so the pointer used for the copy
            // is the one that belongs to this length.
            text.SetLength(row.m_length);
            std::memcpy(text.GetBuffer(), row.m_text, row.m_length);
            table.WriteData(1, &text, 0);
        }
        // Has to follow the last append and precede the first Move: the loop below expects the
        // rows in key order.
        table.Sort();
        // The smallest possible key, so the first row passes the order check whatever its value.
        korva_int32 previous = INT32_MIN;
        while (table.Move(DSI_DIR_NEXT, 0))
        {
            table.RetrieveData(0, &key, 0, -1);
            table.RetrieveData(1, &text, 0, -1);
            const korva_int32 value = *static_cast<korva_int32*>(key.GetBuffer());
            // Only a falling key is an error. Equal keys are normal: 10^7 draws from 2^31 values
            // give about 23,000 equal pairs.
            if (value < previous)
            {
                io_state.SkipWithError("rows out of order");
                break;
            }
            previous = value;
            // Uses both columns of each row, so that the values read back count as needed and the
            // compiler can't discard the work.
            checksum += value + text.GetLength();
        }
    }
    benchmark::DoNotOptimize(checksum);
    io_state.SetItemsProcessed(io_state.iterations() * static_cast<korva_int64>(rows.size()));
    io_state.counters["rows"] = static_cast<double>(rows.size());
    io_state.counters["budget_MiB"] = static_cast<double>(EnvNumber("ROWSTORE_BENCH_MEMORY_MB", 64));
}
} // namespace

// One iteration is a complete sort of all rows. Wall-clock time is reported because waiting for
// the swap files takes no CPU time and would otherwise be missing from the figure.
BENCHMARK(BM_SortedTemporaryTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
