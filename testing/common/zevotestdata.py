"""What the test Zevo servers share: the SQLite data they answer from, the "set -v" rows, and
the request log and failure script (see each server's own description of the script)."""

import decimal
import errno
import json
import os
import re
import socket
import sqlite3
import sys
import threading
import time

from thrift.transport import TSocket, TTransport

FUNCTIONS = ["abs", "concat", "count", "lower", "max", "min", "substr", "sum", "upper"]

# The table of every Zevo type: column name, Zevo type name, JDBC type code, catalog type name,
# SQLite type.
ALL_TYPES = [
    ("c_boolean", "boolean", 16, "BOOLEAN", "INTEGER"),
    ("c_tinyint", "tinyint", -6, "TINYINT", "INTEGER"),
    ("c_smallint", "smallint", 5, "SMALLINT", "INTEGER"),
    ("c_int", "int", 4, "INT", "INTEGER"),
    ("c_bigint", "bigint", -5, "BIGINT", "INTEGER"),
    ("c_float", "float", 6, "FLOAT", "REAL"),
    ("c_double", "double", 8, "DOUBLE", "REAL"),
    ("c_string", "string", 12, "STRING", "TEXT"),
    ("c_varchar", "varchar", 12, "VARCHAR", "TEXT"),
    ("c_char", "char", 1, "CHAR", "TEXT"),
    ("c_decimal", "decimal", 3, "DECIMAL", "TEXT COLLATE zevo_decimal"),
    ("c_date", "date", 91, "DATE", "TEXT COLLATE zevo_moment"),
    ("c_timestamp", "timestamp", 93, "TIMESTAMP", "TEXT COLLATE zevo_moment"),
    ("c_binary", "binary", -2, "BINARY", "TEXT"),
]
ALL_TYPES_ROWS = [
    (1, 127, 32767, 2147483647, 9223372036854775807, 1.5, 2.25, "hello", "NULL", "abc", "123.4500",
     "2024-02-29", "2024-02-29 13:45:30.123", "bin"),
    (0, -128, -32768, -2147483648, -9223372036854775808, -0.5, -1e300, "", "", "x", "-0.0100",
     "1970-01-01", "1970-01-01 00:00:00", ""),
    (None,) * len(ALL_TYPES),
]

# The benchmark table: one column of each common kind (name, Zevo type name, SQLite type).
BENCH_TYPES = [("b_int", "int", "INTEGER"), ("b_bigint", "bigint", "INTEGER"),
               ("b_double", "double", "REAL"), ("b_string", "string", "TEXT"),
               ("b_decimal", "decimal", "TEXT"), ("b_timestamp", "timestamp", "TEXT")]

# The tables of values at the edges of their types (--value-tables): decimals of the precision
# and scale their names say, and binary values longer than any usual buffer. Column name, Zevo type
# name, SQLite type.
DECIMAL_TYPES = [("d38_38", "decimal(38,38)"), ("d38_0", "decimal(38,0)"), ("d30_15", "decimal(30,15)"),
                 ("d10_2", "decimal(10,2)")]
DECIMAL_ROWS = [
    ("0.12345678901234567890123456789012345678", "12345678901234567890123456789012345678",
     "123456789012345.123456789012345", "12345678.90"),
    ("1E-38", "-1", "-0.000000000000001", "1e400"),
    ("-0.5", "0", "0.123456789012345678", "-0.01"),
    (None, None, None, None),
]
BLOB_SIZES = [40000, 70000]


def shutdown_quietly(client):
    """Shuts a client's socket both ways, as a peer that drops the connection; a socket already
    closed is left as it is."""
    try:
        client.handle.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass


def blob_value(size):
    # Every byte value, in turn.
    return bytes(i % 256 for i in range(size))


# Zevo type name of the columns whose names say it.
COLUMN_TYPES = {name: zevo_type for name, zevo_type, _, _, _ in ALL_TYPES}
COLUMN_TYPES.update({name: zevo_type for name, zevo_type, _ in BENCH_TYPES})
COLUMN_TYPES.update({name: zevo_type for name, zevo_type in DECIMAL_TYPES})
COLUMN_TYPES.update({"blob_size": "int", "blob_value": "binary"})

# Zevo database name -> attached SQLite database.
SCHEMAS = {"default": "main", "sales": "sales"}

# The declared columns of the tables loaded with --tables: (schema, table) -> [(name, Zevo type)].
DECLARED_TABLES = {}


def unhex(text):
    """The bytes that hexadecimal text spells (how a binary parameter arrives), as text when they
    are UTF-8: the test tables keep binary values as text."""
    if text is None:
        return None
    try:
        data = bytes.fromhex(str(text))
    except ValueError:
        return None
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data


# Values compared as a server compares them -------------------------------------------------------
# Decimals, dates and timestamps are kept as text (SQLite has no exact decimal and no date type),
# so SQLite alone would compare them as text: '9.5' above '10.25', '2024-02-29' below the
# timestamp '2024-02-29 00:00:00' a date parameter arrives as. Their columns compare through these
# collations instead, which SQLite uses for comparisons, ORDER BY, GROUP BY, DISTINCT, MIN and MAX
# of such a column (a literal beside it is taken as text first).
MOMENT = re.compile(r"^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?)?\s*$")


def decimal_value(text):
    try:
        value = decimal.Decimal(text.strip())
    except (decimal.InvalidOperation, ValueError):
        return None
    return value if value.is_finite() else None


def moment_value(text):
    """A date or timestamp text as a tuple that orders as the moments do (a date is its midnight);
    None for other text."""
    match = MOMENT.match(text)
    if match is None:
        return None
    fields = [int(group) if group else 0 for group in match.groups()[:6]]
    return tuple(fields) + (int((match.group(7) or "").ljust(9, "0")),)


def collation(value_of):
    """A collation comparing texts by value_of; texts without a value order after every value, by
    their bytes."""
    def compare(left, right):
        a, b = value_of(left), value_of(right)
        if a is not None and b is not None:
            return (a > b) - (a < b)
        if a is not None or b is not None:
            return -1 if a is not None else 1
        return (left > right) - (left < right)
    return compare


def build_database(bench_rows, value_tables=False, tables_file="", empty_schemas=()):
    db = sqlite3.connect(":memory:", check_same_thread=False)
    # A server's LIKE tells letter cases apart; SQLite's does not unless asked.
    db.execute("PRAGMA case_sensitive_like = ON")
    db.create_collation("zevo_decimal", collation(decimal_value))
    db.create_collation("zevo_moment", collation(moment_value))
    if value_tables:
        # Text columns: SQLite would read the decimals' texts as doubles.
        db.execute("CREATE TABLE main.decimals (%s)" % ", ".join("%s TEXT" % n for n, _ in DECIMAL_TYPES))
        db.executemany("INSERT INTO main.decimals VALUES (?, ?, ?, ?)", DECIMAL_ROWS)
        db.execute("CREATE TABLE main.blobs (blob_size INTEGER, blob_value BLOB)")
        db.executemany("INSERT INTO main.blobs VALUES (?, ?)", [(n, blob_value(n)) for n in BLOB_SIZES])
    db.execute("ATTACH DATABASE ':memory:' AS sales")
    db.execute("CREATE TABLE main.sample (id INTEGER, name TEXT)")
    db.execute("INSERT INTO main.sample VALUES (1, 'one'), (2, 'two')")
    db.execute("CREATE TABLE sales.orders (id INTEGER, amount REAL)")
    db.execute("CREATE TABLE main.alltypes (%s)" % ", ".join(
        "%s %s" % (name, sqlite) for name, _, _, _, sqlite in ALL_TYPES))
    db.executemany("INSERT INTO main.alltypes VALUES (%s)" % ", ".join("?" * len(ALL_TYPES)),
                   ALL_TYPES_ROWS)
    if bench_rows > 0:
        db.execute("CREATE TABLE main.bench (%s)" % ", ".join(
            "%s %s" % (name, sqlite) for name, _, sqlite in BENCH_TYPES))
        db.executemany("INSERT INTO main.bench VALUES (?, ?, ?, ?, ?, ?)", (
            (i, i * 1000003, i / 7.0, "row %d" % i, "%d.%02d" % (i, i % 100),
             "2024-01-01 00:00:%02d.%03d" % (i % 60, i % 1000)) for i in range(bench_rows)))
    db.execute("CREATE TABLE main.numbers (n INTEGER)")
    db.executemany("INSERT INTO main.numbers VALUES (?)", [(i,) for i in range(1, 11)])
    for number, name in enumerate(empty_schemas, start=1):
        # A database without tables, as one just created is.
        attached = "empty_%d" % number
        db.execute("ATTACH DATABASE ':memory:' AS %s" % attached)
        SCHEMAS[name.lower()] = attached
    if tables_file:
        load_tables(db, tables_file)
    return db


def sqlite_type(zevo_type):
    """How a column of the Zevo type is kept: integers and booleans as INTEGER, floating-point
    numbers as REAL, decimals, dates and timestamps as text that compares by value, the rest as
    text."""
    base = zevo_type.partition("(")[0].lower()
    if base in ("boolean", "tinyint", "smallint", "int", "bigint"):
        return "INTEGER"
    if base in ("float", "double"):
        return "REAL"
    if base == "decimal":
        return "TEXT COLLATE zevo_decimal"
    if base in ("date", "timestamp"):
        return "TEXT COLLATE zevo_moment"
    return "TEXT"


def load_tables(db, path):
    """Creates and fills the tables a JSON file gives: {"tables": [{"schema": "default", "name": "t",
    "columns": [["k", "int"], ["m", "decimal(8,2)"], ...], "rows": [[1, "2.50"], ...]}]}; each
    column keeps its Zevo type in the catalog and in result metadata."""
    with open(path) as source:
        tables = json.load(source)["tables"]
    for table in tables:
        schema = table.get("schema", "default").lower()
        name = "%s.%s" % (SCHEMAS[schema], quote_sqlite(table["name"]))
        columns = [(column, zevo_type) for column, zevo_type in table["columns"]]
        db.execute("CREATE TABLE %s (%s)" % (name, ", ".join(
            "%s %s" % (quote_sqlite(column), sqlite_type(zevo_type)) for column, zevo_type in columns)))
        db.executemany("INSERT INTO %s VALUES (%s)" % (name, ", ".join("?" * len(columns))),
                       [tuple(row) for row in table["rows"]])
        DECLARED_TABLES[(schema, table["name"])] = columns


def describe_tables(bench_rows=0):
    """The tables served, one "database.table (column type, ...)" line each, for --help."""
    db = build_database(bench_rows)
    lines = []
    for schema, attached in sorted(SCHEMAS.items()):
        for table in table_names(db, threading.RLock(), schema):
            columns = table_columns(db, threading.RLock(), schema, table)
            lines.append("  %s.%s (%s)" % (schema, table, ", ".join(
                "%s %s" % (name, zevo_type) for name, zevo_type, _, _ in columns)))
    db.close()
    return "\n".join(lines)


def column_type(name, sample):
    """The Zevo type name of a result column: by its name when the data says it, else by a
    value of it."""
    if name in COLUMN_TYPES:
        return COLUMN_TYPES[name]
    if isinstance(sample, bool):
        return "boolean"
    if isinstance(sample, int):
        return "bigint"
    if isinstance(sample, float):
        return "double"
    return "string"


def table_names(db, lock, schema):
    attached = SCHEMAS.get(schema.lower())
    if attached is None:
        return []
    with lock:
        return [r[0] for r in db.execute(
            "SELECT name FROM %s.sqlite_master WHERE type='table' ORDER BY name" % attached)]


def table_columns(db, lock, schema, table):
    """(name, Zevo type name, JDBC code, catalog type name) per column; None for an unknown
    schema, [] for an unknown table."""
    attached = SCHEMAS.get(schema.lower())
    if attached is None:
        return None
    with lock:
        info = db.execute("PRAGMA %s.table_info(%s)" % (attached, quote_sqlite(table))).fetchall()
    if (schema.lower(), table) in DECLARED_TABLES:
        by_type = {zevo_type: (jdbc, type_name) for _, zevo_type, jdbc, type_name, _ in ALL_TYPES}
        return [(name, zevo_type) + by_type[zevo_type.partition("(")[0].lower()]
                for name, zevo_type in DECLARED_TABLES[(schema.lower(), table)]]
    declared = {name: (zevo_type, jdbc, type_name) for name, zevo_type, jdbc, type_name, _ in ALL_TYPES}
    declared.update({name: (zevo_type, 3, "DECIMAL") for name, zevo_type in DECIMAL_TYPES})
    by_storage = {"INTEGER": ("bigint", -5, "BIGINT"), "REAL": ("double", 8, "DOUBLE")}
    columns = []
    for column in info:
        zevo_type, jdbc, type_name = declared.get(
            column[1], by_storage.get(column[2].upper(), ("string", 12, "STRING")))
        columns.append((column[1], zevo_type, jdbc, type_name))
    return columns


def quote_sqlite(name):
    return '"' + name.replace('"', '""') + '"'


def unquote_identifier(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == "`" and text[-1] == "`":
        return text[1:-1].replace("``", "`")
    return text


def env_rows(script, conf):
    """The "set -v" rows as key=value texts."""
    version = script.get("version", "0.13.0")
    rows = list(script.get("env_rows", [
        "zevo.exec.jar=/opt/zevo/lib/zevo-exec-%s.jar" % version,
        "zevo.server2.thrift.port=10000",
        "env:JAVA_HOME=/usr/lib/jvm/default"]))
    if "vendor_key" in script:
        rows.append(script["vendor_key"])
    for key, value in sorted(conf.items()):
        rows.append("%s=%s" % (key, value))
    return rows


def to_plain(value):
    """A Thrift object as JSON-friendly data; binary fields as hexadecimal text."""
    if isinstance(value, bytes):
        return value.hex()
    if isinstance(value, (list, tuple)):
        return [to_plain(v) for v in value]
    if isinstance(value, dict):
        return {str(k): to_plain(v) for k, v in value.items()}
    if hasattr(value, "thrift_spec"):
        return {k: to_plain(v) for k, v in value.__dict__.items()}
    return value


class RequestLog(object):
    """The record file (one JSON line per request) and the failure script, read again on every
    request."""

    def __init__(self, record_path, script_path, local, lock):
        self.record_path = record_path
        self.script_path = script_path
        self.local = local
        self.lock = lock
        self.uses = {}

    def record(self, method, request, **extra):
        if not self.record_path:
            return
        entry = {"conn": getattr(self.local, "conn", -1), "method": method, "fields": to_plain(request)}
        entry.update(extra)
        line = json.dumps(entry, sort_keys=True)
        with self.lock:
            with open(self.record_path, "a") as out:
                out.write(line + "\n")

    def load_script(self):
        if not self.script_path or not os.path.exists(self.script_path):
            return {}
        try:
            with open(self.script_path) as source:
                return json.load(source)
        except (OSError, ValueError):
            return {}

    def take_fault(self, method, statement=""):
        """The first matching fault that still has uses left, counting this use; a fault with
        "after" lets that many matching requests pass first."""
        script = self.load_script()
        with self.lock:
            for fault in script.get("faults", []):
                if fault.get("method") != method:
                    continue
                match = fault.get("match")
                if match and match.lower() not in statement.lower():
                    continue
                key = json.dumps(fault, sort_keys=True)
                passed = self.uses.get("passed:" + key, 0)
                if passed < fault.get("after", 0):
                    self.uses["passed:" + key] = passed + 1
                    continue
                used = self.uses.get(key, 0)
                if used >= fault.get("times", 1):
                    continue
                self.uses[key] = used + 1
                return fault
        return None


def hang_until_closed(client, seconds):
    """Answers nothing: waits until the client closes the connection, or for seconds, reading and
    dropping what it sends (a scripted "hang"); the caller then ends the connection."""
    end = time.time() + seconds
    try:
        client.handle.settimeout(0.5)
        while time.time() < end:
            try:
                if not client.handle.recv(4096):
                    return
            except socket.timeout:
                continue
    except OSError:
        pass


def write_trickled(client, data, pause):
    """Writes data one byte each pause seconds (a scripted "trickle"): every read of the client
    gets a byte, and the whole reply takes len(data) * pause seconds."""
    for index in range(len(data)):
        client.write(data[index:index + 1])
        time.sleep(pause)


def trickle_connection(client, pause):
    """Puts a relay between an accepted connection (a thrift TSocket) and the server's side of it
    (a "Connect" fault's "trickle"): what the client sends goes through at once, and every byte
    the server writes goes out alone, one each pause seconds, from the first byte of a TLS or SASL
    handshake or an HTTP response on. The relay ends when either side closes."""
    def trickled(raw, chunk):
        for index in range(len(chunk)):
            raw.sendall(chunk[index:index + 1])
            time.sleep(pause)

    relay_connection(client, lambda raw: raw.recv(65536), trickled)


def slow_read_connection(client, bytes_per_second):
    """Puts a relay between an accepted connection and the server's side of it (a "Connect"
    fault's "slow_read"): what the client sends is read from the socket at about bytes_per_second,
    through a small receive buffer, so that a request larger than the buffers leaves the client's
    send waiting for room; what the server writes goes out at once."""
    try:
        client.handle.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 2048)
    except OSError:
        pass
    piece = max(1, int(bytes_per_second) // 10)

    def slowly(raw):
        chunk = raw.recv(piece)
        time.sleep(len(chunk) / float(bytes_per_second))
        return chunk

    relay_connection(client, slowly, lambda raw, chunk: raw.sendall(chunk))


def relay_connection(client, read_client, write_client):
    """Puts a relay between an accepted connection (a thrift TSocket) and the server's side of it:
    read_client(raw) takes the client's next bytes (empty at its end), write_client(raw, chunk)
    gives it the server's. The relay ends when either side closes."""
    near, far = socket.socketpair()
    raw = client.handle

    def inbound():
        try:
            while True:
                chunk = read_client(raw)
                if not chunk:
                    break
                near.sendall(chunk)
        except OSError:
            pass
        try:
            near.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    reader = threading.Thread(target=inbound, daemon=True)

    def outbound():
        try:
            while True:
                chunk = near.recv(65536)
                if not chunk:
                    break
                write_client(raw, chunk)
        except OSError:
            pass
        for end in (raw, near):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        reader.join(5)
        raw.close()
        near.close()

    reader.start()
    threading.Thread(target=outbound, daemon=True).start()
    client.handle = far


def end_after(lifetime):
    """Ends the process after lifetime seconds (never when it is 0), so that a server started by
    tests never outlives a run that forgot it; one started by hand runs until stopped."""
    if lifetime > 0:
        timer = threading.Timer(lifetime, lambda: os._exit(0))
        timer.daemon = True
        timer.start()


def announce(port_file, ports, where):
    """Writes the listening port(s) to the port file, whole or not at all; without a port file,
    says where the server listens (where: a text with a %d for each port)."""
    if port_file:
        temporary = port_file + ".tmp"
        with open(temporary, "w") as out:
            out.write(" ".join(str(port) for port in ports))
        os.rename(temporary, port_file)
    else:
        print((where % tuple(ports)) + " (Ctrl-C stops it)", flush=True)


def serve_forever(port_file, lifetime, handle, port=0, name="server"):
    """Listens on the loopback port (a free one for 0), writes it to the port file once listening,
    and runs handle(client, number) in a thread of its own for each TCP connection, numbered from
    1, for lifetime seconds (0: until stopped)."""
    end_after(lifetime)
    transport = TSocket.TServerSocket(host="127.0.0.1", port=port)
    try:
        transport.listen()
    except OSError as error:
        # Said in one line, not as a traceback: a port given by hand is often taken.
        reason = "the port is taken" if error.errno == errno.EADDRINUSE else error.strerror
        sys.stderr.write("%s: cannot listen on 127.0.0.1 port %d: %s\n" % (name, port, reason))
        sys.exit(2)
    announce(port_file, [transport.handle.getsockname()[1]], name + " listening on 127.0.0.1 port %d")
    connections = 0
    while True:
        client = transport.accept()
        connections += 1
        threading.Thread(target=handle, args=(client, connections), daemon=True).start()


class ReplyLosingTransport(TTransport.TTransportBase):
    """The reply side of a connection: while local.lose_reply is set (a scripted fault that lets
    the request be served and its reply be lost), the reply is not written and the connection is
    closed instead."""

    def __init__(self, inner, client, local):
        self.inner = inner
        self.client = client
        self.local = local

    def isOpen(self):
        return self.inner.isOpen()

    def write(self, buf):
        if not getattr(self.local, "lose_reply", False):
            self.inner.write(buf)

    def flush(self):
        if getattr(self.local, "lose_reply", False):
            self.local.lose_reply = False
            shutdown_quietly(self.client)
            raise TTransport.TTransportException(message="reply lost by script")
        self.inner.flush()


def process_until_closed(processor, client, iprot, oprot, local, name, on_dropped=None):
    """Answers requests until the client goes, or until a scripted fault asked to drop the
    connection after a reply (local.drop_after_reply); then closes the connection. on_dropped,
    when given, runs once the connection is shut down after such a reply (a test waits for it to
    know that the close has reached the client). A fault that sets local.lose_reply has its
    request served and the connection closed in place of the reply."""
    local.lose_reply = False
    oprot.trans = ReplyLosingTransport(oprot.trans, client, local)
    try:
        while True:
            processor.process(iprot, oprot)
            if local.drop_after_reply:
                shutdown_quietly(client)
                if on_dropped is not None:
                    on_dropped()
                break
    except TTransport.TTransportException:
        pass
    except Exception as error:  # keep serving other connections
        sys.stderr.write("%s: %r\n" % (name, error))
    client.close()
