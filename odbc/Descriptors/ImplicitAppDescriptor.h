// A statement's own APD (no bookmark record) or ARD (with the bookmark record).
#ifndef KORVA_ODBC_IMPLICITAPPDESCRIPTOR_H
#define KORVA_ODBC_IMPLICITAPPDESCRIPTOR_H

#include "odbc/Descriptors/AppDescriptor.h"

namespace Korva
{
namespace ODBC
{
class ImplicitAppDescriptor : public AppDescriptor
{
public:
    // in_isRowDescriptor: the ARD, which serves record 0.
    ImplicitAppDescriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource,
                          Support::ILogger* in_log, bool in_isRowDescriptor, Connection* in_parent);

    ~ImplicitAppDescriptor() override;
};
} // namespace ODBC
} // namespace Korva

#endif
