// Nanoseconds per value for double formatting and parsing, the driver's own routines
// against the standard library's.
#include "support/korva_strtod.h"
#include "support/modp_numtoa.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{
// Both the length of each value list and the count that PerValue divides by. The text lists hold
// one text per value, so they have this length too; a list of another length would make the
// reported time per value wrong.
const int BATCH = 1024;

// Typical column values: magnitudes from 10^-6 to 10^9, the formatter's plain range.
std::vector<double> PlainValues()
{
    // The seed is fixed, so repeated runs of one build measure the same values.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> exponent(-6.0, 9.0);
    std::vector<double> values(BATCH);
    for (double& v : values)
    {
        // The exponent is drawn evenly, not the value, so each power of ten gets about the same
        // share. Drawing values evenly up to 10^9 would put about 90% of them above 10^8 and leave
        // hardly any small ones.
        v = std::pow(10.0, exponent(random));
    }
    return values;
}

// Any finite double: mostly the exponent form.
std::vector<double> AnyValues()
{
    std::mt19937_64 random(2);
    std::vector<double> values;
    // The loop counts accepted values, not draws, because some draws are rejected and the list
    // must still reach BATCH.
    while (values.size() < BATCH)
    {
        // Random bits taken as a double spread evenly over the exponent field and give both signs.
        // One exponent in 2048 stands for infinities and NaNs, which the next test drops.
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v))
        {
            values.push_back(v);
        }
    }
    return values;
}

void PerValue(benchmark::State& io_state)
{
    // Seconds per value, shown with an SI prefix (n for ns).
    io_state.counters["per_value"] = benchmark::Counter(BATCH, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

enum Formatter
{
    MODP_DTOA3_15,
    TO_CHARS_GENERAL_15,
    TO_CHARS_SHORTEST
};

template <Formatter F> void Format(benchmark::State& io_state, const std::vector<double>& in_values)
{
    char buffer[64];
    for (auto _ : io_state)
    {
        for (double v : in_values)
        {
            // F is a template argument, so the comparison is constant in each instantiation and
            // the choice of routine adds no work to the loop.
            if (MODP_DTOA3_15 == F)
            {
                benchmark::DoNotOptimize(modp_dtoa3(v, buffer, 15));
            }
            else if (TO_CHARS_GENERAL_15 == F)
            {
                benchmark::DoNotOptimize(
                    std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::general, 15).ptr);
            }
            else
            {
                benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof(buffer), v).ptr);
            }
            // Makes the compiler treat the characters in the buffer as observed, so that it can't
            // drop writes which the next value overwrites.
            benchmark::ClobberMemory();
        }
    }
    PerValue(io_state);
}

template <Formatter F> void BM_FormatPlain(benchmark::State& io_state)
{
    // The library may call a benchmark several times while it settles the iteration count; the
    // static keeps the list from being rebuilt. Each instantiation has its own copy, but the fixed
    // seed makes the copies equal, so the formatters are compared on the same input.
    static const std::vector<double> values = PlainValues();
    Format<F>(io_state, values);
}

template <Formatter F> void BM_FormatAny(benchmark::State& io_state)
{
    static const std::vector<double> values = AnyValues();
    Format<F>(io_state, values);
}

BENCHMARK(BM_FormatPlain<MODP_DTOA3_15>)->Name("Format/plain/modp_dtoa3_15");
BENCHMARK(BM_FormatPlain<TO_CHARS_GENERAL_15>)->Name("Format/plain/to_chars_general_15");
BENCHMARK(BM_FormatPlain<TO_CHARS_SHORTEST>)->Name("Format/plain/to_chars_shortest");
BENCHMARK(BM_FormatAny<MODP_DTOA3_15>)->Name("Format/any/modp_dtoa3_15");
BENCHMARK(BM_FormatAny<TO_CHARS_GENERAL_15>)->Name("Format/any/to_chars_general_15");
BENCHMARK(BM_FormatAny<TO_CHARS_SHORTEST>)->Name("Format/any/to_chars_shortest");

// Texts: what the driver itself writes (15 digits), full 17-digit round-trip texts, and
// exact halfway points between neighbouring doubles (long, the hardest to round).
std::vector<std::string> ShortTexts()
{
    std::vector<std::string> texts;
    char buffer[32];
    for (double v : PlainValues())
    {
        modp_dtoa3(v, buffer, 15);
        texts.emplace_back(buffer);
    }
    return texts;
}

std::vector<std::string> FullTexts()
{
    std::vector<std::string> texts;
    char buffer[64];
    for (double v : AnyValues())
    {
        // Precision 16 counts the digits after the point; with the one before it that makes 17
        // significant digits, enough to identify any double.
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::scientific, 16);
        // to_chars writes no terminating zero, so the end of the text has to come from r.ptr.
        texts.emplace_back(buffer, r.ptr);
    }
    return texts;
}

std::vector<std::string> HalfwayTexts()
{
    std::vector<std::string> texts;
    char buffer[1300];
    for (double v : PlainValues())
    {
        // The midpoint needs one significand bit more than a double's 53, so this relies on a long
        // double wider than double. The smallest values, near 10^-6, have midpoints whose lowest
        // bit is 2^-73; that is at most 73 decimals, so the 81 digits written below hold them
        // exactly.
        const long double halfway = (static_cast<long double>(v) + std::nextafter(v, 1e300)) / 2;
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof(buffer), halfway, std::chars_format::scientific, 80);
        texts.emplace_back(buffer, r.ptr);
    }
    return texts;
}

enum Parser
{
    KORVA_STRTOD,
    FROM_CHARS
};

template <Parser P> void Parse(benchmark::State& io_state, const std::vector<std::string>& in_texts)
{
    for (auto _ : io_state)
    {
        for (const std::string& text : in_texts)
        {
            double value = 0;
            if (KORVA_STRTOD == P)
            {
                // This parser gets only a start pointer and finds the end itself, whereas
                // from_chars is given the end of the text.
                value = korva_strtod(text.c_str(), nullptr);
            }
            else
            {
                std::from_chars(text.data(), text.data() + text.size(), value);
            }
            benchmark::DoNotOptimize(value);
        }
    }
    PerValue(io_state);
}

template <Parser P> void BM_ParseShort(benchmark::State& io_state)
{
    static const std::vector<std::string> texts = ShortTexts();
    Parse<P>(io_state, texts);
}

template <Parser P> void BM_ParseFull(benchmark::State& io_state)
{
    static const std::vector<std::string> texts = FullTexts();
    Parse<P>(io_state, texts);
}

template <Parser P> void BM_ParseHalfway(benchmark::State& io_state)
{
    static const std::vector<std::string> texts = HalfwayTexts();
    Parse<P>(io_state, texts);
}

BENCHMARK(BM_ParseShort<KORVA_STRTOD>)->Name("Parse/15digits/korva_strtod");
BENCHMARK(BM_ParseShort<FROM_CHARS>)->Name("Parse/15digits/from_chars");
BENCHMARK(BM_ParseFull<KORVA_STRTOD>)->Name("Parse/17digits/korva_strtod");
BENCHMARK(BM_ParseFull<FROM_CHARS>)->Name("Parse/17digits/from_chars");
BENCHMARK(BM_ParseHalfway<KORVA_STRTOD>)->Name("Parse/halfway81digits/korva_strtod");
BENCHMARK(BM_ParseHalfway<FROM_CHARS>)->Name("Parse/halfway81digits/from_chars");
} // namespace
