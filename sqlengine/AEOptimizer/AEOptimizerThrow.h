// The optimizer's logic error: a tree not in the shape a rewrite was promised, reported with
// the source path and line as its parameters.
#ifndef KORVA_SQLENGINE_AEOPTIMIZERTHROW_H
#define KORVA_SQLENGINE_AEOPTIMIZERTHROW_H

namespace Korva
{
namespace SQLEngine
{
class AEOptimizerThrow
{
public:
    AEOptimizerThrow() = delete;

    // SELogicErrorException "LogicError" [in_sourcePath, in_line].
    [[noreturn]] static void LogicError(const char* in_sourcePath, int in_line);
};

} // namespace SQLEngine
} // namespace Korva

#endif
