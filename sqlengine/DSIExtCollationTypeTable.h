// The ICU collation keyword of each collation type.
#ifndef KORVA_SQLENGINE_DSIEXTCOLLATIONTYPETABLE_H
#define KORVA_SQLENGINE_DSIEXTCOLLATIONTYPETABLE_H

#include "dsi/Data/DSITypes.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtCollationTypeTable
{
public:
    // The keyword of a type in 0..12.
    static const char* GetValue(DSI::DSICollationType in_type) { return s_lookupTable[in_type]; }

    static const char* const s_lookupTable[13];
};
} // namespace SQLEngine
} // namespace Korva

#endif
