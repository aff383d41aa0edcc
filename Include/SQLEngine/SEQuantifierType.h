// The quantifier of a comparison with a subquery: ALL, or ANY (SOME).
#ifndef KORVA_SQLENGINE_SEQUANTIFIERTYPE_H
#define KORVA_SQLENGINE_SEQUANTIFIERTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum SEQuantifierType : korva_int32
{
    SE_QUANT_ALL = 0,
    SE_QUANT_ANY = 1
};
} // namespace SQLEngine
} // namespace Korva

#endif
