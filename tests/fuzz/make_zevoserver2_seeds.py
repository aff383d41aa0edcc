#!/usr/bin/python3
"""Writes the seed corpus of ZevoServer2ReplyFuzzer: a two-byte length, a GetResultSetMetadata
reply, then a FetchResults reply, both in the binary protocol.

Usage: make_zevoserver2_seeds.py <build>/testing/zevoserver2/gen-py <corpus folder>
"""
import os
import struct
import sys

sys.path.insert(0, sys.argv[1])
from thrift.protocol import TBinaryProtocol  # noqa: E402
from thrift.transport import TTransport  # noqa: E402
from zevo_cli import ttypes as T  # noqa: E402


def encode(reply):
    buffer = TTransport.TMemoryBuffer()
    reply.write(TBinaryProtocol.TBinaryProtocol(buffer))
    return buffer.getvalue()


def column(name, type_id, position):
    entry = T.TTypeEntry(primitiveEntry=T.TPrimitiveTypeEntry(type=type_id))
    return T.TColumnDesc(columnName=name, typeDesc=T.TTypeDesc(types=[entry]), position=position)


def seed(columns, rows, status=T.TStatusCode.SUCCESS_STATUS):
    ok = T.TStatus(statusCode=T.TStatusCode.SUCCESS_STATUS)
    metadata = encode(T.TGetResultSetMetadataResp(status=ok, schema=T.TTableSchema(columns=columns)))
    fetch = encode(T.TFetchResultsResp(status=T.TStatus(statusCode=status), hasMoreRows=False,
                                       results=T.TRowSet(startRowOffset=0, rows=rows)))
    return struct.pack(">H", len(metadata)) + metadata + fetch


def text(value):
    return T.TColumnValue(stringVal=T.TStringValue(value=value))


def number(kind, value):
    return T.TColumnValue(**{kind: getattr(T, {"i16Val": "TI16Value", "i32Val": "TI32Value", "i64Val": "TI64Value",
                                               "doubleVal": "TDoubleValue", "byteVal": "TByteValue",
                                               "boolVal": "TBoolValue"}[kind])(value=value)})


I = T.TTypeId
every_type = [column("b", I.BOOLEAN_TYPE, 1), column("t", I.TINYINT_TYPE, 2), column("s", I.SMALLINT_TYPE, 3),
              column("i", I.INT_TYPE, 4), column("l", I.BIGINT_TYPE, 5), column("f", I.FLOAT_TYPE, 6),
              column("d", I.DOUBLE_TYPE, 7), column("v", I.STRING_TYPE, 8), column("ts", I.TIMESTAMP_TYPE, 9),
              column("bin", I.BINARY_TYPE, 10), column("dec", I.DECIMAL_TYPE, 11)]
seeds = {
    "every_type": seed(every_type, [
        T.TRow(colVals=[number("boolVal", True), number("byteVal", -3), number("i16Val", 300),
                        number("i32Val", -70000), number("i64Val", 1 << 40), number("doubleVal", 2.5),
                        number("doubleVal", -1e300), text("text value"), text("2020-02-29 12:34:56.123456"),
                        text("\x00\x01bin"), text("12345.678901")]),
        T.TRow(colVals=[text("TRUE"), text("300"), text("12.9"), text("abc"), number("doubleVal", 1e20),
                        text("1e3"), text("NULL"), T.TColumnValue(stringVal=T.TStringValue()),
                        text("not a time"), number("i32Val", 7), text("-0.00001")]),
    ]),
    "environment": seed([column("set", I.STRING_TYPE, 1)],
                        [T.TRow(colVals=[text("a=b=c")]), T.TRow(colVals=[text("a=")]),
                         T.TRow(colVals=[text("no separator")])]),
    "error_status": seed([column("v", I.STRING_TYPE, 1)], [], T.TStatusCode.ERROR_STATUS),
    "short_row": seed(every_type[:3], [T.TRow(colVals=[number("boolVal", False)])]),
}
os.makedirs(sys.argv[2], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[2], name), "wb") as out:
        out.write(data)
