// The status of one HDFS file or folder as WebHDFS reports it.
#ifndef KORVA_DRAVO_HDFSFILESTATUS_H
#define KORVA_DRAVO_HDFSFILESTATUS_H

#include "support/KorvaTypes.h"

#include <string>

namespace Korva
{
namespace Dravo
{
struct HDFSFileStatus
{
    // Milliseconds since 1970-01-01 UTC.
    korva_uint64 accessTime = 0;
    korva_uint64 blockSize = 0;
    std::string group;
    korva_uint64 length = 0;
    // Milliseconds since 1970-01-01 UTC.
    korva_uint64 modificationTime = 0;
    std::string owner;
    // The entry's name inside the listed folder.
    std::string pathSuffix;
    std::string permission;
    korva_uint64 replication = 0;
    std::string type;
};
} // namespace Dravo
} // namespace Korva

#endif
