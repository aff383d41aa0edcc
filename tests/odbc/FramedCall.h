// Runs a handle's part of one call in a frame of its own, as the handle objects' tests call them.
#ifndef KORVA_TESTS_ODBC_FRAMEDCALL_H
#define KORVA_TESTS_ODBC_FRAMEDCALL_H

#include "odbc/CallFrame.h"

#include <sql.h>

namespace Korva
{
namespace ODBCTest
{
// in_call(frame) inside a frame that reports what escapes its part as an export's frame does.
template <typename Call> SQLRETURN Framed(Call&& in_call)
{
    return ODBC::CallFrame::RunNested(in_call);
}
} // namespace ODBCTest
} // namespace Korva

#endif
