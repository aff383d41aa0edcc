// Severity of a log call and threshold of a log.
#ifndef KORVA_SUPPORT_LOGLEVEL_H
#define KORVA_SUPPORT_LOGLEVEL_H

namespace Korva
{
namespace Support
{
// A log at level L writes every call of level 1 to L; LOG_OFF writes nothing.
enum LogLevel : int
{
    LOG_OFF = 0,
    LOG_FATAL = 1,
    LOG_ERROR = 2,
    LOG_WARNING = 3,
    LOG_INFO = 4,
    LOG_DEBUG = 5,
    LOG_TRACE = 6
};
} // namespace Support
} // namespace Korva

#endif
