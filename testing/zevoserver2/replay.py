"""Replay mode of the test ZevoServer2, for fetch benchmarks: the server's own cost per block must be
about one socket write, so that a benchmark measures its client and not this Python server.

The statement "select * from replay" answers a result of `rows` rows of eight mixed-type columns.
Its FetchResults replies are encoded once per block size (the whole message, header included) and
sent again with the sequence id, startRowOffset and hasMoreRows patched, until every row went out;
then one empty block ends the result. Every block holds the same `block` generated rows.
"""

import struct

from thrift.protocol import TBinaryProtocol
from thrift.Thrift import TApplicationException, TMessageType
from thrift.transport import TTransport

from zevo_cli import TCLIService
from zevo_cli.ttypes import (
    TBoolValue, TColumnDesc, TColumnValue, TDoubleValue, TFetchResultsResp, TI32Value, TI64Value,
    TPrimitiveTypeEntry, TRow, TRowSet, TStatus, TStatusCode, TStringValue, TTypeDesc, TTypeEntry,
    TTypeId)

STATEMENT = "select * from replay"

COLUMNS = [("r_bigint", TTypeId.BIGINT_TYPE), ("r_int", TTypeId.INT_TYPE),
           ("r_double", TTypeId.DOUBLE_TYPE), ("r_string", TTypeId.STRING_TYPE),
           ("r_decimal", TTypeId.DECIMAL_TYPE), ("r_timestamp", TTypeId.TIMESTAMP_TYPE),
           ("r_boolean", TTypeId.BOOLEAN_TYPE), ("r_varchar", TTypeId.VARCHAR_TYPE)]

# Written as startRowOffset into the template, then found and replaced in each copy.
OFFSET_SENTINEL = 0x5A17C0DE0DDBA115


def columns():
    return [TColumnDesc(columnName=name, position=index + 1, typeDesc=TTypeDesc(
        types=[TTypeEntry(primitiveEntry=TPrimitiveTypeEntry(type=type_id))]))
        for index, (name, type_id) in enumerate(COLUMNS)]


def row(i):
    # Every 16th VARCHAR is NULL, as real data has some.
    varchar = TStringValue() if i % 16 == 15 else TStringValue(value="v%06d" % i)
    return TRow(colVals=[
        TColumnValue(i64Val=TI64Value(value=i * 1000003)),
        TColumnValue(i32Val=TI32Value(value=i)),
        TColumnValue(doubleVal=TDoubleValue(value=i / 7.0)),
        TColumnValue(stringVal=TStringValue(value="row %d" % i)),
        TColumnValue(stringVal=TStringValue(value="%d.%02d" % (i, i % 100))),
        TColumnValue(stringVal=TStringValue(value="2024-01-01 00:%02d:%02d.%03d" % (
            i // 60 % 60, i % 60, i % 1000))),
        TColumnValue(boolVal=TBoolValue(value=i % 2 == 0)),
        TColumnValue(stringVal=varchar)])


def encode(rows, more):
    buffer = TTransport.TMemoryBuffer()
    protocol = TBinaryProtocol.TBinaryProtocolAccelerated(buffer)
    protocol.writeMessageBegin("FetchResults", TMessageType.REPLY, 0)
    result = TCLIService.FetchResults_result(success=TFetchResultsResp(
        status=TStatus(statusCode=TStatusCode.SUCCESS_STATUS), hasMoreRows=more,
        results=TRowSet(startRowOffset=OFFSET_SENTINEL, rows=rows)))
    result.write(protocol)
    protocol.writeMessageEnd()
    return buffer.getvalue()


class Template(object):
    """One encoded reply and where its patched fields lie."""

    def __init__(self, rows):
        with_more = encode(rows, True)
        without_more = encode(rows, False)
        differing = [i for i, (a, b) in enumerate(zip(with_more, without_more)) if a != b]
        sentinel = struct.pack(">q", OFFSET_SENTINEL)
        if len(differing) != 1 or with_more.count(sentinel) != 1:
            raise RuntimeError("replay template fields not found")
        self.bytes = bytearray(with_more)
        self.more_at = differing[0]
        self.offset_at = with_more.index(sentinel)
        # Strict message header: version word, name length, name, then the sequence id.
        self.seqid_at = 8 + len("FetchResults")

    def render(self, seqid, offset, more):
        struct.pack_into(">i", self.bytes, self.seqid_at, seqid)
        struct.pack_into(">q", self.bytes, self.offset_at, offset)
        self.bytes[self.more_at] = 1 if more else 0
        return bytes(self.bytes)


class Replay(object):
    """The state of one replayed result: how many rows went out."""

    def __init__(self, total, source):
        self.total = total
        self.sent = 0
        self.source = source

    def next_reply(self, seqid, max_rows):
        count = max(0, min(max_rows, self.source.block, self.total - self.sent))
        offset = self.sent
        self.sent += count
        return self.source.template(count).render(seqid, offset, self.sent < self.total), count


class ReplaySource(object):
    """The generated rows and the templates encoded from them, shared by every replayed result."""

    def __init__(self, total, block):
        self.total = total
        self.block = block
        self.rows = [row(i) for i in range(block)]
        self.templates = {}

    def template(self, count):
        if count not in self.templates:
            self.templates[count] = Template(self.rows[:count])
        return self.templates[count]

    def start(self):
        return Replay(self.total, self)


def install(processor, find_operation, record):
    """Routes FetchResults of replayed results past the generated processor; every other
    FetchResults (and any with a scripted fault) goes the usual way."""
    def process_fetch(self, seqid, iprot, oprot):
        args = TCLIService.FetchResults_args()
        args.read(iprot)
        iprot.readMessageEnd()
        operation = find_operation(args.req.operationHandle.operationId.guid)
        replay = getattr(operation, "replay", None)
        if replay is None:
            result = TCLIService.FetchResults_result()
            message_type = TMessageType.REPLY
            try:
                result.success = self._handler.FetchResults(args.req)
            except TTransport.TTransportException:
                raise
            except Exception:  # as the generated processor answers
                message_type = TMessageType.EXCEPTION
                result = TApplicationException(TApplicationException.INTERNAL_ERROR, "Internal error")
            oprot.writeMessageBegin("FetchResults", message_type, seqid)
            result.write(oprot)
            oprot.writeMessageEnd()
            oprot.trans.flush()
            return
        reply, count = replay.next_reply(seqid, args.req.maxRows)
        record("FetchResults", args.req, returned=count)
        oprot.trans.write(reply)
        oprot.trans.flush()

    processor._processMap["FetchResults"] = process_fetch
