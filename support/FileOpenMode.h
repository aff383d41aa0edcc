// Open modes of the file classes; each maps to one C library mode text.
#ifndef KORVA_SUPPORT_FILEOPENMODE_H
#define KORVA_SUPPORT_FILEOPENMODE_H

namespace Korva
{
namespace Support
{
// Its own underlying type makes every int a value of the enum: a caller's unknown mode reaches the
// file classes, which refuse it, instead of being undefined.
enum FileOpenMode : int
{
    OPENMODE_READONLY = 1,           // "rt": an existing file
    OPENMODE_WRITEONLY = 2,          // "wt": create or truncate
    OPENMODE_APPEND = 3,             // "at": create if missing
    OPENMODE_READWRITE_EXISTING = 4, // "r+t"
    OPENMODE_READWRITE_NEW = 5,      // "w+t": create or truncate
    OPENMODE_READAPPEND = 6          // "a+t": create if missing
};
} // namespace Support
} // namespace Korva

#endif
