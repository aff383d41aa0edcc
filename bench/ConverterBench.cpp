// Nanoseconds per value through the generic converters, chosen once and run per value as the
// statement layer does, against a plain std::to_chars / std::from_chars loop over the same values.
#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"
#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include <benchmark/benchmark.h>
#include <sqlext.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Korva::Support;

namespace
{
const int BATCH = 1024;

void InstallSingletons()
{
    if (nullptr == SingletonWrapperT<SqlDataTypeUtilities>::s_instance)
    {
        SingletonWrapperT<SqlDataTypeUtilities>::SetInstance(new SqlDataTypeUtilities());
    }
    if (nullptr == SingletonWrapperT<SqlTypeMetadataFactory>::s_instance)
    {
        SingletonWrapperT<SqlTypeMetadataFactory>::SetInstance(new SqlTypeMetadataFactory());
    }
    if (nullptr == SingletonWrapperT<SqlCDataTypeUtilities>::s_instance)
    {
        SingletonWrapperT<SqlCDataTypeUtilities>::SetInstance(new SqlCDataTypeUtilities());
    }
}

AutoPtr<SqlTypeMetadata> Metadata(short in_type)
{
    InstallSingletons();
    return AutoPtr<SqlTypeMetadata>(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(in_type, false,
                                                                                        TDW_BUFFER_OWNED));
}

// Integers of every length, signs mixed.
std::vector<long long> Integers()
{
    std::mt19937_64 random(1);
    std::uniform_int_distribution<int> digits(1, 18);
    std::vector<long long> values(BATCH);
    for (long long& v : values)
    {
        long long limit = 1;
        for (int i = digits(random); i > 0; --i)
        {
            limit *= 10;
        }
        v = std::uniform_int_distribution<long long>(-limit, limit)(random);
    }
    return values;
}

std::vector<double> Doubles()
{
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> value(-1e9, 1e9);
    std::vector<double> values(BATCH);
    for (double& v : values)
    {
        // Whole values: a dropped fraction would add the cost of its warning to every value.
        v = std::trunc(value(random));
    }
    return values;
}

// SQL BIGINT into a SQL_C_CHAR buffer.
void BM_BigintToText_Converter(benchmark::State& state)
{
    const std::vector<long long> values = Integers();
    AutoPtr<SqlTypeMetadata> metadata = Metadata(SQL_BIGINT);
    SqlFixedLengthType<long long> source(metadata.Get());
    SqlCData target(SQL_C_CHAR);
    char buffer[32];
    target.SetBuffer(buffer);
    target.GetMetadata()->SetBufferLength(sizeof(buffer));
    std::unique_ptr<ISqlToCConverter> converter(new NumToCharCvt<long long>());
    for (auto _ : state)
    {
        for (long long v : values)
        {
            std::memcpy(source.GetBuffer(), &v, sizeof(v));
            delete converter->Convert(source, target);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_BigintToText_Converter);

void BM_BigintToText_ToChars(benchmark::State& state)
{
    const std::vector<long long> values = Integers();
    char buffer[32];
    for (auto _ : state)
    {
        for (long long v : values)
        {
            char* end = std::to_chars(buffer, buffer + sizeof(buffer) - 1, v).ptr;
            *end = '\0';
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_BigintToText_ToChars);

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (long long v : Integers())
    {
        texts.push_back(std::to_string(v));
    }
    return texts;
}

// SQL VARCHAR text into a SQL BIGINT.
void BM_TextToBigint_Converter(benchmark::State& state)
{
    const std::vector<std::string> texts = Texts();
    AutoPtr<SqlTypeMetadata> varchar = Metadata(SQL_VARCHAR);
    AutoPtr<SqlTypeMetadata> bigint = Metadata(SQL_BIGINT);
    std::vector<std::unique_ptr<SqlVarLengthOwnedType>> sources;
    for (const std::string& text : texts)
    {
        sources.emplace_back(new SqlVarLengthOwnedType(varchar.Get()));
        sources.back()->SetLength(static_cast<korva_uint32>(text.size()));
        std::memcpy(sources.back()->GetBuffer(), text.data(), text.size());
    }
    SqlFixedLengthType<long long> target(bigint.Get());
    std::unique_ptr<ISqlToSqlConverter> converter(new CharToNumCvt<long long>());
    for (auto _ : state)
    {
        for (auto& source : sources)
        {
            delete converter->Convert(*source, target);
            benchmark::DoNotOptimize(target.GetBuffer());
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_TextToBigint_Converter);

void BM_TextToBigint_FromChars(benchmark::State& state)
{
    const std::vector<std::string> texts = Texts();
    long long value = 0;
    for (auto _ : state)
    {
        for (const std::string& text : texts)
        {
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_TextToBigint_FromChars);

// SQL DOUBLE to SQL BIGINT and back: the converters' floating road (double text converters are
// built elsewhere).
void BM_DoubleToBigintAndBack_Converter(benchmark::State& state)
{
    const std::vector<double> values = Doubles();
    AutoPtr<SqlTypeMetadata> dbl = Metadata(SQL_DOUBLE);
    AutoPtr<SqlTypeMetadata> bigint = Metadata(SQL_BIGINT);
    SqlFixedLengthType<double> source(dbl.Get());
    SqlFixedLengthType<long long> middle(bigint.Get());
    SqlFixedLengthType<double> back(dbl.Get());
    std::unique_ptr<ISqlToSqlConverter> there(new ApproxNumToNumCvt<double, long long>());
    std::unique_ptr<ISqlToSqlConverter> home(new NumToNumCvt<long long, double>());
    for (auto _ : state)
    {
        for (double v : values)
        {
            std::memcpy(source.GetBuffer(), &v, sizeof(v));
            delete there->Convert(source, middle);
            delete home->Convert(middle, back);
            benchmark::DoNotOptimize(back.GetBuffer());
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_DoubleToBigintAndBack_Converter);

// Double to text and back with the standard library, the cost the text road would start from.
void BM_DoubleToTextAndBack_ToChars(benchmark::State& state)
{
    const std::vector<double> values = Doubles();
    char buffer[32];
    double value = 0;
    for (auto _ : state)
    {
        for (double v : values)
        {
            char* end = std::to_chars(buffer, buffer + sizeof(buffer), v).ptr;
            std::from_chars(buffer, end, value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(BM_DoubleToTextAndBack_ToChars);
} // namespace
