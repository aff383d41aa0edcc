#!/usr/bin/python3
"""A test ZevoServer1: the ThriftZevo service over the Thrift binary protocol on a plain socket,
answered from the same SQLite data as the test ZevoServer2.

As the real servers do, it keeps the current database, the settings and the cursor of the last
"execute" per TCP connection; rows travel as texts with the values separated by tabs, NULL as the
text NULL and booleans as true/false.

Every request is appended to the record file as one JSON line (TCP connection number, method,
arguments), so that tests can check exactly what a client sent. A JSON script file, read again on
every request, makes chosen calls fail:

  {"version": "0.13.0",            # the zevo-exec jar version that "set -v" shows
   "vendor_key": "...",             # an extra "set -v" row (key=value text)
   "env_rows": ["k=v", ...],        # "set -v" rows instead of the jar, port and JAVA_HOME rows
   "faults": [{"method": "fetchN", "match": "select", "times": 1, "after": 0,
               "action": "error" | "drop" | "drop_after_reply" | "lose_reply" | "delay" | "hang" |
                         "trickle" | "cut" | "misreply" | "omit" | "short_rows" | "long_rows" |
                         "malformed",
               "message": "...", "exception": "UnknownTableException", "seconds": 0.5}]}

Methods are named as on the wire (execute, fetchN, fetchAll, getSchema, get_all_databases,
get_all_tables, get_schema); "Connect" with "drop" closes a new connection before reading anything
from it (recorded as "ConnectionRefused"), with "trickle" sends every byte written on it one each
"seconds", with "slow_read" reads what the client sends at about "bytes_per_second" (2048 by
default) through a small receive buffer. "match" is looked for in the query of execute and in the
names given to the metastore calls; for the other methods it matches the connection's last query.
"after" lets that many matching requests pass before the fault applies. "error" raises the
method's declared exception with "message" (get_schema may name UnknownTableException or
UnknownDBException); "drop" closes the TCP connection without answering (after recording the
request), "drop_after_reply" right after answering (then records "ConnectionDropped");
"lose_reply" serves the request (an execute runs its statement) and closes the connection in place
of the reply; "delay" sleeps before answering (a fetchN or fetchAll is then recorded on arrival);
"hang" takes the request and never answers (until the client closes the connection, or for
"seconds", 600 by default); "trickle" writes the answer one byte each "seconds" (1 by default);
"cut" writes the first half of the answer and closes the connection. "misreply" serves the
request and answers with the reply's header changed as "as" says: "name" a reply to another
call, "seqid" another sequence id, "type" a message that is no reply. "omit" answers fetchN,
fetchAll, getSchema or a metastore call as a success without its result, as a server that breaks
the protocol would.

Statements are read as the test ZevoServer2 reads the driver's ZevoQL (backquoted names,
database-qualified tables, Zevo's literals and functions).

"short_rows" (fetchN) serves the rows with only their first "fields" values each, and "long_rows"
with "fields" values more each (the text "extra"), as a server that breaks the protocol would.

"malformed" serves the request and writes a broken reply in its place, then keeps the connection
open (a client that reads the rest as the next reply is out of step); "close": true closes it
after the broken reply instead. "reply" says how it is broken:
  "count"          the element count of the reply's list (fetchN, fetchAll, get_all_databases,
                   get_all_tables) is "value" (-1, 2147483647, ...), the elements follow as served;
  "string_length"  the length of the list's first text (a row of fetchN) is "value", the bytes
                   follow as served;
  "garbage"        the bytes "hex" (default ab repeated 32 times) instead of the whole reply.

The chosen port is written to the port file once the server listens.
"""

import argparse
import os
import struct
import sys
import threading
import time


def parse_args():
    parser = argparse.ArgumentParser(
        description="A test ZevoServer1 on 127.0.0.1 (plain binary protocol; the driver connects with "
                    "ZevoServerType=1;AuthMech=0), answering from an SQLite database in memory.")
    parser.add_argument("--gen-dir", required=True, help="folder of the generated Python package")
    parser.add_argument("--port-file", required=True, help="file to write the port to once listening")
    parser.add_argument("--record", required=True, help="file to append each request to, one JSON line each")
    parser.add_argument("--script", default="", help="JSON file of scripted failures, read on every request")
    parser.add_argument("--lifetime", type=float, default=600.0,
                        help="seconds after which the server exits on its own (default 600)")
    parser.add_argument("--empty-schema", action="append", default=[],
                        help="a database without tables listed beside the sample ones (repeatable)")
    parser.add_argument("--bench-rows", type=int, default=0,
                        help="rows of the benchmark table bench (mixed types)")
    return parser.parse_args()


ARGS = parse_args()
sys.path.insert(0, ARGS.gen_dir)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
# The driver's ZevoQL is read as the test ZevoServer2 reads it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "zevoserver2"))

from thrift.protocol import TBinaryProtocol  # noqa: E402
from thrift.transport import TTransport  # noqa: E402
import exprtypes  # noqa: E402
import zevoql  # noqa: E402
import zevotestdata as data  # noqa: E402
from zevo_thrift import ThriftZevo  # noqa: E402
from zevo_thrift.ttypes import (  # noqa: E402
    FieldSchema, MetaException, Schema, UnknownDBException, UnknownTableException,
    ZevoServerException)

LOCAL = threading.local()
LOCK = threading.RLock()
LOG = data.RequestLog(ARGS.record, ARGS.script, LOCAL, LOCK)


class DropConnection(TTransport.TTransportException):
    pass


def java_double(value):
    """A double as the Java servers print it (1.5, -1.0E300, Infinity, NaN)."""
    value = float(value)
    if value != value:
        return "NaN"
    if value in (float("inf"), float("-inf")):
        return "Infinity" if value > 0 else "-Infinity"
    text = repr(value)
    if "e" not in text:
        return text
    mantissa, exponent = text.split("e")
    if "." not in mantissa:
        mantissa += ".0"
    return "%sE%d" % (mantissa, int(exponent))


def cell_text(value, zevo_type):
    if value is None:
        return "NULL"
    if zevo_type == "boolean":
        return "true" if value else "false"
    if isinstance(value, float):
        return java_double(value)
    return str(value)


def record_answered(method, request, **extra):
    """Records a request once answered, unless a "delay" recorded it on arrival."""
    if getattr(LOCAL, "recorded", False):
        LOCAL.recorded = False
        return
    LOG.record(method, request, **extra)


def omitted(result):
    """The result, or None (a reply without it) once an "omit" fault was taken for the request."""
    if getattr(LOCAL, "omit", False):
        LOCAL.omit = False
        return None
    return result


class Handler(object):
    def __init__(self):
        self.db = data.build_database(ARGS.bench_rows, empty_schemas=ARGS.empty_schema)
        zevoql.register_functions(self.db)
        # A binary parameter arrives as unhex('...') whatever the server's version.
        self.db.create_function("unhex", 1, data.unhex, deterministic=True)

    # Per TCP connection ----------------------------------------------------------------------
    @staticmethod
    def state():
        if not hasattr(LOCAL, "schema"):
            LOCAL.schema = "default"
            LOCAL.conf = {}
            LOCAL.columns = []
            LOCAL.rows = []
            LOCAL.query = ""
        return LOCAL

    def fault(self, method, exception, text=None):
        """Records nothing; applies the first matching fault of the script."""
        state = self.state()
        fault = LOG.take_fault(method, state.query if text is None else text)
        if fault is None:
            return
        action = fault.get("action", "error")
        if action == "delay":
            if method in ("fetchN", "fetchAll"):
                # Recorded on arrival, as the other methods are, so that a test sees it waiting.
                LOG.record(method, {}, delayed=True)
                LOCAL.recorded = True
            time.sleep(float(fault.get("seconds", 0.2)))
        elif action == "drop":
            data.shutdown_quietly(LOCAL.client)
            raise DropConnection(message="dropped by script")
        elif action == "drop_after_reply":
            LOCAL.drop_after_reply = True
        elif action == "lose_reply":
            LOCAL.lose_reply = True
        elif action in ("malformed", "trickle", "cut", "misreply"):
            LOCAL.malformed = fault
        elif action == "omit":
            LOCAL.omit = True
        elif action == "short_rows":
            LOCAL.short_rows = int(fault.get("fields", 1))
        elif action == "long_rows":
            LOCAL.long_rows = int(fault.get("fields", 1))
        elif action == "hang":
            # Recorded now: a method that records itself after answering never gets there.
            LOG.record(method, {}, hung=True)
            data.hang_until_closed(LOCAL.client, float(fault.get("seconds", 600)))
            raise DropConnection(message="hung by script")
        elif action == "error":
            kind = {"UnknownTableException": UnknownTableException,
                    "UnknownDBException": UnknownDBException}.get(fault.get("exception"), exception)
            message = fault.get("message", "scripted failure")
            if kind is ZevoServerException:
                raise ZevoServerException(message=message, errorCode=40000, SQLState="42000")
            raise kind(message=message)

    # ThriftZevo ------------------------------------------------------------------------------
    def execute(self, query):
        LOG.record("execute", {"query": query})
        state = self.state()
        self.fault("execute", ZevoServerException, query)
        state.query = query
        state.columns, state.rows = [], []
        try:
            state.columns, state.rows = self.run(state, query)
        except ZevoServerException:
            raise
        except Exception as error:  # the statement's own error travels as the server's exception
            raise ZevoServerException(message=str(error), errorCode=40000, SQLState="42000")

    def run(self, state, query):
        text = query.strip().rstrip(";").strip()
        lower = text.lower()
        if lower.startswith("use ") or lower == "use":
            name = data.unquote_identifier(text[3:])
            if name.lower() not in data.SCHEMAS:
                raise ValueError("Database does not exist: " + name)
            state.schema = name.lower()
            return [], []
        if lower == "set -v":
            rows = data.env_rows(LOG.load_script(), state.conf)
            return [("set", "string")], [[row] for row in rows]
        if lower.startswith("set "):
            key, _, value = text[4:].partition("=")
            state.conf[key.strip()] = value
            return [], []
        if lower == "show functions":
            return [("tab_name", "string")], [[name] for name in data.FUNCTIONS]
        with LOCK:
            cursor = self.db.execute(zevoql.to_sqlite(text))
            rows = cursor.fetchall()
            description = cursor.description
        if description is None:
            return [], []
        rows = [list(row) for row in rows]
        # A decimal computed with a precision and scale (n * 0.5 is decimal(21,1)) is typed and
        # sent as a server computes it; any other column by its name or its values.
        computed = exprtypes.select_list_types(text, self.known_column_type) or []
        columns = []
        for index, column in enumerate(description):
            sample = next((row[index] for row in rows if row[index] is not None), None)
            zevo_type = computed[index] if len(computed) == len(description) else None
            if not (zevo_type or "").startswith("decimal("):
                zevo_type = data.column_type(column[0], sample)
            exprtypes.at_scale(zevo_type, index, rows)
            columns.append((column[0], zevo_type))
        return columns, rows

    def known_column_type(self, name):
        """The Zevo type name of a column of that name in any table; None when none has it."""
        if name in data.COLUMN_TYPES:
            return data.COLUMN_TYPES[name]
        for schema in sorted(data.SCHEMAS):
            for table in data.table_names(self.db, LOCK, schema):
                for column, zevo_type, _, _ in data.table_columns(self.db, LOCK, schema, table) or []:
                    if column == name:
                        return zevo_type
        return None

    def take_rows(self, count):
        state = self.state()
        block = state.rows[:count]
        state.rows = state.rows[count:]
        types = [zevo_type for _, zevo_type in state.columns]
        return ["\t".join(cell_text(v, t) for v, t in zip(row, types)) for row in block]

    def fetchOne(self):
        LOG.record("fetchOne", {})
        self.fault("fetchOne", ZevoServerException)
        rows = self.take_rows(1)
        return rows[0] if rows else ""

    def fetchN(self, numRows):
        self.fault("fetchN", ZevoServerException)
        rows = self.take_rows(max(numRows, 0))
        fields = getattr(LOCAL, "short_rows", None)
        if fields is not None:
            LOCAL.short_rows = None
            rows = ["\t".join(row.split("\t")[:fields]) for row in rows]
        extra = getattr(LOCAL, "long_rows", None)
        if extra is not None:
            LOCAL.long_rows = None
            rows = [row + "\textra" * extra for row in rows]
        record_answered("fetchN", {"numRows": numRows}, returned=len(rows))
        return omitted(rows)

    def fetchAll(self):
        self.fault("fetchAll", ZevoServerException)
        rows = self.take_rows(len(self.state().rows))
        record_answered("fetchAll", {}, returned=len(rows))
        return omitted(rows)

    def getSchema(self):
        LOG.record("getSchema", {})
        self.fault("getSchema", ZevoServerException)
        return omitted(Schema(fieldSchemas=[FieldSchema(name=name, type=zevo_type, comment="")
                                    for name, zevo_type in self.state().columns], properties={}))

    # ThriftZevoMetastore ---------------------------------------------------------------------
    def get_all_databases(self):
        LOG.record("get_all_databases", {})
        self.fault("get_all_databases", MetaException, "")
        return omitted(sorted(data.SCHEMAS))

    def get_all_tables(self, db_name):
        LOG.record("get_all_tables", {"db_name": db_name})
        self.fault("get_all_tables", MetaException, db_name)
        return omitted(data.table_names(self.db, LOCK, db_name))

    def get_schema(self, db_name, table_name):
        LOG.record("get_schema", {"db_name": db_name, "table_name": table_name})
        self.fault("get_schema", MetaException, db_name + "." + table_name)
        columns = data.table_columns(self.db, LOCK, db_name, table_name)
        if columns is None:
            raise UnknownDBException(message="Database does not exist: " + db_name)
        if not columns:
            raise UnknownTableException(message="Table not found: " + table_name)
        return omitted([FieldSchema(name=name, type=zevo_type, comment="")
                        for name, zevo_type, _, _ in columns])


def misreply(fault, reply):
    """The reply's bytes with its message header changed as a "misreply" fault's "as" says: "name"
    a reply to another call, "seqid" another sequence id, "type" a call (message type 1) in place
    of the reply. The body is left as it was."""
    how = fault.get("as", "name")
    name_length = struct.unpack_from(">i", reply, 4)[0]
    header_end = 8 + name_length + 4
    seqid = struct.unpack_from(">i", reply, 8 + name_length)[0]
    if how == "type":
        return reply[:3] + bytes([1]) + reply[4:]
    if how == "seqid":
        return reply[:8 + name_length] + struct.pack(">i", seqid + 7) + reply[header_end:]
    other = b"fetchAll" if reply[8:8 + name_length] != b"fetchAll" else b"fetchOne"
    return reply[:4] + struct.pack(">i", len(other)) + other + struct.pack(">i", seqid) + reply[header_end:]


def broken_reply(reply, fault):
    """The reply (one whole message) broken as a "malformed" fault asks."""
    kind = fault.get("reply", "garbage")
    if kind == "garbage":
        return bytes.fromhex(fault.get("hex", "ab" * 32))
    # Strict message header: version and type, the method name, the sequence number; then the
    # field header of the result (type, id) and the list header (element type, count).
    name_length = struct.unpack(">i", reply[4:8])[0]
    count_at = 8 + name_length + 4 + 3 + 1
    if kind == "count":
        at = count_at
    elif kind == "string_length":
        at = count_at + 4
    else:
        raise ValueError("unknown malformed reply " + kind)
    if len(reply) < at + 4:
        raise ValueError("the reply has nothing to break at byte %d" % at)
    return reply[:at] + struct.pack(">i", int(fault["value"])) + reply[at + 4:]


class MalformedReplies(TTransport.TTransportBase):
    """The answer side of a connection: each answer goes out whole, or broken as the fault its
    request took asks (LOCAL.malformed): "trickle" a byte at a time, "cut" half of it and then the
    connection closed, "misreply" with another header, "malformed" with a broken body."""

    def __init__(self, client):
        self.client = client
        self.pending = []

    def isOpen(self):
        return True

    def write(self, buf):
        self.pending.append(bytes(buf))

    def flush(self):
        reply = b"".join(self.pending)
        self.pending = []
        fault = getattr(LOCAL, "malformed", None)
        LOCAL.malformed = None
        if fault is None:
            self.client.write(reply)
            return
        action = fault.get("action")
        if action == "misreply":
            self.client.write(misreply(fault, reply))
            return
        if action == "cut":
            self.client.write(reply[:len(reply) // 2])
            data.shutdown_quietly(self.client)
            raise DropConnection(message="cut by script")
        if action == "trickle":
            data.write_trickled(self.client, reply, float(fault.get("seconds", 1.0)))
            return
        LOG.record("MalformedReply", {"reply": fault.get("reply", "garbage")})
        self.client.write(broken_reply(reply, fault))
        if fault.get("close"):
            data.shutdown_quietly(self.client)
            raise DropConnection(message="closed after a malformed reply")


def handle(client, number):
    LOCAL.conn = number
    LOCAL.client = client
    LOCAL.drop_after_reply = False
    LOCAL.malformed = None
    LOCAL.omit = False
    LOCAL.recorded = False
    LOCAL.short_rows = None
    # A "Connect" fault takes a new connection and closes it before reading anything from it.
    fault = LOG.take_fault("Connect")
    if fault is not None and fault.get("action") == "drop":
        LOG.record("ConnectionRefused", {})
        client.close()
        return
    if fault is not None and fault.get("action") == "trickle":
        data.trickle_connection(client, float(fault.get("seconds", 1.0)))
    if fault is not None and fault.get("action") == "slow_read":
        data.slow_read_connection(client, float(fault.get("bytes_per_second", 2048)))
    iprot = TBinaryProtocol.TBinaryProtocol(TTransport.TBufferedTransport(client))
    oprot = TBinaryProtocol.TBinaryProtocol(MalformedReplies(client))
    data.process_until_closed(PROCESSOR, client, iprot, oprot, LOCAL, "zevoserver1",
                              lambda: LOG.record("ConnectionDropped", {}))


PROCESSOR = ThriftZevo.Processor(Handler())


def main():
    data.serve_forever(ARGS.port_file, ARGS.lifetime, handle)


if __name__ == "__main__":
    main()
