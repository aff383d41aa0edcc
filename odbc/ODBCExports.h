// Included first by every source file that defines exported ODBC functions: the driver is
// built with hidden visibility, and only the ODBC API declared here is visible outside it.
#ifndef KORVA_ODBC_ODBCEXPORTS_H
#define KORVA_ODBC_ODBCEXPORTS_H

#pragma GCC visibility push(default)
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#pragma GCC visibility pop

#endif
