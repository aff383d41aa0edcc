// What a WebHDFS name node sends back as a body: a GETFILESTATUS or LISTSTATUS reply read into file
// statuses, and an error reply read for its RemoteException text. A refused body is an answer
// (JSONParseError); a crash, a stack exhausted by nesting or an unbounded allocation is the fault.
// The first byte chooses the reply; the rest is the body.
#include "support/ErrorException.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"
#include "zevo/ZevoClient/WebHDFS/RESTAction.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    if (in_size < 1)
    {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(in_data + 1), in_size - 1);
    try
    {
        switch (in_data[0] % 3)
        {
        case 0:
            Korva::Dravo::HDFSFileManager::ParseFileStatusReply(body);
            break;
        case 1:
        {
            std::vector<Korva::Dravo::HDFSFileStatus> statuses;
            Korva::Dravo::HDFSFileManager::ParseListStatusReply(body, statuses);
            break;
        }
        default:
            Korva::Dravo::RESTAction::RemoteExceptionText(body);
            break;
        }
    }
    catch (const Korva::Support::ErrorException&)
    {
    }
    return 0;
}
