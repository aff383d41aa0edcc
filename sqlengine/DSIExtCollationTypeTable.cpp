/*
 * Holds the keywords that GetValue indexes by the numeric collation type, so their order must
 * match that enumeration's values.
 */
#include "sqlengine/DSIExtCollationTypeTable.h"

namespace Korva
{
namespace SQLEngine
{
const char* const DSIExtCollationTypeTable::s_lookupTable[13] = {
    "standard", "big5han",  "dictionary", "direct", "gb2312han",   "phonebook", "phonetic",
    "pinyin",   "reformed", "search",     "stroke", "traditional", "unihan"};
} // namespace SQLEngine
} // namespace Korva
