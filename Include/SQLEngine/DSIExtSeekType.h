// How an index seek finds its first row.
#ifndef KORVA_SQLENGINE_DSIEXTSEEKTYPE_H
#define KORVA_SQLENGINE_DSIEXTSEEKTYPE_H

namespace Korva
{
namespace SQLEngine
{
enum DSIExtSeekType
{
    DSIEXT_SEEK_FIRST = 0,
    DSIEXT_SEEK_FIRST_NOT_NULL = 1,
    DSIEXT_SEEK_LAST = 2,
    DSIEXT_SEEK_EQUAL = 3,
    DSIEXT_SEEK_GREATER = 4,
    DSIEXT_SEEK_GREATER_OR_EQUAL = 5
};
} // namespace SQLEngine
} // namespace Korva

#endif
