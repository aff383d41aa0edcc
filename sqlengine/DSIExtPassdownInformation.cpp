#include "SQLEngine/DSIExtPassdownInformation.h"

namespace Korva
{
namespace SQLEngine
{
bool DSIExtPassdownInformation::CanHandlePassdown(AEBooleanExpr*)
{
    return true;
}

bool DSIExtPassdownInformation::CanHandlePassdown(AERelationalExpr*)
{
    return true;
}

} // namespace SQLEngine
} // namespace Korva
