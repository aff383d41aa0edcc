// How a data store lists its tables and procedures for the engine's default catalog sources:
// once, forward only, in the store's own order. One helper serves one source.
#ifndef KORVA_SQLENGINE_DSIEXTMETADATAHELPER_H
#define KORVA_SQLENGINE_DSIEXTMETADATAHELPER_H

#include "SQLEngine/_Identifier.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtMetadataHelper
{
public:
    virtual ~DSIExtMetadataHelper() {}

    // Fills the next procedure's name; false when none is left.
    virtual bool GetNextProcedure(_Identifier& out_identifier) = 0;

    // Fills the next table's name; false when none is left.
    virtual bool GetNextTable(_Identifier& out_identifier) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
