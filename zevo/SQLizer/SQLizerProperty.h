// The switches of the SQL generator, applied to the whole statement or to one query block.
#ifndef KORVA_SQLIZER_SQLIZERPROPERTY_H
#define KORVA_SQLIZER_SQLIZERPROPERTY_H

namespace Korva
{
namespace SQLizer
{
enum SQLizerProperty
{
    // "AS" before the correlation name of a base table.
    SQLIZER_PROP_TABLE_CORR_NAME_AS = 0,
    // "AS" before the correlation name of a derived table.
    SQLIZER_PROP_SUBQUERY_CORR_NAME_AS = 1,
    // A base table without a correlation name of its own gets a generated one.
    SQLIZER_PROP_GENERATE_TABLE_CORR_NAMES = 2,
    // A select-list item without a name of its own gets a generated alias.
    SQLIZER_PROP_GENERATE_COLUMN_ALIASES = 3,
    // DISTINCT is not written in the block.
    SQLIZER_PROP_SUPPRESS_DISTINCT = 4,
    // The items at one position of the branches of a set operation share one alias.
    SQLIZER_PROP_SHARE_LINKED_COLUMN_ALIASES = 5
};
} // namespace SQLizer
} // namespace Korva

#endif
