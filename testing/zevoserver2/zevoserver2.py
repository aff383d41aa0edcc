#!/usr/bin/python3
"""A test ZevoServer2: the TCLIService protocol V1 over the Thrift binary protocol, answered
from SQLite.

Every request is appended to the record file as one JSON line (TCP connection number, method,
request fields; for OpenSession also "session", the GUID a successful reply opens), so that
tests can check exactly what a client sent. A JSON script file, read
again on every request, makes chosen calls fail:

  {"version": "0.13.0",            # the zevo-exec jar version that "set -v" shows
   "vendor_key": "...",             # an extra "set -v" row (key=value text)
   "env_rows": ["k=v", ...],        # "set -v" rows instead of the jar, port and JAVA_HOME rows
   "async_match": "select",         # async statements containing this text (all when absent)
   "running_polls": 2,              # get this many RUNNING answers before they end
   "pending_polls": 1,              # and before those, this many PENDING answers (compiling)
   "metadata_when_finished": true,  # GetResultSetMetadata refused until the operation finished
   "ignores_run_async": true,       # a synchronous server: runAsync is ignored, every run ends
                                    # before ExecuteStatement is answered
   "final_state": "CANCELED_STATE", # in this state (FINISHED_STATE by default)
   "column_codes": {"c_binary": 2004}, # JDBC type codes GetColumns reports instead of the usual ones
   "faults": [{"id": "a", "method": "ExecuteStatement", "match": "insert", "times": 1, "after": 0,
               "action": "status" | "drop" | "drop_after_reply" | "lose_reply" | "delay" |
                         "state_status" | "omit" | "rewrite" | "hang" | "trickle" | "cut" |
                         "misreply" | "http_body",
               "status_code": 3, "error_message": "...", "error_code": 1, "sql_state": "42000",
               "seconds": 0.5, "fields": ["results"],
               "values": {"status_code": 99, "operation_state": 99, "type_id": 9999,
                          "session_guid": "abc"}}]}

The last four give the behaviours of the server versions the driver supports: an asynchronous
operation's state moves on only as it is polled (PENDING, then RUNNING, then its final state);
GetResultSetMetadata is refused while the operation is PENDING (its columns are not known yet)
and, with "metadata_when_finished", until it has finished ("Expected state FINISHED, but found
RUNNING"), as some releases do.

"match" is looked for, without regard to case, in the statement: the request's own for
ExecuteStatement, that of the operation a request names for GetOperationStatus,
GetResultSetMetadata, FetchResults, CancelOperation and CloseOperation (so that a fault meant for
one statement's fetch is not taken by another's); a request with no statement (an operation not
known, a catalog call) matches only a fault without "match".
"after" lets that many matching requests pass before the fault applies (the third FetchResults
of a result fails with "after": 2). "drop" closes the TCP connection without answering (after recording the request), and
"drop_after_reply" closes it right after answering, then records "ConnectionDropped"; "delay"
sleeps before answering; "lose_reply" serves the request (the statement runs, the rows are taken)
and closes the connection in place of the reply; "omit" answers a successful OpenSession, ExecuteStatement or
FetchResults without the reply's "fields" that the protocol requires (operationHandle, results).
"rewrite" answers as usual with numbers that the protocol does not define put in the reply's
enum fields, as "values" says: "status_code" the status's code (any reply), "operation_state" the
state of a GetOperationStatus answer, "type_id" the type of every result column of a
GetResultSetMetadata answer; "session_guid" (not an enum, but a length the protocol does not allow)
the session GUID of an OpenSession answer, as the text's bytes.
"trickle" writes the answer one byte each "seconds" (1 by default) on every transport: the SASL
frame, or the whole HTTP response with its status line and headers. On the binary transport,
"hang" takes the request and never answers (until the client closes the connection, or for
"seconds", 600 by default; the request does not run), and "cut" writes the first half of the
answer and closes the connection. On HTTP, "http_body" serves the request and
answers with a broken chunked body ("body": "garbage" or "bad_chunk_size", see broken_http_body),
keeping the connection open. "misreply" (binary and HTTP) serves the
request and answers with the reply's header changed as "as" says: "name" a reply to another call,
"seqid" another sequence id, "type" a message that is no reply. CancelOperation is recorded and ends the
operation in CANCELED_STATE. A fault whose "method" is "Connect" applies to each new connection:
"drop" closes it before reading anything (the TLS or SASL handshake, a request) and records
"ConnectionRefused"; "trickle" sends every byte the server writes on it one each "seconds", from
the first byte of the TLS handshake, the SASL negotiation or the HTTP response on. "slow_read" reads
every byte the client sends at about "bytes_per_second" (2048 by default) through a small receive
buffer, from the first byte of the TLS handshake on, so that a large request leaves the client's
send waiting.

Tables stored as delimited text (the driver's temporary tables) are created, loaded from the test
WebHDFS service's folder (--hdfs-root) and dropped as delimited.py describes.

The chosen port is written to the port file once the server listens (printed without one). Run
by hand, it serves until stopped; --help lists the tables.
"""

import argparse
import copy
import math
import os
import re
import struct
import sys
import threading
import time
import uuid


HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import zevotestdata as data  # noqa: E402

# Where the build writes the generated Python package of the protocol.
DEFAULT_GEN_DIR = os.path.join(HERE, "..", "..", "build", "testing", "zevoserver2", "gen-py")


def parse_args():
    parser = argparse.ArgumentParser(
        description="A test ZevoServer2 on 127.0.0.1, answering from an SQLite database in memory. "
                    "It runs until stopped (Ctrl-C) unless --lifetime is given.",
        epilog="Tables served (Zevo database.table):\n" + data.describe_tables() +
               "\n  default.bench (with --bench-rows)\n\nThe driver connects to it with "
               "Host=127.0.0.1;Port=<port>;ZevoServerType=2;AuthMech=0.",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0, help="port to listen on (default: a free one)")
    parser.add_argument("--gen-dir", default=DEFAULT_GEN_DIR,
                        help="folder of the generated Python package (default: the build folder's; "
                             "cmake --build build --target zevoserver2_gen makes it)")
    parser.add_argument("--port-file", default="",
                        help="file to write the port to once listening (default: print it)")
    parser.add_argument("--record", default="", help="file to append each request to, one JSON line each")
    parser.add_argument("--script", default="", help="JSON file of scripted failures, read on every request")
    parser.add_argument("--lifetime", type=float, default=0.0,
                        help="seconds after which the server exits on its own (default 0: never)")
    parser.add_argument("--extra-schemas", type=int, default=0,
                        help="empty databases extra_01, extra_02, ... listed beside the sample ones, each "
                             "with the tables t1 and t2 of one INT column id (catalog benchmarks)")
    parser.add_argument("--empty-schema", action="append", default=[],
                        help="a database without tables listed beside the sample ones (repeatable)")
    parser.add_argument("--bench-rows", type=int, default=0,
                        help="rows of the benchmark table bench (mixed types)")
    parser.add_argument("--value-tables", action="store_true",
                        help="serve default.decimals (decimals of the precision and scale their column "
                             "names say, one beyond its column) and default.blobs (binary values of "
                             "40,000 and 70,000 bytes)")
    parser.add_argument("--tables", default="",
                        help="JSON file of further tables to serve, with their Zevo column types and rows "
                             "(see zevotestdata.load_tables)")
    parser.add_argument("--replay-rows", type=int, default=0,
                        help="rows of the replayed result of \"select * from replay\" (benchmarks)")
    parser.add_argument("--replay-block", type=int, default=10000,
                        help="rows in each encoded reply of the replayed result")
    # Transports: plain binary protocol over TCP (default), SASL framing, or HTTP POST bodies;
    # any of them over TLS when a certificate is given.
    parser.add_argument("--transport", choices=["binary", "sasl", "http"], default="binary",
                        help="binary: the plain protocol (AuthMech=0); sasl: SASL framing (AuthMech=1 to 4); "
                             "http: HTTP POST bodies (AuthMech=5 to 8) (default: binary)")
    parser.add_argument("--sasl-mechanism", choices=["PLAIN", "GSSAPI"], default="PLAIN",
                        help="the SASL mechanism taken with --transport sasl (default: PLAIN)")
    parser.add_argument("--user", action="append", default=[],
                        help="user:password accepted by SASL PLAIN and HTTP Basic (repeatable)")
    parser.add_argument("--gss-layers", type=int, default=7,
                        help="GSSAPI security layers offered: 1 none, 2 integrity, 4 confidentiality")
    parser.add_argument("--keytab", default="", help="keytab of the GSSAPI service principal")
    parser.add_argument("--http-path", default="/",
                        help="the path that --transport http takes POSTs at, with or without its "
                             "leading / (default: /)")
    parser.add_argument("--tls-cert", default="",
                        help="PEM certificate file: the chosen transport is served over TLS")
    parser.add_argument("--tls-key", default="", help="PEM private key file of --tls-cert")
    parser.add_argument("--hdfs-root", default="",
                        help="local folder of the test WebHDFS service, where LOAD DATA reads its files")
    args = parser.parse_args()
    if not args.http_path.startswith("/"):
        args.http_path = "/" + args.http_path
    return args


ARGS = parse_args()
if not os.path.isfile(os.path.join(ARGS.gen_dir, "zevo_cli", "TCLIService.py")):
    sys.exit("zevoserver2: no generated protocol package in %s; build it first "
             "(cmake --build build --target zevoserver2_gen) or give --gen-dir" % ARGS.gen_dir)
sys.path.insert(0, ARGS.gen_dir)
if ARGS.keytab:
    os.environ["KRB5_KTNAME"] = "FILE:" + ARGS.keytab
    # A throwaway realm: no replay cache left behind in the system's folders.
    os.environ.setdefault("KRB5RCACHETYPE", "none")
USERS = dict(entry.partition(":")[::2] for entry in ARGS.user)

from thrift.protocol import TBinaryProtocol  # noqa: E402
from thrift.Thrift import TType  # noqa: E402
from thrift.transport import TTransport  # noqa: E402
import delimited  # noqa: E402
import exprtypes  # noqa: E402
import replay  # noqa: E402
import transports  # noqa: E402
import zevoql  # noqa: E402
from zevo_cli import TCLIService  # noqa: E402
from zevo_cli.ttypes import (  # noqa: E402
    TCancelOperationResp, TColumnDesc, TColumnValue, TCloseOperationResp, TCloseSessionResp, TExecuteStatementResp,
    TFetchResultsResp, TGetColumnsResp, TGetOperationStatusResp, TGetResultSetMetadataResp,
    TGetSchemasResp, TGetTablesResp, THandleIdentifier, TOpenSessionResp, TOperationHandle,
    TOperationState, TOperationType, TPrimitiveTypeEntry, TProtocolVersion, TRow, TRowSet,
    TSessionHandle, TStatus, TStatusCode, TStringValue, TTableSchema, TTypeDesc, TTypeEntry,
    TTypeId, TTypeQualifiers, TTypeQualifierValue, TI64Value, TDoubleValue, TBoolValue, TByteValue, TI16Value, TI32Value)

LOCAL = threading.local()
LOCK = threading.RLock()
LOG = data.RequestLog(ARGS.record, ARGS.script, LOCAL, LOCK)
record = LOG.record
load_script = LOG.load_script
take_fault = LOG.take_fault


def type_id(zevo_type):
    return getattr(TTypeId, zevo_type.partition("(")[0].upper() + "_TYPE")


def primitive_entry(zevo_type):
    """The type entry of a result column; a "decimal(p,s)" carries its precision and scale as the
    server's type qualifiers."""
    name, _, rest = zevo_type.partition("(")
    if not rest:
        return TPrimitiveTypeEntry(type=type_id(zevo_type))
    precision, scale = (int(part) for part in rest.rstrip(")").split(","))
    return TPrimitiveTypeEntry(type=type_id(name), typeQualifiers=TTypeQualifiers(qualifiers={
        "precision": TTypeQualifierValue(i32Value=precision), "scale": TTypeQualifierValue(i32Value=scale)}))


class I32(int):
    """An integer that travels in the 32-bit member (catalog codes)."""


# COLUMN_SIZE and DECIMAL_DIGITS of the number types; a decimal's from its "decimal(p,s)" name,
# none for a decimal declared without them (as a server older than type qualifiers sends).
NUMBER_SIZES = {"tinyint": (3, 0), "smallint": (5, 0), "int": (10, 0), "bigint": (19, 0), "float": (7, None),
                "double": (15, None)}


def column_size(zevo_type):
    """The COLUMN_SIZE, DECIMAL_DIGITS and NUM_PREC_RADIX cells of a column of that Zevo type."""
    name, _, rest = zevo_type.partition("(")
    if name == "decimal":
        if not rest:
            return None, None, I32(10)
        precision, scale = (int(part) for part in rest.rstrip(")").split(","))
        return I32(precision), I32(scale), I32(10)
    if name in NUMBER_SIZES:
        size, digits = NUMBER_SIZES[name]
        return I32(size), None if digits is None else I32(digits), I32(10)
    return None, None, None


class BinaryStringValue(TStringValue):
    """A string cell that carries bytes as they are (a BINARY value): the generated writer would
    take it for text and encode it as UTF-8."""

    def write(self, oprot):
        oprot.writeStructBegin("TStringValue")
        oprot.writeFieldBegin("value", TType.STRING, 1)
        oprot.writeBinary(self.value)
        oprot.writeFieldEnd()
        oprot.writeFieldStop()
        oprot.writeStructEnd()


def fitting_type(zevo_type, values):
    """The type itself, or the next one whose member carries every value: BIGINT for a narrower
    integer type, DOUBLE beyond 64 bits (the test server computes integers in 64 bits and may
    hand a huge double to FLOOR)."""
    limits = {"tinyint": 2 ** 7, "smallint": 2 ** 15, "int": 2 ** 31, "bigint": 2 ** 63}
    while zevo_type in limits and any(isinstance(v, (int, float)) and not -limits[zevo_type] <= v < limits[zevo_type]
                                      for v in values):
        zevo_type = "double" if zevo_type == "bigint" else "bigint"
    return zevo_type


class DropConnection(TTransport.TTransportException):
    pass


def apply_fault(fault):
    """Runs the fault's connection-level action; returns a failing status or None."""
    if fault is None:
        return None
    action = fault.get("action", "status")
    if action == "delay":
        time.sleep(float(fault.get("seconds", 0.2)))
        return None
    if action == "drop":
        client = LOCAL.client
        data.shutdown_quietly(client)
        raise DropConnection(message="dropped by script")
    if action == "drop_after_reply":
        LOCAL.drop_after_reply = True
        return None
    if action == "lose_reply":
        LOCAL.lose_reply = True
        return None
    if action == "hang":
        data.hang_until_closed(LOCAL.client, float(fault.get("seconds", 600)))
        raise DropConnection(message="hung by script")
    if action in ("trickle", "cut", "misreply", "http_body"):
        LOCAL.reply_fault = fault
        return None
    if action == "status":
        return failing_status(fault)
    return None


def omit_fields(fault, reply):
    """The reply without the fields an "omit" fault names, or with the numbers a "rewrite" fault
    puts in its enum fields."""
    if fault is None:
        return reply
    if fault.get("action") == "omit":
        for name in fault.get("fields", []):
            setattr(reply, name, None)
    if fault.get("action") == "rewrite":
        values = fault.get("values", {})
        if "status_code" in values and reply.status is not None:
            reply.status.statusCode = int(values["status_code"])
        if "session_guid" in values and getattr(reply, "sessionHandle", None) is not None:
            reply.sessionHandle = TSessionHandle(sessionId=THandleIdentifier(
                guid=values["session_guid"].encode(), secret=reply.sessionHandle.sessionId.secret))
        if "operation_state" in values and hasattr(reply, "operationState"):
            reply.operationState = int(values["operation_state"])
        if "type_id" in values and getattr(reply, "schema", None) is not None:
            # A copy: the operation's own columns still type its rows.
            reply.schema = copy.deepcopy(reply.schema)
            for column in reply.schema.columns:
                column.typeDesc.types[0].primitiveEntry.type = int(values["type_id"])
    return reply


def broken_http_body(fault, reply):
    """A whole HTTP response with a chunked body broken as an "http_body" fault's "body" says:
    "garbage" the reply's message header followed by a field whose length is far beyond any limit,
    "bad_chunk_size" the reply in a chunk whose size line is no hexadecimal number (and no last
    chunk after it)."""
    head = b"HTTP/1.1 200 OK\r\nContent-Type: application/x-thrift\r\nTransfer-Encoding: chunked\r\n\r\n"
    if fault.get("body", "garbage") == "bad_chunk_size":
        return head + b"zz\r\n" + reply + b"\r\n"
    name_length = struct.unpack(">i", reply[4:8])[0]
    header = reply[:8 + name_length + 4]
    body = header + b"\x0c\x00\x01" + b"\x0b\x00\x05\x7f\xff\xff\xf0" + b"\xab" * 32
    return head + b"%x\r\n%s\r\n0\r\n\r\n" % (len(body), body)


def misreply(fault, data):
    """The answer's bytes with its message header changed as a "misreply" fault's "as" says: "name"
    a reply to another call (CloseOperation), "seqid" a reply of another sequence id, "type" a
    call (message type 1) in place of the reply. The body is left as it was."""
    how = fault.get("as", "name")
    name_length = struct.unpack_from(">i", data, 4)[0]
    header_end = 8 + name_length + 4
    seqid = struct.unpack_from(">i", data, 8 + name_length)[0]
    if how == "type":
        return data[:3] + bytes([1]) + data[4:]
    if how == "seqid":
        return data[:8 + name_length] + struct.pack(">i", seqid + 7) + data[header_end:]
    other = b"CloseOperation"
    return data[:4] + struct.pack(">i", len(other)) + other + struct.pack(">i", seqid) + data[header_end:]


class ReplyFaults(TTransport.TTransportBase):
    """The answer side of a binary connection: each answer goes out whole, or as the fault its
    request took asks (LOCAL.reply_fault): "trickle" a byte at a time, "cut" half of it and then
    the connection closed."""

    def __init__(self, client):
        self.client = client
        self.pending = []

    def isOpen(self):
        return True

    def write(self, data):
        self.pending.append(bytes(data))

    def flush(self):
        reply = b"".join(self.pending)
        self.pending = []
        fault = getattr(LOCAL, "reply_fault", None)
        LOCAL.reply_fault = None
        if fault is None:
            self.client.write(reply)
            return
        if fault.get("action") == "misreply":
            self.client.write(misreply(fault, reply))
            return
        if fault.get("action") == "cut":
            self.client.write(reply[:len(reply) // 2])
            data.shutdown_quietly(self.client)
            raise DropConnection(message="cut by script")
        data.write_trickled(self.client, reply, float(fault.get("seconds", 1.0)))


def write_reply(client, reply):
    """Writes one reply of the SASL or HTTP transport (a frame, or a whole HTTP response) as the
    fault its request took asks: a byte at a time for "trickle", else whole."""
    fault = getattr(LOCAL, "reply_fault", None)
    if fault is not None and fault.get("action") == "trickle":
        LOCAL.reply_fault = None
        data.write_trickled(client, reply, float(fault.get("seconds", 1.0)))
        return
    client.write(reply)


def failing_status(fault):
    status = TStatus(statusCode=fault.get("status_code", TStatusCode.ERROR_STATUS))
    if "error_message" in fault:
        status.errorMessage = fault["error_message"]
    if "error_code" in fault:
        status.errorCode = fault["error_code"]
    if "sql_state" in fault:
        status.sqlState = fault["sql_state"]
    return status


EXTRA_TABLES = ["t1", "t2"]
EXTRA_COLUMNS = [("id", "int", 4, "INT")]


def like(pattern, name):
    """Whether a catalog request's pattern matches the name as a ZevoServer2 matches it: '%' any
    run, '_' one character, '\\' before a character for that character, letter case ignored;
    no pattern or an empty one matches every name."""
    if not pattern:
        return True
    regex = []
    i = 0
    while i < len(pattern):
        c = pattern[i]
        if c == "\\" and i + 1 < len(pattern):
            regex.append(re.escape(pattern[i + 1]))
            i += 2
            continue
        regex.append(".*" if c == "%" else "." if c == "_" else re.escape(c))
        i += 1
    return re.fullmatch("".join(regex), name, re.IGNORECASE | re.DOTALL) is not None


def ok():
    return TStatus(statusCode=TStatusCode.SUCCESS_STATUS)


def new_handle():
    return THandleIdentifier(guid=uuid.uuid4().bytes, secret=uuid.uuid4().bytes)


def string_type(name):
    return TColumnDesc(columnName=name, position=0, typeDesc=TTypeDesc(
        types=[TTypeEntry(primitiveEntry=TPrimitiveTypeEntry(type=TTypeId.STRING_TYPE))]))


class Operation(object):
    def __init__(self, op_type, columns, rows, polls, final_state, statement="", pending=0):
        self.statement = statement
        self.pending_left = pending
        self.handle = TOperationHandle(operationId=new_handle(), operationType=op_type,
                                       hasResultSet=columns is not None)
        self.columns = columns or []
        self.rows = rows or []
        self.position = 0
        self.replay = None
        self.polls_left = polls
        self.final_state = final_state

    def state(self):
        """The state a status poll answers now."""
        if self.pending_left > 0:
            return TOperationState.PENDING_STATE
        if self.polls_left > 0:
            return TOperationState.RUNNING_STATE
        return self.final_state

    def advance(self):
        """One status poll has been answered: the run moves on."""
        if self.pending_left > 0:
            self.pending_left -= 1
        elif self.polls_left > 0:
            self.polls_left -= 1

    def unready_for_metadata(self, script):
        """The error text of a GetResultSetMetadata the operation cannot answer yet; None when it can."""
        state = self.state()
        if state == TOperationState.PENDING_STATE or \
                (state == TOperationState.RUNNING_STATE and script.get("metadata_when_finished", False)):
            return "Expected state FINISHED, but found " + TOperationState._VALUES_TO_NAMES[state].replace(
                "_STATE", "")
        return None


class Handler(object):
    def __init__(self):
        self.db = data.build_database(ARGS.bench_rows, ARGS.value_tables, ARGS.tables, ARGS.empty_schema)
        zevoql.register_functions(self.db)
        self.db.create_function("unhex", 1, data.unhex, deterministic=True)
        self.replay = replay.ReplaySource(ARGS.replay_rows, ARGS.replay_block) if ARGS.replay_rows > 0 else None
        self.schemas = dict(data.SCHEMAS)
        # Listed only: no rows behind them.
        self.extra_schemas = ["extra_%02d" % n for n in range(1, ARGS.extra_schemas + 1)]
        self.schemas.update((name, None) for name in self.extra_schemas)
        self.sessions = {}
        self.operations = {}

    # Sessions ------------------------------------------------------------------------------
    def OpenSession(self, req):
        # The record names the session a successful reply opens, so that a test can look for its
        # close.
        handle = TSessionHandle(sessionId=new_handle())
        record("OpenSession", req, session=data.to_plain(handle.sessionId.guid))
        fault = take_fault("OpenSession")
        failure = apply_fault(fault)
        if failure:
            return TOpenSessionResp(status=failure,
                                    serverProtocolVersion=TProtocolVersion.ZEVO_CLI_SERVICE_PROTOCOL_V1)
        with LOCK:
            self.sessions[handle.sessionId.guid] = {"schema": "default",
                                                    "conf": dict(req.configuration or {})}
        return omit_fields(fault, TOpenSessionResp(status=ok(), sessionHandle=handle,
                                                   serverProtocolVersion=TProtocolVersion.ZEVO_CLI_SERVICE_PROTOCOL_V1))

    def CloseSession(self, req):
        record("CloseSession", req)
        apply_fault(take_fault("CloseSession"))
        with LOCK:
            self.sessions.pop(req.sessionHandle.sessionId.guid, None)
        return TCloseSessionResp(status=ok())

    # Statements ----------------------------------------------------------------------------
    def ExecuteStatement(self, req):
        record("ExecuteStatement", req)
        fault = take_fault("ExecuteStatement", req.statement)
        failure = apply_fault(fault)
        if failure:
            return TExecuteStatementResp(status=failure)
        with LOCK:
            session = self.sessions.get(req.sessionHandle.sessionId.guid)
        if session is None:
            return TExecuteStatementResp(status=TStatus(
                statusCode=TStatusCode.INVALID_HANDLE_STATUS, errorMessage="Invalid SessionHandle",
                errorCode=0))
        try:
            columns, rows = self.run(session, req.statement)
        except Exception as error:  # the statement's own error travels in the status
            return TExecuteStatementResp(status=TStatus(
                statusCode=TStatusCode.ERROR_STATUS, errorMessage=str(error), errorCode=40000,
                sqlState="42000"))
        script = load_script()
        scripted = (req.runAsync and not script.get("ignores_run_async", False)
                    and script.get("async_match", "").lower() in req.statement.lower())
        polls = script.get("running_polls", 0) if scripted else 0
        pending = script.get("pending_polls", 0) if scripted else 0
        final_state = getattr(TOperationState, script.get("final_state", "FINISHED_STATE")) \
            if scripted else TOperationState.FINISHED_STATE
        operation = Operation(TOperationType.EXECUTE_STATEMENT, columns, rows, polls, final_state,
                              req.statement, pending)
        if self.is_replay(req.statement):
            operation.replay = self.replay.start()
        with LOCK:
            self.operations[operation.handle.operationId.guid] = operation
        return omit_fields(fault, TExecuteStatementResp(status=ok(), operationHandle=operation.handle))

    def is_replay(self, statement):
        return self.replay is not None and statement.strip().rstrip(";").strip().lower() == replay.STATEMENT

    def run(self, session, statement):
        text = statement.strip().rstrip(";").strip()
        lower = text.lower()
        if self.is_replay(statement):
            return replay.columns(), []
        if lower.startswith("use ") or lower == "use":
            name = data.unquote_identifier(text[3:])
            if name.lower() not in self.schemas:
                raise ValueError("Database does not exist: " + name)
            session["schema"] = name.lower()
            return None, None
        if lower == "set -v":
            rows = data.env_rows(load_script(), session["conf"])
            return [string_type("set")], [[r] for r in rows]
        if lower.startswith("set "):
            key, _, value = text[4:].partition("=")
            session["conf"][key.strip()] = value
            return None, None
        if lower == "show functions":
            return [string_type("tab_name")], [[f] for f in data.FUNCTIONS]
        if delimited.run(self.db, LOCK, text, ARGS.hdfs_root, record):
            return None, None
        declared = delimited.result_types(text)
        with LOCK:
            cursor = self.db.execute(exprtypes.to_real_division(zevoql.to_sqlite(text)))
            rows = [list(row) for row in cursor.fetchall()]
            description = cursor.description
        if description is None:
            return None, None
        aliased = zevoql.aliased_columns(text)
        computed = None if declared else exprtypes.select_list_types(text, self.known_column_type)
        if computed is not None and len(computed) != len(description):
            computed = None
        columns = []
        for index, column in enumerate(description):
            sample = next((row[index] for row in rows if row[index] is not None), None)
            zevo_type = (declared[index] if declared
                         else (computed[index] if computed and computed[index]
                               else data.column_type(aliased.get(column[0], column[0]), sample)))
            zevo_type = fitting_type(zevo_type, [row[index] for row in rows])
            exprtypes.at_scale(zevo_type, index, rows)
            columns.append(TColumnDesc(columnName=column[0], position=index + 1, typeDesc=TTypeDesc(
                types=[TTypeEntry(primitiveEntry=primitive_entry(zevo_type))])))
        return columns, rows

    def known_column_type(self, name):
        """The Zevo type name of a column of that name in any table; None when none has it."""
        if name in data.COLUMN_TYPES:
            return data.COLUMN_TYPES[name]
        for schema in sorted(data.SCHEMAS):
            for table in self.tables_of(schema):
                for column, zevo_type, _, _ in (delimited.declared_columns(schema, table)
                                                or data.table_columns(self.db, LOCK, schema, table) or []):
                    if column == name:
                        return zevo_type
        return None

    def statement_of(self, handle):
        """The statement of the operation the handle names ("" for none known, or a catalog call's)."""
        guid = handle.operationId.guid if handle is not None and handle.operationId is not None else None
        with LOCK:
            operation = self.operations.get(guid)
        return operation.statement if operation is not None else ""

    def GetOperationStatus(self, req):
        record("GetOperationStatus", req)
        fault = take_fault("GetOperationStatus", self.statement_of(req.operationHandle))
        failure = apply_fault(fault)
        with LOCK:
            operation = self.operations.get(req.operationHandle.operationId.guid)
        if operation is None:
            return TGetOperationStatusResp(status=TStatus(
                statusCode=TStatusCode.INVALID_HANDLE_STATUS, errorMessage="Invalid OperationHandle"))
        state = operation.state()
        operation.advance()
        if fault is not None and fault.get("action") == "state_status":
            # An answer whose status disagrees with its state.
            return TGetOperationStatusResp(status=failing_status(fault),
                                           operationState=getattr(TOperationState, fault["state"]))
        if failure:
            return TGetOperationStatusResp(status=failure, operationState=state)
        return omit_fields(fault, TGetOperationStatusResp(status=ok(), operationState=state))

    def GetResultSetMetadata(self, req):
        record("GetResultSetMetadata", req)
        fault = take_fault("GetResultSetMetadata", self.statement_of(req.operationHandle))
        failure = apply_fault(fault)
        if failure:
            return TGetResultSetMetadataResp(status=failure)
        with LOCK:
            operation = self.operations.get(req.operationHandle.operationId.guid)
        if operation is None:
            return TGetResultSetMetadataResp(status=TStatus(
                statusCode=TStatusCode.INVALID_HANDLE_STATUS, errorMessage="Invalid OperationHandle"))
        unready = operation.unready_for_metadata(load_script())
        if unready is not None:
            return TGetResultSetMetadataResp(status=TStatus(
                statusCode=TStatusCode.ERROR_STATUS, errorMessage=unready, errorCode=0, sqlState="HY000"))
        return omit_fields(fault, TGetResultSetMetadataResp(status=ok(),
                                                            schema=TTableSchema(columns=operation.columns)))

    def FetchResults(self, req):
        fault = take_fault("FetchResults", self.statement_of(req.operationHandle))
        if fault is not None:
            record("FetchResults", req)
            failure = apply_fault(fault)
            if failure:
                return TFetchResultsResp(status=failure)
        with LOCK:
            operation = self.operations.get(req.operationHandle.operationId.guid)
        if operation is None:
            return TFetchResultsResp(status=TStatus(
                statusCode=TStatusCode.INVALID_HANDLE_STATUS, errorMessage="Invalid OperationHandle"))
        block = operation.rows[operation.position:operation.position + max(req.maxRows, 0)]
        operation.position += len(block)
        if fault is None:
            record("FetchResults", req, returned=len(block))
        types = [c.typeDesc.types[0].primitiveEntry.type for c in operation.columns]
        rows = [TRow(colVals=[self.value(v, t) for v, t in zip(row, types)]) for row in block]
        return omit_fields(fault, TFetchResultsResp(
            status=ok(), hasMoreRows=operation.position < len(operation.rows),
            results=TRowSet(startRowOffset=operation.position - len(block), rows=rows)))

    @staticmethod
    def value(item, type_id=None):
        """A cell in the member that a server fills for the column's type; NULL is that member
        without a value."""
        members = {TTypeId.BOOLEAN_TYPE: ("boolVal", TBoolValue, bool),
                   TTypeId.TINYINT_TYPE: ("byteVal", TByteValue, int),
                   TTypeId.SMALLINT_TYPE: ("i16Val", TI16Value, int),
                   TTypeId.INT_TYPE: ("i32Val", TI32Value, int),
                   TTypeId.BIGINT_TYPE: ("i64Val", TI64Value, int),
                   TTypeId.FLOAT_TYPE: ("doubleVal", TDoubleValue, float),
                   TTypeId.DOUBLE_TYPE: ("doubleVal", TDoubleValue, float)}
        if type_id in members:
            name, kind, convert = members[type_id]
            return TColumnValue(**{name: kind() if item is None else kind(value=convert(item))})
        if item is None:
            return TColumnValue(stringVal=TStringValue())
        if type_id == TTypeId.DECIMAL_TYPE and isinstance(item, (int, float)):
            # A decimal travels as its text, whatever SQLite computed it as.
            if isinstance(item, float) and math.isfinite(item):
                item = exprtypes.decimal_text(item)
            return TColumnValue(stringVal=TStringValue(value=str(item)))
        if isinstance(item, I32):
            return TColumnValue(i32Val=TI32Value(value=int(item)))
        if isinstance(item, int):
            return TColumnValue(i64Val=TI64Value(value=item))
        if isinstance(item, float):
            return TColumnValue(doubleVal=TDoubleValue(value=item))
        if isinstance(item, bytes):
            return TColumnValue(stringVal=BinaryStringValue(value=item))
        return TColumnValue(stringVal=TStringValue(value=str(item)))

    def CloseOperation(self, req):
        # "open" tells whether the handle named an operation still open: a close of anything else
        # (a handle closed before, an empty one) is a client's double close.
        guid = req.operationHandle.operationId.guid if req.operationHandle and \
            req.operationHandle.operationId else None
        with LOCK:
            is_open = guid in self.operations
        record("CloseOperation", req, open=is_open)
        apply_fault(take_fault("CloseOperation", self.statement_of(req.operationHandle)))
        with LOCK:
            self.operations.pop(guid, None)
        return TCloseOperationResp(status=ok())

    def CancelOperation(self, req):
        record("CancelOperation", req)
        apply_fault(take_fault("CancelOperation", self.statement_of(req.operationHandle)))
        with LOCK:
            operation = self.operations.get(req.operationHandle.operationId.guid)
            if operation is not None:
                operation.polls_left = 0
                operation.pending_left = 0
                operation.final_state = TOperationState.CANCELED_STATE
        return TCancelOperationResp(status=ok())

    # Catalog -------------------------------------------------------------------------------
    def catalog_operation(self, op_type, names, rows):
        operation = Operation(op_type, [string_type(n) for n in names], rows, 0,
                              TOperationState.FINISHED_STATE)
        with LOCK:
            self.operations[operation.handle.operationId.guid] = operation
        return operation.handle

    def GetSchemas(self, req):
        record("GetSchemas", req)
        failure = apply_fault(take_fault("GetSchemas"))
        if failure:
            return TGetSchemasResp(status=failure)
        rows = [[name, ""] for name in sorted(self.schemas) if like(req.schemaName, name)]
        return TGetSchemasResp(status=ok(), operationHandle=self.catalog_operation(
            TOperationType.GET_SCHEMAS, ["TABLE_SCHEM", "TABLE_CATALOG"], rows))

    def tables_of(self, schema):
        if schema in self.extra_schemas:
            return EXTRA_TABLES
        return data.table_names(self.db, LOCK, schema)

    def columns_of(self, schema, table):
        if schema in self.extra_schemas:
            return EXTRA_COLUMNS if table in EXTRA_TABLES else []
        return (delimited.declared_columns(schema, table)
                or data.table_columns(self.db, LOCK, schema, table) or [])

    def GetTables(self, req):
        record("GetTables", req)
        failure = apply_fault(take_fault("GetTables"))
        if failure:
            return TGetTablesResp(status=failure)
        # Names are patterns, matched as a real server does (see like()).
        rows = [["", schema, table, "TABLE", ""] for schema in sorted(self.schemas) if like(req.schemaName, schema)
                for table in self.tables_of(schema) if like(req.tableName, table)]
        return TGetTablesResp(status=ok(), operationHandle=self.catalog_operation(
            TOperationType.GET_TABLES, ["TABLE_CAT", "TABLE_SCHEM", "TABLE_NAME", "TABLE_TYPE", "REMARKS"],
            rows))

    def GetColumns(self, req):
        record("GetColumns", req)
        failure = apply_fault(take_fault("GetColumns"))
        if failure:
            return TGetColumnsResp(status=failure)
        rows = []
        overrides = load_script().get("column_codes", {})
        for schema in sorted(self.schemas):
            if not like(req.schemaName, schema):
                continue
            for table in self.tables_of(schema):
                if not like(req.tableName, table):
                    continue
                for position, (name, zevo_type, jdbc, type_name) in enumerate(self.columns_of(schema, table),
                                                                               start=1):
                    jdbc = overrides.get(name, jdbc)
                    size, digits, radix = column_size(zevo_type)
                    rows.append(["", schema, table, name, I32(jdbc), type_name, size, None, digits, radix,
                                 I32(1), "", None, None, None, None, I32(position), "YES", None, None, None,
                                 None, "NO"])
        # The columns of a JDBC column description, in its order, as a server sends them.
        return TGetColumnsResp(status=ok(), operationHandle=self.catalog_operation(
            TOperationType.GET_COLUMNS,
            ["TABLE_CAT", "TABLE_SCHEM", "TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "TYPE_NAME",
             "COLUMN_SIZE", "BUFFER_LENGTH", "DECIMAL_DIGITS", "NUM_PREC_RADIX", "NULLABLE", "REMARKS",
             "COLUMN_DEF", "SQL_DATA_TYPE", "SQL_DATETIME_SUB", "CHAR_OCTET_LENGTH", "ORDINAL_POSITION",
             "IS_NULLABLE", "SCOPE_CATALOG", "SCOPE_SCHEMA", "SCOPE_TABLE", "SOURCE_DATA_TYPE",
             "IS_AUTO_INCREMENT"],
            rows))


class Server(object):
    def __init__(self):
        handler = Handler()
        self.processor = TCLIService.Processor(handler)
        if handler.replay is not None:
            def find_operation(guid):
                with LOCK:
                    return handler.operations.get(guid)
            replay.install(self.processor, find_operation, record)

    def handle(self, client, number):
        LOCAL.conn = number
        LOCAL.client = client
        LOCAL.drop_after_reply = False
        LOCAL.reply_fault = None
        # A "Connect" fault takes a new connection and closes it before reading anything from it.
        fault = take_fault("Connect")
        if fault is not None and fault.get("action") == "drop":
            record("ConnectionRefused", {})
            client.close()
            return
        if fault is not None and fault.get("action") == "trickle":
            data.trickle_connection(client, float(fault.get("seconds", 1.0)))
        if fault is not None and fault.get("action") == "slow_read":
            data.slow_read_connection(client, float(fault.get("bytes_per_second", 2048)))
        try:
            if ARGS.tls_cert:
                try:
                    transports.wrap_tls(client, ARGS.tls_cert, ARGS.tls_key)
                except (OSError, ValueError) as error:
                    record("TlsHandshake", {"error": str(error)})
                    client.close()
                    return
            if ARGS.transport == "http":
                self.serve_http(client)
                return
            if ARGS.transport == "sasl":
                itrans = otrans = transports.SaslServerTransport(
                    client, ARGS.sasl_mechanism, USERS, ARGS.gss_layers, record,
                    lambda reply: write_reply(client, reply))
                itrans.open()
            else:
                itrans = TTransport.TBufferedTransport(client)
                otrans = ReplyFaults(client)
        except TTransport.TTransportException:
            client.close()
            return
        except Exception as error:  # a failed negotiation ends only this connection
            sys.stderr.write("zevoserver2: %r\n" % (error,))
            client.close()
            return
        data.process_until_closed(self.processor, client, TBinaryProtocol.TBinaryProtocol(itrans),
                                  TBinaryProtocol.TBinaryProtocol(otrans), LOCAL, "zevoserver2",
                                  lambda: record("ConnectionDropped", {}))


    def serve_http(self, client):
        def process(body):
            itrans = TTransport.TMemoryBuffer(body)
            otrans = TTransport.TMemoryBuffer()
            try:
                self.processor.process(TBinaryProtocol.TBinaryProtocol(itrans),
                                       TBinaryProtocol.TBinaryProtocol(otrans))
            except DropConnection:
                return None
            reply = otrans.getvalue()
            fault = getattr(LOCAL, "reply_fault", None)
            if fault is not None and fault.get("action") != "trickle":
                # A trickle is the writer's (write_reply), for the whole response.
                LOCAL.reply_fault = None
            if fault is not None and fault.get("action") == "misreply":
                reply = misreply(fault, reply)
            if fault is not None and fault.get("action") == "http_body":
                return (broken_http_body(fault, reply),)
            return reply

        connection = transports.HttpConnection(client, ARGS.http_path, USERS, record, load_script,
                                               lambda response: write_reply(client, response))
        try:
            connection.serve(process, lambda: LOCAL.drop_after_reply)
        except TTransport.TTransportException:
            pass
        except Exception as error:  # keep serving other connections
            sys.stderr.write("zevoserver2: %r\n" % (error,))
        client.close()


def main():
    try:
        data.serve_forever(ARGS.port_file, ARGS.lifetime, Server().handle, ARGS.port, "zevoserver2")
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
