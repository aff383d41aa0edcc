#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETBooleanExpr::~ETBooleanExpr() {}

void ETBooleanExpr::Reset() {}

} // namespace SQLEngine
} // namespace Korva
