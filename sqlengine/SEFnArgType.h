// The kinds of value a scalar-function argument must be convertible to: each stands for a list of
// SQL types, and an argument passes when its type converts to any of them.
#ifndef KORVA_SQLENGINE_SEFNARGTYPE_H
#define KORVA_SQLENGINE_SEFNARGTYPE_H

namespace Korva
{
namespace SQLEngine
{
enum SEFnArgType : int
{
    SE_FN_ARG_CHAR = 0,
    SE_FN_ARG_NUMERIC = 1,
    SE_FN_ARG_APPROX_NUMERIC = 2,
    SE_FN_ARG_INTEGER = 3,
    SE_FN_ARG_DATE = 4,
    SE_FN_ARG_TIME = 5,
    SE_FN_ARG_DATETIME = 6,
    SE_FN_ARG_INTERVAL = 7,
    SE_FN_ARG_EXACT_NUMERIC = 8,
    // Every type passes.
    SE_FN_ARG_ANY = 9
};

} // namespace SQLEngine
} // namespace Korva

#endif
