// Exact-decimal add, multiply and print against the same work on __int128 values with a fixed
// scale. Each benchmark runs over a batch of values; "per_value" is the time per value.
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/numarith.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

using Korva::Support::TDWExactNumericType;

namespace
{
// Both sides of a comparison loop over this many values per iteration, and SetPerValue divides by
// it. It is even, so the indexes i and BATCH - 1 - i always differ in parity.
const int BATCH = 1024;

// Values of up to 18 digits with scale 2 (as in DECIMAL(18,2)), and their __int128 twins.
struct Operands
{
    std::vector<TDWExactNumericType> decimals;
    std::vector<__int128> integers;

    explicit Operands(int in_maxDigits)
    {
        // The fixed seed gives each benchmark the same sequence, so the decimal and __int128 runs
        // work on equal values.
        std::mt19937_64 random(42);
        for (int i = 0; i < BATCH; ++i)
        {
            // The remainder has at most 18 digits, which fits a long long.
            long long value = static_cast<long long>(random() % 1000000000000000000ULL);
            std::string digits = std::to_string(value);
            if (static_cast<int>(digits.size()) > in_maxDigits)
            {
                // Keeps the leading digits: with a limit of 9, 123456789012345678 becomes
                // 123456789.
                digits.resize(in_maxDigits);
                value = std::stoll(digits);
            }
            // Odd indexes turn negative, so additions mix signs and a running sum partly cancels.
            if (0 != (i & 1))
            {
                value = -value;
            }
            TDWExactNumericType decimal(value);
            // The exponent places the point: 12345 stands for 123.45, while the twin below stays
            // the unscaled 12345.
            decimal.exponent = -2;
            decimals.push_back(decimal);
            integers.push_back(value);
        }
    }
};

void SetPerValue(benchmark::State& io_state)
{
    // An inverted rate is time divided by values: 1000 iterations in 1.024 ms are 1,024,000
    // values, so 1 ns each. Call it after the timing loop, when the iteration count is complete.
    io_state.counters["per_value"] =
        benchmark::Counter(static_cast<double>(io_state.iterations()) * BATCH,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Writes digits backwards from the buffer's end, so nothing has to be reversed.
std::string Int128ToText(__int128 in_value, int in_scale)
{
    char buffer[64];
    char* end = buffer + sizeof(buffer);
    char* position = end;
    const bool negative = in_value < 0;
    // Negating in the unsigned type stays defined even for the smallest __int128, whose magnitude
    // has no signed counterpart.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(in_value) : in_value;
    int written = 0;
    do
    {
        *--position = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
        // The point goes in once in_scale digits are out. The loop then runs until at least one
        // digit precedes it: 5 at scale 2 gives 0.05, and -1234 gives -12.34.
        if (++written == in_scale)
        {
            *--position = '.';
        }
    } while ((0 != magnitude) || (written <= in_scale));
    if ('.' == *position)
    {
        *--position = '0';
    }
    if (negative)
    {
        *--position = '-';
    }
    return std::string(position, end);
}

void BM_ExactDecimalAdd(benchmark::State& io_state)
{
    const Operands operands(18);
    for (auto _ : io_state)
    {
        // A fresh sum per iteration keeps its size from growing with the iteration count.
        TDWExactNumericType sum;
        sum.exponent = -2;
        for (int i = 0; i < BATCH; ++i)
        {
            NumAddRegisters(&sum, &operands.decimals[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    SetPerValue(io_state);
}
BENCHMARK(BM_ExactDecimalAdd);

void BM_Int128Add(benchmark::State& io_state)
{
    const Operands operands(18);
    for (auto _ : io_state)
    {
        __int128 sum = 0;
        for (int i = 0; i < BATCH; ++i)
        {
            // Forcing out each partial sum stops the compiler from merging or vectorizing the
            // additions.
            benchmark::DoNotOptimize(sum += operands.integers[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    SetPerValue(io_state);
}
BENCHMARK(BM_Int128Add);

void BM_ExactDecimalMultiply(benchmark::State& io_state)
{
    // Nine digits per factor keep a product within 18 digits.
    const Operands operands(9);
    for (auto _ : io_state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            TDWExactNumericType product;
            // The multiplication works in place, so the operand is copied first, and that copy is
            // part of the measured time.
            product = operands.decimals[i];
            NumMultiplyRegisters(&product, &operands.decimals[BATCH - 1 - i]);
            benchmark::DoNotOptimize(product);
        }
    }
    SetPerValue(io_state);
}
BENCHMARK(BM_ExactDecimalMultiply);

void BM_Int128Multiply(benchmark::State& io_state)
{
    const Operands operands(9);
    for (auto _ : io_state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            __int128 product = operands.integers[i] * operands.integers[BATCH - 1 - i];
            benchmark::DoNotOptimize(product);
        }
    }
    SetPerValue(io_state);
}
BENCHMARK(BM_Int128Multiply);

void BM_ExactDecimalPrint(benchmark::State& io_state)
{
    const Operands operands(18);
    for (auto _ : io_state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            std::string text = operands.decimals[i].ToString(true);
            benchmark::DoNotOptimize(text);
        }
    }
    SetPerValue(io_state);
}
BENCHMARK(BM_ExactDecimalPrint);

void BM_Int128Print(benchmark::State& io_state)
{
    const Operands operands(18);
    for (auto _ : io_state)
    {
        for (int i = 0; i < BATCH; ++i)
        {
            // Scale 2 matches the exponent of -2 in the decimals. Building the string is timed on
            // both sides.
            std::string text = Int128ToText(operands.integers[i], 2);
            benchmark::DoNotOptimize(text);
        }
    }
    SetPerValue(io_state);
}
BENCHMARK(BM_Int128Print);
} // namespace
