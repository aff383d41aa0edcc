/*
 * Turns a source path and a line number into the two parameters of the engine's logic error and
 * throws it, so control does not come back.
 */
#include "sqlengine/AEOptimizer/AEOptimizerThrow.h"

#include "sqlengine/SELogicErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
void AEOptimizerThrow::LogicError(const char* in_sourcePath, int in_line)
{
    throw SELogicErrorException(SE_EK_LOGIC_ERROR,
                                {Support::korva_wstring(in_sourcePath),
                                 Support::NumberConverter::ConvertIntNativeToWString(in_line)});
}

} // namespace SQLEngine
} // namespace Korva
