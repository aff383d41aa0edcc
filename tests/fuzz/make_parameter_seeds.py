#!/usr/bin/python3
"""Writes the seed corpus of ParameterValuesFuzzer: the indexes of the C type and the SQL type in
the harness's tables, the column size, the decimal digits, the length or indicator choice and the
SQLPutData piece size, then the value's bytes as an application's buffer holds them.

Usage: make_parameter_seeds.py <corpus folder>
"""
import os
import struct
import sys

# Indexes into the harness's C_TYPES and SQL_TYPES tables.
C = {name: i for i, name in enumerate([
    "CHAR", "WCHAR", "BINARY", "BIT", "STINYINT", "UTINYINT", "TINYINT", "SSHORT", "USHORT", "SHORT", "SLONG",
    "ULONG", "LONG", "SBIGINT", "UBIGINT", "FLOAT", "DOUBLE", "NUMERIC", "TYPE_DATE", "TYPE_TIME",
    "TYPE_TIMESTAMP", "DATE", "TIME", "TIMESTAMP", "GUID", "INTERVAL_YEAR", "INTERVAL_MONTH", "INTERVAL_DAY",
    "INTERVAL_HOUR", "INTERVAL_MINUTE", "INTERVAL_SECOND", "INTERVAL_YEAR_TO_MONTH", "INTERVAL_DAY_TO_HOUR",
    "INTERVAL_DAY_TO_MINUTE", "INTERVAL_DAY_TO_SECOND", "INTERVAL_HOUR_TO_MINUTE", "INTERVAL_HOUR_TO_SECOND",
    "INTERVAL_MINUTE_TO_SECOND", "DEFAULT"])}
S = {name: i for i, name in enumerate([
    "CHAR", "VARCHAR", "LONGVARCHAR", "WCHAR", "WVARCHAR", "WLONGVARCHAR", "BINARY", "VARBINARY",
    "LONGVARBINARY", "BIT", "TINYINT", "SMALLINT", "INTEGER", "BIGINT", "REAL", "FLOAT", "DOUBLE", "DECIMAL",
    "NUMERIC", "TYPE_DATE", "TYPE_TIME", "TYPE_TIMESTAMP", "GUID", "INTERVAL_YEAR", "INTERVAL_MONTH",
    "INTERVAL_DAY", "INTERVAL_HOUR", "INTERVAL_MINUTE", "INTERVAL_SECOND", "INTERVAL_YEAR_TO_MONTH",
    "INTERVAL_DAY_TO_HOUR", "INTERVAL_DAY_TO_MINUTE", "INTERVAL_DAY_TO_SECOND", "INTERVAL_HOUR_TO_MINUTE",
    "INTERVAL_HOUR_TO_SECOND", "INTERVAL_MINUTE_TO_SECOND"])}
# Indicator choices: 0 SQL_NTS, 1 NULL, 2 data at execution, 3 SQL_LEN_DATA_AT_EXEC, 4 default
# parameter, 5 nonsense, 6 zero, 7 half the value, 8 the value's length.
NTS, NULL, AT_EXEC, LEN_AT_EXEC, LENGTH = 0, 1, 2, 3, 8


def seed(c_type, sql_type, size, digits, indicator, piece, value):
    return bytes([C[c_type], S[sql_type], size, digits & 0xFF, indicator, piece]) + value


def numeric(precision, scale, sign, digits):
    # SQL_NUMERIC_STRUCT: precision, scale, sign (1 positive), 16 bytes little-endian.
    return bytes([precision, scale, sign]) + digits.to_bytes(16, "little")


def interval(kind, sign, fields):
    # SQL_INTERVAL_STRUCT: the kind, the sign, then five unsigned fields (day-second form).
    return struct.pack("<ii5I", kind, sign, *fields)


seeds = {
    "char_to_varchar": seed("CHAR", "VARCHAR", 40, 0, NTS, 0, b"it's a value\x00"),
    "char_to_decimal": seed("CHAR", "DECIMAL", 18, 4, LENGTH, 0, b"-12345.6789"),
    "char_to_timestamp": seed("CHAR", "TYPE_TIMESTAMP", 29, 9, LENGTH, 0, b"2020-02-29 12:34:56.123456789"),
    "wchar_to_wvarchar": seed("WCHAR", "WVARCHAR", 20, 0, NTS, 0, "été ☃".encode("utf-16-le") + b"\x00\x00"),
    "binary_at_exec": seed("BINARY", "VARBINARY", 16, 0, AT_EXEC, 3, bytes(range(16))),
    "char_len_at_exec": seed("CHAR", "LONGVARCHAR", 200, 0, LEN_AT_EXEC, 5, b"a long text sent in pieces"),
    "slong_to_integer": seed("SLONG", "INTEGER", 10, 0, LENGTH, 0, struct.pack("<i", -70000)),
    "sbigint_to_decimal": seed("SBIGINT", "DECIMAL", 5, 2, LENGTH, 0, struct.pack("<q", 1 << 40)),
    "ubigint_to_bigint": seed("UBIGINT", "BIGINT", 19, 0, LENGTH, 0, struct.pack("<Q", (1 << 64) - 1)),
    "double_to_real": seed("DOUBLE", "REAL", 7, 0, LENGTH, 0, struct.pack("<d", 1e300)),
    "float_to_char": seed("FLOAT", "CHAR", 3, 0, LENGTH, 0, struct.pack("<f", 2.5)),
    "bit_to_bit": seed("BIT", "BIT", 1, 0, LENGTH, 0, b"\x01"),
    "numeric_to_numeric": seed("NUMERIC", "NUMERIC", 38, 10, LENGTH, 0, numeric(38, 10, 0, 10 ** 37 + 5)),
    "date_to_date": seed("TYPE_DATE", "TYPE_DATE", 10, 0, LENGTH, 0, struct.pack("<hHH", 2024, 2, 29)),
    "time_to_time": seed("TYPE_TIME", "TYPE_TIME", 8, 0, LENGTH, 0, struct.pack("<HHH", 23, 59, 60)),
    "timestamp_to_timestamp": seed("TYPE_TIMESTAMP", "TYPE_TIMESTAMP", 29, 6, LENGTH, 0,
                                   struct.pack("<hHHHHHI", 1999, 12, 31, 23, 59, 59, 999999999)),
    "guid_to_guid": seed("GUID", "GUID", 36, 0, LENGTH, 0, bytes(range(16))),
    "interval_day_to_second": seed("INTERVAL_DAY_TO_SECOND", "INTERVAL_DAY_TO_SECOND", 9, 6, LENGTH, 0,
                                   interval(10, 1, [12, 3, 4, 5, 123456])),
    "interval_year_to_month": seed("INTERVAL_YEAR_TO_MONTH", "INTERVAL_YEAR_TO_MONTH", 4, 0, LENGTH, 0,
                                   interval(7, 0, [3, 11, 0, 0, 0])),
    "default_to_double": seed("DEFAULT", "DOUBLE", 15, 0, LENGTH, 0, struct.pack("<d", -0.5)),
    "null_value": seed("SSHORT", "SMALLINT", 5, 0, NULL, 0, b"\x00\x00"),
    # A size byte of 200 or more stands for sixteen times it: 250 is 4000.
    "long_text_in_pieces": seed("CHAR", "LONGVARCHAR", 250, 0, LEN_AT_EXEC, 200, b"0123456789abcdef" * 190),
    "long_wide_text": seed("WCHAR", "WVARCHAR", 250, 0, LENGTH, 0, "é€".encode("utf-16-le") * 500),
}
os.makedirs(sys.argv[1], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[1], name), "wb") as out:
        out.write(data)
