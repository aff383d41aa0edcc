#!/usr/bin/python3
"""Writes the seed corpus of ZevoServer1ReplyFuzzer: a selector byte, then the replies as the
server frames them in the binary protocol (0: a two-byte length, the getSchema reply and the fetchN
reply; 1 to 4: get_all_databases, get_all_tables, get_schema, execute).

Usage: make_zevoserver1_seeds.py <build>/testing/zevoserver1/gen-py <corpus folder>
"""
import os
import struct
import sys

sys.path.insert(0, sys.argv[1])
from thrift.Thrift import TMessageType  # noqa: E402
from thrift.protocol import TBinaryProtocol  # noqa: E402
from thrift.transport import TTransport  # noqa: E402
from zevo_thrift import ThriftZevo as Z  # noqa: E402
from zevo_thrift import ThriftZevoMetastore as M  # noqa: E402
from zevo_thrift import ttypes as T  # noqa: E402


def reply(name, result):
    buffer = TTransport.TMemoryBuffer()
    protocol = TBinaryProtocol.TBinaryProtocol(buffer)
    protocol.writeMessageBegin(name, TMessageType.REPLY, 0)
    result.write(protocol)
    protocol.writeMessageEnd()
    return buffer.getvalue()


def query(fields, rows):
    schema = reply("getSchema", Z.getSchema_result(success=T.Schema(fieldSchemas=fields)))
    fetch = reply("fetchN", Z.fetchN_result(success=rows))
    return b"\x00" + struct.pack(">H", len(schema)) + schema + fetch


every_type = [T.FieldSchema(name=n, type=t, comment="") for n, t in [
    ("b", "boolean"), ("t", "tinyint"), ("s", "smallint"), ("i", "int"), ("l", "bigint"), ("f", "float"),
    ("d", "double"), ("v", "string"), ("ts", "timestamp"), ("dec", "decimal"), ("bin", "binary")]]
seeds = {
    "every_type": query(every_type, ["true\t-1\t300\t70000\t9000000000\t1.5\t-2.25e300\tx y\t"
                                     "2024-02-29 13:45:30.123\t12.5\tbin", "\t".join(["NULL"] * 11), ""]),
    "environment": query([T.FieldSchema(name="set", type="string", comment="")],
                         ["zevo.exec.jar=/opt/zevo/lib/zevo-exec-0.13.0.jar", "k=v=w", "novalue"]),
    "short_row": query(every_type, ["true\t1"]),
    "databases": b"\x01" + reply("get_all_databases", M.get_all_databases_result(success=["default", "sales"])),
    "tables": b"\x02" + reply("get_all_tables", M.get_all_tables_result(success=["alltypes", "numbers"])),
    "table_schema": b"\x03" + reply("get_schema", M.get_schema_result(success=every_type)),
    "execute_error": b"\x04" + reply("execute", Z.execute_result(
        ex=T.ZevoServerException(message="ParseException line 1:0 cannot recognize input", errorCode=40000,
                                 SQLState="42000"))),
}
os.makedirs(sys.argv[2], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[2], name), "wb") as out:
        out.write(data)
