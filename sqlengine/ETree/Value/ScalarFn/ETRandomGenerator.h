// The driver's own generator behind RAND, one per process under one mutex. It is apart from the C
// library's rand() so that RAND(seed) never disturbs the application's own sequence, and a reseed
// with its draw happens as one step.
#ifndef KORVA_SQLENGINE_ETRANDOMGENERATOR_H
#define KORVA_SQLENGINE_ETRANDOMGENERATOR_H

namespace Korva
{
namespace SQLEngine
{
class ETRandomGenerator
{
public:
    ETRandomGenerator() = delete;

    // The next number, from 0.0 to 1.0 inclusive.
    static double Draw();

    // Reseeds the generator with in_seed and draws its first number.
    static double SeedAndDraw(unsigned int in_seed);
};

} // namespace SQLEngine
} // namespace Korva

#endif
