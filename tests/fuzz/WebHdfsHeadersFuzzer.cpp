// What a WebHDFS name node and data node send back whole, status line and headers first, to the
// driver's requests: a file created and opened for appending through the data node its redirect's
// Location names (an append whose reply is lost is checked by the file's status), a status, a
// listing, a delete and a folder made. The replies come from a peer inside this process that is
// also its HTTP proxy, so a Location naming any host still reaches it and nothing else.
// The first byte chooses the operation and its variant; the rest are the replies, in request order, each
// after a NUL byte. A refused reply is an answer; a crash, a hang or a leak is the fault.
#include "LoopbackHttpPeer.h"
#include "support/ErrorException.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFile.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Korva;

namespace
{
// A name node that no resolver knows: only the proxy can answer for it.
const char* const NAME_NODE = "namenode.zevo-fuzz.invalid:50070";

void Run(uint8_t in_choice)
{
    // The operation, and a variant of it: the file's length known before an append, the user of a
    // delete.
    const uint8_t operation = in_choice % 6;
    const uint8_t variant = in_choice / 6;
    Dravo::DravoSettings settings;
    settings.m_hdfsUser = "fuzz user&op=DELETE";
    Dravo::HDFSFileManager manager(NAME_NODE, settings);
    // Each reply ends with its connection, so no wait lasts; the bound holds if one did.
    manager.SetStallTimeout(2);
    switch (operation)
    {
    case 0:
        manager.CreateHDFSFile("/tmp/zevo/t%201.txt");
        break;
    case 1:
    {
        std::unique_ptr<Dravo::HDFSFile> file = manager.OpenHDFSFile("/tmp/zevo/t1.txt");
        file->SetLength(variant);
        file->Insert("1,a\n2,b\n");
        try
        {
            file->Flush();
        }
        catch (const Support::ErrorException&)
        {
            // A flush that failed keeps its bytes; the next one tries again or is refused.
        }
        file->Insert("3,c\n");
        file->Flush();
        break;
    }
    case 2:
        manager.GetHDFSFileStatus("/tmp/zevo/t1.txt");
        break;
    case 3:
    {
        std::vector<Dravo::HDFSFileStatus> statuses;
        manager.GetStatusOfFilesInDirectory("/tmp/zevo", statuses);
        break;
    }
    case 4:
        manager.Delete("/tmp/zevo/t1.txt", (variant & 1) ? "other" : "");
        break;
    default:
        manager.MakeFolder("/tmp/zevo/new");
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static ZevoFuzz::LoopbackHttpPeer* s_peer = new ZevoFuzz::LoopbackHttpPeer();
    if (in_size < 1)
    {
        return 0;
    }
    const std::string input(reinterpret_cast<const char*>(in_data + 1), in_size - 1);
    std::vector<std::string> replies;
    for (size_t at = 0; at <= input.size() && replies.size() < 8;)
    {
        const size_t end = std::min(input.find('\0', at), input.size());
        replies.push_back(input.substr(at, end - at));
        at = end + 1;
    }
    s_peer->SetReplies(replies);
    try
    {
        Run(in_data[0]);
    }
    catch (const Support::ErrorException&)
    {
    }
    return 0;
}
