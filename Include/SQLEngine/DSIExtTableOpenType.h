// Why the engine opens a data store's table.
#ifndef KORVA_SQLENGINE_DSIEXTTABLEOPENTYPE_H
#define KORVA_SQLENGINE_DSIEXTTABLEOPENTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
enum DSIExtTableOpenType : korva_int32
{
    // Read: queries and the catalog sources.
    DSIEXT_TABLE_OPEN_READ_ONLY = 0,
    // Written: INSERT and the index statements.
    DSIEXT_TABLE_OPEN_READ_WRITE = 1
};
} // namespace SQLEngine
} // namespace Korva

#endif
