#!/usr/bin/python3
"""Writes the seed corpus of ZevoConversationFuzzer: a choice byte, a buffer-length byte, then the
replies of a whole conversation in the order the driver makes its calls, each a flag byte (0: the
call's result structure, written after a reply header the harness's server makes), a two-byte
big-endian length and the bytes.

Usage: make_conversation_seeds.py <build>/testing/zevoserver2/gen-py <build>/testing/zevoserver1/gen-py
       <corpus folder>
"""
import os
import struct
import sys

sys.path.insert(0, sys.argv[1])
sys.path.insert(0, sys.argv[2])
from thrift.protocol import TBinaryProtocol  # noqa: E402
from thrift.transport import TTransport  # noqa: E402
from zevo_cli import TCLIService as S  # noqa: E402
from zevo_cli import ttypes as T  # noqa: E402
from zevo_thrift import ThriftZevo as Z  # noqa: E402
from zevo_thrift import ThriftZevoMetastore as M  # noqa: E402
from zevo_thrift import ttypes as ZT  # noqa: E402


def entry(result, flags=0):
    buffer = TTransport.TMemoryBuffer()
    result.write(TBinaryProtocol.TBinaryProtocol(buffer))
    body = buffer.getvalue()
    return struct.pack(">BH", flags, len(body)) + body


OK = T.TStatus(statusCode=T.TStatusCode.SUCCESS_STATUS)
I = T.TTypeId


def handle(number):
    return T.THandleIdentifier(guid=bytes([number]) * 16, secret=bytes([number + 1]) * 16)


def open_session():
    return entry(S.OpenSession_result(success=T.TOpenSessionResp(
        status=OK, serverProtocolVersion=T.TProtocolVersion.ZEVO_CLI_SERVICE_PROTOCOL_V1,
        sessionHandle=T.TSessionHandle(sessionId=handle(1)))))


def execute(number, has_result_set=True):
    return entry(S.ExecuteStatement_result(success=T.TExecuteStatementResp(
        status=OK, operationHandle=T.TOperationHandle(
            operationId=handle(number), operationType=T.TOperationType.EXECUTE_STATEMENT,
            hasResultSet=has_result_set))))


def column(name, type_id, position, qualifiers=None):
    entry_ = T.TTypeEntry(primitiveEntry=T.TPrimitiveTypeEntry(type=type_id, typeQualifiers=qualifiers))
    return T.TColumnDesc(columnName=name, typeDesc=T.TTypeDesc(types=[entry_]), position=position)


def metadata(columns):
    return entry(S.GetResultSetMetadata_result(success=T.TGetResultSetMetadataResp(
        status=OK, schema=T.TTableSchema(columns=columns))))


def fetch(rows, more=False):
    return entry(S.FetchResults_result(success=T.TFetchResultsResp(
        status=OK, hasMoreRows=more, results=T.TRowSet(startRowOffset=0, rows=rows))))


def close_operation():
    return entry(S.CloseOperation_result(success=T.TCloseOperationResp(status=OK)))


def close_session():
    return entry(S.CloseSession_result(success=T.TCloseSessionResp(status=OK)))


def text(value):
    return T.TColumnValue(stringVal=T.TStringValue(value=value))


def null():
    return T.TColumnValue(stringVal=T.TStringValue())


def value(kind, number):
    types = {"boolVal": T.TBoolValue, "byteVal": T.TByteValue, "i16Val": T.TI16Value, "i32Val": T.TI32Value,
             "i64Val": T.TI64Value, "doubleVal": T.TDoubleValue}
    return T.TColumnValue(**{kind: types[kind](value=number)})


def row(*values):
    return T.TRow(colVals=list(values))


# The connect: the session, then the settings query (`set -v`) on a session of its own and its one
# block of rows (the settings table's columns are the driver's own).
def connect_zs2():
    return (open_session() + open_session() + execute(2)
            + fetch([row(text("zevo.server2.thrift.port=10000")), row(text("k=v"))]) + fetch([]) + close_operation()
            + close_session())


def decimal(precision, scale):
    return T.TTypeQualifiers(qualifiers={"precision": T.TTypeQualifierValue(i32Value=precision),
                                         "scale": T.TTypeQualifierValue(i32Value=scale)})


EVERY_TYPE = [column("b", I.BOOLEAN_TYPE, 1), column("t", I.TINYINT_TYPE, 2), column("s", I.SMALLINT_TYPE, 3),
              column("i", I.INT_TYPE, 4), column("l", I.BIGINT_TYPE, 5), column("d", I.DOUBLE_TYPE, 6),
              column("v", I.STRING_TYPE, 7), column("ts", I.TIMESTAMP_TYPE, 8),
              column("dec", I.DECIMAL_TYPE, 9, decimal(10, 3)), column("dd", I.DECIMAL_TYPE, 10),
              column("bin", I.BINARY_TYPE, 11)]


def every_type_row(ts, dec, dd):
    return row(value("boolVal", True), value("byteVal", -3), value("i16Val", 300), value("i32Val", -70000),
               value("i64Val", 1 << 40), value("doubleVal", 2.5), text("text value"), text(ts), text(dec),
               text(dd), text("\x00\x01bin"))


def query_zs2(rows_blocks):
    # The statement has a session of its own.
    replies = connect_zs2() + open_session() + execute(3) + metadata(EVERY_TYPE)
    for index, block in enumerate(rows_blocks):
        replies += fetch(block, more=index + 1 < len(rows_blocks))
    # A result ends with a block of no rows.
    return replies + fetch([]) + close_operation() + close_session() + close_session()


def catalog(result_class, response_class, operation_type, rows):
    # A catalog call's operation on the statement's session and its rows (its columns are known).
    return open_session() + catalog_reply(result_class, response_class, operation_type, rows) + close_session()


def catalog_reply(result_class, response_class, operation_type, rows):
    reply = entry(result_class(success=response_class(status=OK, operationHandle=T.TOperationHandle(
        operationId=handle(4), operationType=operation_type, hasResultSet=True))))
    return reply + fetch(rows) + fetch([]) + close_operation()


# A row of GetColumns' result, its columns in a JDBC column description's order.
def column_row(table, name, jdbc, type_name, size, digits, position):
    return row(text(""), text("default"), text(table), text(name), value("i32Val", jdbc), text(type_name),
               value("i32Val", size), null(), value("i32Val", digits), value("i32Val", 10), value("i32Val", 1),
               text(""), null(), null(), null(), null(), value("i32Val", position), text("YES"), null(), null(),
               null(), null(), text("NO"))


def zs1(name, result):
    return entry(result)


def connect_zs1():
    return (zs1("execute", Z.execute_result()) * 3 + zs1("fetchN", Z.fetchN_result(success=["k=v", "zevo.exec=1"]))
            + zs1("fetchN", Z.fetchN_result(success=[])))


ZS1_FIELDS = [ZT.FieldSchema(name=n, type=t, comment="") for n, t in [
    ("b", "boolean"), ("i", "int"), ("l", "bigint"), ("d", "double"), ("v", "string"), ("ts", "timestamp"),
    ("dec", "decimal")]]

QUERY, TABLES, COLUMNS, TRANSLATED = 0, 2, 4, 6
seeds = {
    "query_every_type": bytes([QUERY, 40]) + query_zs2([
        [every_type_row("2020-02-29 12:34:56.123456", "12345.678", "-0.5"),
         every_type_row("1999-12-31 23:59:59", "0", "99999999999999999999999999.1234567891")],
        [every_type_row("2020-02-29 12:34:56.1", "-1.000", "1e5"),
         row(*[null()] * 11)]]),
    "query_other_c_types": bytes([QUERY | 8, 7]) + query_zs2([
        [every_type_row("2024-01-01 00:00:00.000000001", "1.5", "2"),
         every_type_row("garbage", "12.3.4", "")]]),
    "query_short_buffers": bytes([QUERY, 3]) + query_zs2([
        [every_type_row("2020-02-29 12:34:56.999", "-12345.678", "0.0001")]]),
    "tables": bytes([TABLES, 20]) + connect_zs2() + catalog(
        S.GetTables_result, T.TGetTablesResp, T.TOperationType.GET_TABLES,
        [row(text(""), text("default"), text("alltypes"), text("TABLE"), text("")),
         row(text(""), text("default"), text("numbers"), text("VIEW"), null())]) + close_session(),
    "columns": bytes([COLUMNS, 30]) + connect_zs2() + catalog(
        S.GetColumns_result, T.TGetColumnsResp, T.TOperationType.GET_COLUMNS,
        [column_row("t", "i", 4, "INT", 10, 0, 1), column_row("t", "dec", 3, "DECIMAL(10,3)", 10, 3, 2),
         column_row("t", "ts", 93, "TIMESTAMP", 29, 9, 3), column_row("t", "v", 12, "STRING", 255, 0, 4)])
    + close_session(),
    # The translated query's columns come from the table's, which the driver asks for first.
    "translated": bytes([TRANSLATED, 40]) + connect_zs2() + open_session() + catalog_reply(
        S.GetColumns_result, T.TGetColumnsResp, T.TOperationType.GET_COLUMNS,
        [column_row("t", "b", 16, "BOOLEAN", 1, 0, 1), column_row("t", "i", 4, "INT", 10, 0, 2),
         column_row("t", "dec", 3, "DECIMAL(10,3)", 10, 3, 3), column_row("t", "ts", 93, "TIMESTAMP", 29, 9, 4)])
    + execute(3) + fetch([row(value("boolVal", False), value("i32Val", 3), text("-7.125"), text("2000-01-01 00:00:00.5"))])
    + fetch([]) + close_operation() + close_session() + close_session(),
    "zs1_query": bytes([QUERY | 1, 40]) + connect_zs1() + zs1("execute", Z.execute_result()) * 2 + zs1(
        "getSchema", Z.getSchema_result(success=ZT.Schema(fieldSchemas=ZS1_FIELDS))) + zs1(
        "fetchN", Z.fetchN_result(success=["true\t7\t9000000000\t1.5\tx y\t2024-02-29 13:45:30.123\t12.5",
                                           "\t".join(["NULL"] * 7)])) + zs1(
        "fetchN", Z.fetchN_result(success=[])),
    "zs1_tables": bytes([TABLES | 1, 20]) + connect_zs1() + zs1(
        "get_all_databases", M.get_all_databases_result(success=["default", "sales"])) + zs1(
        "get_all_tables", M.get_all_tables_result(success=["alltypes", "numbers"])) + zs1(
        "get_all_tables", M.get_all_tables_result(success=["orders"])) + zs1(
        "get_all_tables", M.get_all_tables_result(success=[])),
    "zs1_columns": bytes([COLUMNS | 1, 20]) + connect_zs1() + zs1(
        "get_all_databases", M.get_all_databases_result(success=["default"])) + zs1(
        "get_all_tables", M.get_all_tables_result(success=["t"])) + zs1(
        "get_schema", M.get_schema_result(success=ZS1_FIELDS)),
}
os.makedirs(sys.argv[3], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[3], name), "wb") as out:
        out.write(data)
