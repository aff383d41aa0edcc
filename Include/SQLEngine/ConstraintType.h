// The kinds of table constraint of CREATE TABLE.
#ifndef KORVA_SQLENGINE_CONSTRAINTTYPE_H
#define KORVA_SQLENGINE_CONSTRAINTTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum ConstraintType : korva_int32
{
    CT_PRIMARY_KEY = 0,
    CT_UNIQUE = 1
};
} // namespace SQLEngine
} // namespace Korva

#endif
