#!/usr/bin/python3
"""Writes the seed corpus of ZevoServer2ReplyFuzzer: a two-byte length, a GetResultSetMetadata
reply, then a FetchResults reply, both in the binary protocol; and the replies of the other calls,
each after its selector byte (0xF0 and up).

Usage: make_zevoserver2_seeds.py <build>/testing/zevoserver2/gen-py <corpus folder>
"""
import os
import struct
import sys

sys.path.insert(0, sys.argv[1])
from thrift.protocol import TBinaryProtocol  # noqa: E402
from thrift.transport import TTransport  # noqa: E402
from thrift.Thrift import TMessageType  # noqa: E402
from zevo_cli import TCLIService as S  # noqa: E402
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


def call(number, name, result):
    """The reply of another call, framed as the server sends it, after its selector byte."""
    buffer = TTransport.TMemoryBuffer()
    protocol = TBinaryProtocol.TBinaryProtocol(buffer)
    protocol.writeMessageBegin(name, TMessageType.REPLY, 0)
    result.write(protocol)
    protocol.writeMessageEnd()
    return bytes([0xF0 + number]) + buffer.getvalue()


ok = T.TStatus(statusCode=T.TStatusCode.SUCCESS_STATUS)
refused = T.TStatus(statusCode=T.TStatusCode.ERROR_STATUS, errorMessage="Error while compiling statement",
                    errorCode=40000, sqlState="42000", infoMessages=["*org.apache:1:0", "line 1:7"])
handle = T.THandleIdentifier(guid=b"g" * 16, secret=b"s" * 16)
operation = T.TOperationHandle(operationId=handle, operationType=T.TOperationType.EXECUTE_STATEMENT,
                               hasResultSet=True)
seeds.update({
    "call_open_session": call(0, "OpenSession", S.OpenSession_result(success=T.TOpenSessionResp(
        status=ok, serverProtocolVersion=T.TProtocolVersion.ZEVO_CLI_SERVICE_PROTOCOL_V1,
        sessionHandle=T.TSessionHandle(sessionId=handle), configuration={"a": "b"}))),
    "call_execute_statement": call(1, "ExecuteStatement", S.ExecuteStatement_result(
        success=T.TExecuteStatementResp(status=ok, operationHandle=operation))),
    "call_execute_refused": call(1, "ExecuteStatement", S.ExecuteStatement_result(
        success=T.TExecuteStatementResp(status=refused))),
    "call_operation_status": call(2, "GetOperationStatus", S.GetOperationStatus_result(
        success=T.TGetOperationStatusResp(status=ok, operationState=T.TOperationState.RUNNING_STATE))),
    "call_get_schemas": call(3, "GetSchemas", S.GetSchemas_result(
        success=T.TGetSchemasResp(status=ok, operationHandle=operation))),
    "call_get_tables": call(4, "GetTables", S.GetTables_result(
        success=T.TGetTablesResp(status=refused))),
    "call_get_columns": call(5, "GetColumns", S.GetColumns_result(
        success=T.TGetColumnsResp(status=ok, operationHandle=operation))),
    "call_close_operation": call(6, "CloseOperation", S.CloseOperation_result(
        success=T.TCloseOperationResp(status=ok))),
    "call_close_session": call(7, "CloseSession", S.CloseSession_result(
        success=T.TCloseSessionResp(status=ok))),
})
os.makedirs(sys.argv[2], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[2], name), "wb") as out:
        out.write(data)
