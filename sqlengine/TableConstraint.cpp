/*
 * Gives the typed getters their default: asking a constraint for a kind it is not throws instead
 * of returning null. A kind such as UniqueConstraint overrides its own getter to return itself.
 */
#include "SQLEngine/TableConstraint.h"

#include "SQLEngine/SEInvalidOperationException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
// The line is passed in so that the message names the getter that was called, not this helper.
[[noreturn]] void ThrowWrongKind(const char* in_operation, int in_line)
{
    throw SEInvalidOperationException(korva_wstring("InvalidOperation"),
                                      {korva_wstring(in_operation), korva_wstring("TableConstraint"),
                                       Support::NumberConverter::ConvertInt32ToWString(in_line)});
}
} // namespace

const PrimaryKeyConstraint* TableConstraint::GetAsPrimaryKeyConstraint() const
{
    ThrowWrongKind("GetAsPrimaryKeyConstraint", __LINE__);
}

const UniqueConstraint* TableConstraint::GetAsUniqueConstraint() const
{
    ThrowWrongKind("GetAsUniqueConstraint", __LINE__);
}
} // namespace SQLEngine
} // namespace Korva
