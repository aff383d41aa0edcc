// Rows of (INTEGER, DOUBLE, VARCHAR(50)) held in memory, the column-wise rowset buffers the fetch
// benchmarks bind, and the plain memcpy of the rows into those buffers that the fetches are measured
// against.
#ifndef ZEVO_BENCH_COLUMNWISEROWS_H
#define ZEVO_BENCH_COLUMNWISEROWS_H

#include <sql.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace FetchBench
{
constexpr std::size_t TEXT_LENGTH = 50;
constexpr std::size_t TEXT_BUFFER = TEXT_LENGTH + 1;

struct SourceRows
{
    std::vector<std::int32_t> m_integers;
    std::vector<double> m_doubles;
    std::vector<std::string> m_texts;
};

// One element per row of a rowset, each column in its own array, texts TEXT_BUFFER bytes apart.
struct RowsetBuffers
{
    explicit RowsetBuffers(std::size_t in_rowsetSize)
        : m_integers(in_rowsetSize), m_doubles(in_rowsetSize), m_texts(in_rowsetSize * TEXT_BUFFER),
          m_integerLengths(in_rowsetSize), m_doubleLengths(in_rowsetSize), m_textLengths(in_rowsetSize)
    {
    }

    std::vector<std::int32_t> m_integers;
    std::vector<double> m_doubles;
    std::vector<char> m_texts;
    std::vector<SQLLEN> m_integerLengths;
    std::vector<SQLLEN> m_doubleLengths;
    std::vector<SQLLEN> m_textLengths;
};

// Copies every source row into the buffers, a rowset at a time, with their lengths and terminators
// as the driver writes them; returns the number of rows copied.
inline std::uint64_t CopyAllRows(const SourceRows& in_source, RowsetBuffers& io_buffers)
{
    const std::size_t rowsetSize = io_buffers.m_integers.size();
    const std::size_t rowCount = in_source.m_integers.size();
    for (std::size_t first = 0; first < rowCount; first += rowsetSize)
    {
        for (std::size_t i = 0; (i < rowsetSize) && (first + i < rowCount); ++i)
        {
            const std::size_t row = first + i;
            std::memcpy(&io_buffers.m_integers[i], &in_source.m_integers[row], sizeof(std::int32_t));
            io_buffers.m_integerLengths[i] = sizeof(std::int32_t);
            std::memcpy(&io_buffers.m_doubles[i], &in_source.m_doubles[row], sizeof(double));
            io_buffers.m_doubleLengths[i] = sizeof(double);
            const std::string& text = in_source.m_texts[row];
            std::memcpy(&io_buffers.m_texts[i * TEXT_BUFFER], text.data(), text.size());
            io_buffers.m_texts[i * TEXT_BUFFER + text.size()] = '\0';
            io_buffers.m_textLengths[i] = static_cast<SQLLEN>(text.size());
        }
        benchmark::DoNotOptimize(io_buffers.m_texts.data());
        benchmark::ClobberMemory();
    }
    return rowCount;
}
} // namespace FetchBench

#endif
