// How a sorted temporary table moves.
#ifndef KORVA_SQLENGINE_ETMOVEMODE_H
#define KORVA_SQLENGINE_ETMOVEMODE_H

namespace Korva
{
namespace SQLEngine
{
enum ETMoveMode
{
    // Rows equal to the previous row in every sort key are skipped.
    ET_MOVE_DISTINCT = 0,
    // Every row is returned; IsDuplicateRow tells whether it repeats the previous one.
    ET_MOVE_DISTINCT_IN_SEQUENCE = 1,
    // The base table's moves.
    ET_MOVE_PLAIN = 2
};
} // namespace SQLEngine
} // namespace Korva

#endif
