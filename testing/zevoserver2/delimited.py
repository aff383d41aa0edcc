"""Tables stored as delimited text, as the driver's temporary tables use them: CREATE TABLE ... ROW
FORMAT DELIMITED, LOAD DATA INPATH from the test WebHDFS service's folder, and DROP TABLE IF EXISTS,
all with backquoted schema.table names.

The row format's field delimiter, escape character and NULL marker are kept per table. LOAD DATA
reads the file under the WebHDFS root, splits rows at line feeds and fields at the delimiter that
the escape character does not precede, takes a field that is exactly the NULL marker as NULL,
drops the escape characters, converts the values to the declared types (a BINARY field is base64
of its bytes), inserts them and removes the file (Zevo moves a loaded file into the table's storage). Each load is recorded as "LoadData"
with the rows it inserted.
"""

import base64
import binascii
import os
import re
import struct

import zevotestdata as data

NAME = r"`((?:[^`]|``)*)`\.`((?:[^`]|``)*)`"
CREATE = re.compile(r"create table\s+" + NAME + r"\s*\((.*)\)\s*row format delimited\s+(.*)$", re.S | re.I)
COLUMN = re.compile(r"`((?:[^`]|``)*)`\s+([A-Za-z]+(?:\(\d+,\d+\))?)")
FORMAT = re.compile(r"fields terminated by '(.)'(?:\s+escaped by '((?:[^'\\]|\\.)*)')?\s+"
                    r"lines terminated by '(.)'(?:\s+null defined as '((?:[^'\\]|\\.)*)')?\s*$", re.S | re.I)
LOAD = re.compile(r"load data inpath\s+'((?:[^'\\]|\\.)*)'\s+into table\s+" + NAME + r"\s*$", re.S | re.I)
DROP = re.compile(r"drop table if exists\s+" + NAME + r"\s*$", re.S | re.I)
SELECT_ALL = re.compile(r"select \* from\s+" + NAME + r"\s*$", re.S | re.I)

TABLES = {}


def unescape_literal(text):
    return re.sub(r"\\(.)", r"\1", text, flags=re.S)


def unquote(name):
    return name.replace("``", "`")


def sqlite_name(schema, table):
    attached = data.SCHEMAS.get(unquote(schema).lower())
    if attached is None:
        raise ValueError("Database does not exist: " + unquote(schema))
    return "%s.%s" % (attached, data.quote_sqlite(unquote(table)))


def declared_columns(schema, table):
    """(name, Zevo type name, JDBC type code, catalog type name) per column of a delimited table,
    from its CREATE TABLE; None for any other table."""
    definition = TABLES.get((schema.lower(), table))
    if definition is None:
        return None
    by_zevo_type = {zevo_type: (jdbc, type_name) for _, zevo_type, jdbc, type_name, _ in data.ALL_TYPES}
    columns = []
    for name, declared in definition["columns"]:
        base = declared.lower().split("(")[0]
        jdbc, type_name = by_zevo_type.get(base, (12, "STRING"))
        # A decimal keeps its declared precision and scale, as a server describes them.
        columns.append((name, declared.lower() if base == "decimal" else base, jdbc, type_name))
    return columns


def result_types(text):
    """The declared Zevo type names of a SELECT of all columns of a delimited table; None for any
    other text."""
    match = SELECT_ALL.match(text)
    if not match:
        return None
    columns = declared_columns(unquote(match.group(1)), unquote(match.group(2)))
    return [zevo_type for _, zevo_type, _, _ in columns] if columns is not None else None


def split_rows(text, delimiter, escape, null_marker):
    """Rows of fields; a field is None when it is exactly the NULL marker."""
    rows, fields, raw, cooked = [], [], "", ""
    i = 0
    while i < len(text):
        c = text[i]
        if escape and c == escape and i + 1 < len(text):
            raw += c + text[i + 1]
            cooked += text[i + 1]
            i += 2
            continue
        if c == delimiter or c == "\n":
            fields.append(None if null_marker and raw == null_marker else cooked)
            raw, cooked = "", ""
            if c == "\n":
                rows.append(fields)
                fields = []
        else:
            raw += c
            cooked += c
        i += 1
    if raw or fields:
        fields.append(None if null_marker and raw == null_marker else cooked)
        rows.append(fields)
    return rows


def convert(value, zevo_type):
    if value is None:
        return None
    base = zevo_type.lower().split("(")[0]
    if base in ("tinyint", "smallint", "int", "bigint"):
        return int(value)
    if base == "float":
        # A FLOAT column holds single precision.
        return struct.unpack("<f", struct.pack("<f", float(value)))[0]
    if base == "double":
        return float(value)
    if base == "boolean":
        return 1 if value.lower() == "true" else 0
    if base == "binary":
        try:
            return base64.b64decode(value, validate=True)
        except (binascii.Error, ValueError):
            raise ValueError("Invalid base64 in a BINARY field: " + value[:40])
    return value


def run(db, lock, text, hdfs_root, record):
    """Runs the statement when it is one of these forms; False when it is not."""
    match = CREATE.match(text)
    if match:
        schema, table, columns_text, row_format = match.groups()
        columns = [(unquote(n), t) for n, t in COLUMN.findall(columns_text)]
        form = FORMAT.match(row_format)
        if not columns or not form:
            raise ValueError("cannot read the CREATE TABLE statement")
        delimiter, escape, terminator, null_marker = form.groups()
        with lock:
            db.execute("CREATE TABLE %s (%s)" % (sqlite_name(schema, table), ", ".join(
                "%s %s" % (data.quote_sqlite(n), data.sqlite_type(t)) for n, t in columns)))
            TABLES[(unquote(schema).lower(), unquote(table))] = {
                "columns": columns, "delimiter": delimiter, "terminator": terminator,
                "escape": unescape_literal(escape) if escape else "", "null": null_marker or ""}
        return True
    match = LOAD.match(text)
    if match:
        path, schema, table = unescape_literal(match.group(1)), match.group(2), match.group(3)
        definition = TABLES.get((unquote(schema).lower(), unquote(table)))
        if definition is None:
            raise ValueError("Table not found: " + unquote(table))
        parts = [p for p in path.split("/") if p]
        if not hdfs_root or any(p in (".", "..") for p in parts):
            raise ValueError("Invalid path: " + path)
        local = os.path.join(hdfs_root, *parts)
        if not os.path.isfile(local):
            raise ValueError("Invalid path '%s': No files matching path" % path)
        with open(local, "rb") as source:
            content = source.read().decode("utf-8")
        rows = split_rows(content, definition["delimiter"], definition["escape"], definition["null"])
        columns = definition["columns"]
        values = [[convert(row[i] if i < len(row) else None, t) for i, (_, t) in enumerate(columns)] for row in rows]
        with lock:
            db.executemany("INSERT INTO %s VALUES (%s)" % (sqlite_name(schema, table), ", ".join("?" * len(columns))),
                           values)
        os.remove(local)
        record("LoadData", {"path": path, "table": unquote(table), "rows": values})
        return True
    match = DROP.match(text)
    if match:
        schema, table = match.groups()
        with lock:
            db.execute("DROP TABLE IF EXISTS %s" % sqlite_name(schema, table))
            TABLES.pop((unquote(schema).lower(), unquote(table)), None)
        return True
    return False
