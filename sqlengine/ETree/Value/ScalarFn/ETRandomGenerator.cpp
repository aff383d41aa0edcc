#include "sqlengine/ETree/Value/ScalarFn/ETRandomGenerator.h"

#include <ctime>
#include <mutex>
#include <random>

namespace Korva
{
namespace SQLEngine
{
namespace
{
std::mutex& GeneratorMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

// Seeded with the time of first use, as the C library's generator is at load.
std::minstd_rand& Generator()
{
    static std::minstd_rand s_generator(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    return s_generator;
}

// minstd_rand yields 1 to 2147483646; the 31-bit scale keeps the result within 0.0 to 1.0.
double ScaleDraw(std::minstd_rand::result_type in_draw)
{
    return static_cast<double>(in_draw) / 2147483647.0;
}
} // namespace

double ETRandomGenerator::Draw()
{
    std::lock_guard<std::mutex> lock(GeneratorMutex());
    return ScaleDraw(Generator()());
}

double ETRandomGenerator::SeedAndDraw(unsigned int in_seed)
{
    std::lock_guard<std::mutex> lock(GeneratorMutex());
    // minstd_rand treats a zero seed as 1: keep seed 0 distinct from seed 1.
    Generator().seed(static_cast<std::minstd_rand::result_type>(in_seed) + 1u);
    return ScaleDraw(Generator()());
}

} // namespace SQLEngine
} // namespace Korva
