/*
 * Marks the header of a statement's own application descriptor as SQL_DESC_ALLOC_AUTO, which ODBC
 * uses to tell it from one the application allocated itself; the base class does everything else.
 */
#include "odbc/Descriptors/ImplicitAppDescriptor.h"

namespace Korva
{
namespace ODBC
{
ImplicitAppDescriptor::ImplicitAppDescriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource,
                                             Support::ILogger* in_log, bool in_isRowDescriptor,
                                             Connection* in_parent)
    : AppDescriptor(in_handle, in_messageSource, in_log, in_isRowDescriptor, in_parent)
{
    m_header.SetAllocType(SQL_DESC_ALLOC_AUTO);
}

ImplicitAppDescriptor::~ImplicitAppDescriptor() {}
} // namespace ODBC
} // namespace Korva
