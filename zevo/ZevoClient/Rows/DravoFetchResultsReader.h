// Reads ZevoServer2 FetchResults replies straight into a compact block, without building the
// generated reply objects: the protocol and its transport are used through their concrete types,
// so reading a value costs no virtual call. Every other call keeps the generated code.
#ifndef KORVA_DRAVO_DRAVOFETCHRESULTSREADER_H
#define KORVA_DRAVO_DRAVOFETCHRESULTSREADER_H

#include "TCLIService_types.h"

namespace apache
{
namespace thrift
{
namespace protocol
{
class TProtocol;
}
} // namespace thrift
} // namespace apache

namespace Korva
{
namespace Dravo
{
class DravoCompactBlock;

class DravoFetchResultsReader
{
public:
    // Reads one FetchResults reply message: its status, hasMoreRows and startRowOffset into
    // out_reply (whose rows stay empty), its rows into out_block (cleared first). A reply of
    // another kind, an exception message or a malformed reply raises the Thrift exception the
    // generated client would. Lengths from the wire are checked against what the transport can
    // still deliver, and text is stored only as its bytes arrive.
    static void ReadReply(apache::thrift::protocol::TProtocol& in_protocol, CLI::TFetchResultsResp& out_reply,
                          DravoCompactBlock& out_block);

    // Reads the TFetchResultsResp structure alone, as ReadReply does inside the message.
    static void ReadResponse(apache::thrift::protocol::TProtocol& in_protocol,
                             CLI::TFetchResultsResp& out_reply, DravoCompactBlock& out_block);
};
} // namespace Dravo
} // namespace Korva

#endif
